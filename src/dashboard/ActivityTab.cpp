#include "dashboard/ActivityTab.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "activity/Typing.h"
#include "dashboard/ActivityChart.h"
#include "dashboard/DayRange.h"
#include "dashboard/FavoriteAppCell.h"
#include "dashboard/StatFlow.h"
#include "dashboard/TypingCard.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "text/Fmt.h"
#include "ui/Buttons.h"
#include "ui/Card.h"
#include "ui/ChipPicker.h"
#include "ui/Fonts.h"
#include "ui/Hairline.h"
#include "ui/ModalPresenter.h"
#include "ui/SectionHeader.h"
#include "ui/StatCell.h"
#include "ui/SymbolIcon.h"
#include "ui/TextLine.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The typing card over its own copy of the texts, so it outlives the tab that opened it.
class TypingCardHolder final : public QWidget {
public:
    TypingCardHolder(const Theme& theme, const KeyHistory& history, InterfaceText texts) : m_texts(std::move(texts))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new TypingCard(theme, history, m_texts));
    }

private:
    InterfaceText m_texts;
};

// The typing-speed cell: its caption with a chevron over the figure and its unit, clickable
// over its whole width.
QWidget* typingCellContent(const Theme& theme, const QString& label, const QString& value,
                           const std::optional<QString>& unit)
{
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    auto* caption = new QHBoxLayout;
    caption->setSpacing(4);
    caption->addWidget(new TextLine(theme, label, Fonts::ui(12.5), &Palette::secondary), 0, Qt::AlignVCenter);
    caption->addWidget(new SymbolIcon(theme, QStringLiteral("chevron.right"), 9, &Palette::tertiary), 0,
                       Qt::AlignVCenter);
    caption->addStretch(1);
    stack->addLayout(caption);
    auto* figure = new QHBoxLayout;
    figure->setSpacing(6);
    figure->addWidget(new TextLine(theme, value, Fonts::ui(15, QFont::Medium, Fonts::Design::monospaced),
                                   &Palette::text),
                      0, Qt::AlignBottom);
    if (unit)
        figure->addWidget(new TextLine(theme, *unit, Fonts::ui(12), &Palette::tertiary), 0, Qt::AlignBottom);
    figure->addStretch(1);
    stack->addLayout(figure);
    stack->addStretch(1);
    return content;
}

} // namespace

ActivityTab::ActivityTab(const Theme& theme, Services services, QWidget* parent)
    : ThemedWidget(theme, parent), m_s(std::move(services)),
      m_fmt(std::make_unique<Fmt>(m_s.texts.defaults(), m_s.texts.translations(), m_s.texts.words()))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    QList<ChipPicker::Option> options;
    for (const DayRange::Option& option : DayRange::options([this](const Phrase& p) { return say(p); }))
        options.append({option.label, option.value});
    m_picker = new ChipPicker(theme, options, m_range, {}, std::nullopt, false, m_s.sound);
    connect(m_picker, &ChipPicker::selected, this, [this](const QVariant& value) { setRange(value.toInt()); });
    m_header = new SectionHeader(theme, say(ActivityTabLook::title(m_range)), say(ActivityTabLook::subtitle()),
                                 m_picker);
    column->addWidget(m_header);

    auto* body = new QWidget;
    auto* stack = new QVBoxLayout(body);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(20);
    m_chart = new ActivityChart(theme, m_s.texts, m_s.apps, {}, {}, std::nullopt, 3600);
    m_chart->setMinimumHeight(180 + 40);  // the plot at least 180 under its header row
    stack->addWidget(m_chart, 1);
    stack->addWidget(new Hairline(theme));
    m_row = new StatFlow;
    stack->addWidget(m_row);
    auto* card = new Card(theme, 22, std::nullopt, body);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    column->addWidget(card, 1);

    connect(&m_s.history.store(), &KeyStore::changed, this, &ActivityTab::reread);
    reread();
}

ActivityTab::~ActivityTab() = default;

void ActivityTab::setRange(int range)
{
    m_picker->setSelection(range);
    if (range == m_range)
        return;
    m_range = range;
    reread();
}

QString ActivityTab::title() const
{
    return say(ActivityTabLook::title(m_range));
}

