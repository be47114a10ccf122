#include "dashboard/TypingCard.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "activity/Typing.h"
#include "dashboard/TypingCardLook.h"
#include "text/Fmt.h"
#include "text/InterfaceText.h"
#include "ui/CapsLabel.h"
#include "ui/Fonts.h"
#include "ui/Hairline.h"
#include "ui/MiniBars.h"
#include "ui/PlainText.h"
#include "ui/TextLine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

TextLine* line(const Theme& theme, const QString& text, QFont font, ThemeColor color, QWidget* parent)
{
    return new TextLine(theme, text, std::move(font), color, parent);
}

QList<int> ints(auto values)
{
    QList<int> list;
    for (qint64 value : values)
        list << int(std::min<qint64>(value, std::numeric_limits<int>::max()));
    return list;
}

} // namespace

TypingCard::TypingCard(const Theme& theme, const KeyHistory& history, const InterfaceText& texts, QWidget* parent)
    : QWidget(parent), m_theme(theme), m_history(history), m_texts(texts)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    connect(&history.store(), &KeyStore::changed, this, &TypingCard::rebuild);
    rebuild();
}

void TypingCard::rebuild()
{
    delete m_body;
    m_body = new QWidget(this);
    layout()->addWidget(m_body);

    const auto& defaults = m_texts.defaults();
    const Fmt fmt(defaults, m_texts.translations(), m_texts.words());
    const auto speed = [this, &defaults](int wpm) {
        return Typing::text(wpm, defaults, m_texts.translations(), m_texts.words());
    };
    std::optional<TypingCardLook::Fastest> fastest;
    if (const auto ever = m_history.fastestEver())
        fastest = TypingCardLook::Fastest{ever->wpm, ever->date};
    const TypingCardLook look =
        TypingCardLook::of(m_history.store().today(), m_history.usualWPM(), fastest, m_history.lastDays(14),
                           m_history.todayDate().date().year(), fmt, speed);
    const Theme& theme = m_theme;
    const auto lower = [this](const QString& text) { return m_texts.lower(text); };

    auto* column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);

    // The head: today's speed on the left, the four figures on the right.
    auto* head = new QHBoxLayout;
    head->setSpacing(24);
    auto* speedBlock = new QVBoxLayout;
    speedBlock->setSpacing(6);
    speedBlock->addWidget(new CapsLabel(theme, m_texts.rendered("Today"), m_texts.language(), m_body));
    auto* speedRow = new QHBoxLayout;
    speedRow->setSpacing(6);
    speedRow->addWidget(line(theme, look.today ? QString::number(*look.today) : TypingCardLook::absent,
                             Fonts::ui(40, QFont::Medium, Fonts::Design::monospaced), &Palette::accent, m_body),
                        0, Qt::AlignBaseline);
    speedRow->addWidget(line(theme, lower(Typing::unit(defaults, m_texts.translations(), m_texts.words())),
                             Fonts::ui(13, QFont::Normal, Fonts::Design::monospaced), &Palette::tertiary, m_body),
                        0, Qt::AlignBottom);
    speedRow->addStretch(1);
    speedBlock->addLayout(speedRow);
    if (look.under != TypingCardLook::Under::none) {
        auto* under = new QHBoxLayout;
        under->setSpacing(4);
        if (look.under == TypingCardLook::Under::change)
            under->addWidget(line(theme, look.change, Fonts::ui(12.5),
                                  look.faster ? ThemeColor(Theme::green) : ThemeColor(Theme::red), m_body));
        under->addWidget(line(theme, m_texts(look.versus), Fonts::ui(12.5), &Palette::secondary, m_body));
        under->addStretch(1);
        speedBlock->addLayout(under);
    }
    head->addLayout(speedBlock);
    head->addStretch(1);
    auto* figures = new QWidget(m_body);
    figures->setFixedWidth(250);
    auto* rows = new QVBoxLayout(figures);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(9);
    const std::pair<Phrase, QString> values[] = {{"Fastest stretch today", look.fastestToday},
                                                 {"Fastest ever", look.fastestEver},
                                                 {"Usually", look.usually},
                                                 {"Right first time", look.rightFirstTime}};
    for (const auto& [label, value] : values) {
        auto* row = new QHBoxLayout;
        row->addWidget(line(theme, m_texts(label), Fonts::ui(12.5), &Palette::secondary, figures));
        row->addSpacing(8);
        row->addStretch(1);
        row->addWidget(line(theme, lower(value), Fonts::ui(12.5, QFont::Medium, Fonts::Design::monospaced),
                            &Palette::text, figures));
        rows->addLayout(row);
    }
    head->addWidget(figures, 0, Qt::AlignTop);
    column->addLayout(head);
    column->addWidget(new Hairline(theme, m_body));

    // Through the day, with the hours 0, 6, 12 and 18 under the quarters.
    auto* day = new QVBoxLayout;
    day->setSpacing(8);
    day->addWidget(line(theme, m_texts("Through the day"), Fonts::ui(12.5, QFont::DemiBold), &Palette::text, m_body));
    day->addWidget(new MiniBars(theme, ints(look.hourly), &Palette::accent, 46, m_body));
    auto* hours = new QHBoxLayout;
    for (int hour : {0, 6, 12, 18}) {
        hours->addWidget(line(theme, QString::asprintf("%02d:00", hour), Fonts::ui(10.5), &Palette::tertiary, m_body));
        hours->addStretch(1);
    }
    day->addLayout(hours);
    column->addLayout(day);

    auto* weeks = new QVBoxLayout;
    weeks->setSpacing(8);
    weeks->addWidget(line(theme, m_texts("The last two weeks"), Fonts::ui(12.5, QFont::DemiBold), &Palette::text, m_body));
    weeks->addWidget(new MiniBars(theme, ints(look.daily), &Palette::highlight, 46, m_body));
    column->addLayout(weeks);

    auto* note = new QVBoxLayout;
    note->setSpacing(5);
    for (const Phrase& text : look.note)
        note->addWidget(new PlainText(theme, m_texts(text), Fonts::ui(11.5), &Palette::secondary, true, m_body));
    column->addLayout(note);
    m_body->show();
}