void ActivityTab::reread()
{
    const QDateTime now = m_s.clock.now();
    const QList<DayPoint> days = m_range == 365 ? m_s.history.yearByMonth(now) : m_s.history.points(m_range);
    const DayRecord day = m_range == -1 ? m_s.history.yesterday() : m_s.history.store().today();
    const Fmt fmt(m_s.texts.defaults(), m_s.texts.translations(), m_s.texts.words());
    const auto render = [this](const Phrase& p) { return say(p); };
    m_header->setTitle(say(ActivityTabLook::title(m_range)));
    auto chart = ActivityTabLook::chart(m_range, days, day, now.time().hour(), fmt, render);
    m_chart->set(std::move(chart.buckets), chart.title, chart.currentIndex, chart.activeScale);

    ActivityTabLook::StatsInput input;
    input.range = m_range;
    input.days = &days;
    input.day = &day;
    input.dailyAverage = m_s.history.dailyAverage();
    input.thisYear = m_s.history.todayDate().date().year();
    if (m_range != 1 && m_range != -1)
        input.rangeWpm = KeyHistory::wpm(days);
    input.tracksApps = m_s.texts.defaults().get(platform::keys::tracksApps);
    m_cells = ActivityTabLook::pressStats(
        input, Typing::unit(m_s.texts.defaults(), m_s.texts.translations(), m_s.texts.words()), fmt, render);
    // Figures and dates in the cells are lower case too ("12.3k", "feb 27").
    for (ActivityTabLook::Cell& cell : m_cells) {
        cell.value = m_s.texts.lower(cell.value);
        if (cell.detail)
            cell.detail = m_s.texts.lower(*cell.detail);
    }
    rebuildCells(day);
}

void ActivityTab::rebuildCells(const DayRecord& day)
{
    m_cellWidgets.clear();
    for (const ActivityTabLook::Cell& cell : m_cells) {
        QWidget* widget = nullptr;
        switch (cell.kind) {
        case ActivityTabLook::Cell::Kind::plain:
            widget = new StatCell(theme(), cell.label, cell.value, cell.detail, cell.color);
            break;
        case ActivityTabLook::Cell::Kind::typing: {
            auto* button = new BareButton(theme(), typingCellContent(theme(), cell.label, cell.value, cell.detail),
                                          Chime::tap, m_s.sound);
            button->setToolTip(say("words a minute while you type \u00B7 click for all of it"));
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            const QPointer<ModalPresenter> modals = m_s.modals;
            const KeyHistory* history = &m_s.history;
            const Theme* look = &theme();
            const InterfaceText* texts = &m_s.texts;
            connect(button, &QAbstractButton::clicked, this,
                    [modals, history, look, texts] { openTypingCard(modals.data(), *look, *history, *texts); });
            widget = button;
            break;
        }
        case ActivityTabLook::Cell::Kind::favouriteApp:
            widget = new FavoriteAppCell(theme(), day,
                                         FavoriteAppCell::Texts{*m_fmt, [this](const Phrase& p) { return say(p); },
                                                                m_s.apps});
            break;
        }
        if (!widget)
            continue;
        m_cellWidgets.append(widget);
    }
    m_row->setCells(m_cellWidgets);
}

void ActivityTab::openTypingCard(ModalPresenter* modals, const Theme& theme, const KeyHistory& history,
                                 const InterfaceText& texts)
{
    if (!modals)
        return;
    const InterfaceText copy = texts;
    const Theme* look = &theme;
    const KeyHistory* records = &history;
    modals->setModal(ModalPresenter::Modal{texts("Typing speed"), typingCardWidth,
                                           [look, records, copy] { return new TypingCardHolder(*look, *records, copy); },
                                           false, {}});
}

void ActivityTab::showEvent(QShowEvent* event)
{
    ThemedWidget::showEvent(event);
    if (!m_s.arguments.contains(QStringLiteral("--typing")))
        return;
    // The wait belongs to the window, not to the tab: leaving the tab meanwhile still opens the
    // card; a window gone by then opens nothing.
    const QPointer<ModalPresenter> modals = m_s.modals;
    const KeyHistory* history = &m_s.history;
    const Theme* look = &theme();
    const InterfaceText texts = m_s.texts;
    auto open = [modals, history, look, texts] {
        if (modals)
            openTypingCard(modals.data(), *look, *history, texts);
    };
    if (m_s.later)
        m_s.later(typingDelay, std::move(open));
    else if (modals)
        QTimer::singleShot(typingDelay, modals.data(), std::move(open));
}

QList<ActivityBucket::AppSlice> ActivityTab::apps(const QList<ActivityBucket::AppSlice>& entries,
                                                  const QString& ownAppId)
{
    return ActivityBuckets::apps(entries, ownAppId);
}

Phrase ActivityTab::recorded(qsizetype days)
{
    if (days == 1)
        return Phrase("1 day recorded.");
    return Phrase::of(qint64(days), " days recorded.");
}

QString ActivityTab::recorded(const KeyHistory& history, const InterfaceText& texts)
{
    return texts(recorded(qsizetype(history.store().days().size())));
}
