#include "games/DuelViews.h"

#include "economy/SpinFigures.h"
#include "games/DuelPanelModel.h"
#include "games/DuelResultModel.h"
#include "games/DuelScoreModel.h"
#include "games/Duels.h"
#include "games/HeadToHeadModel.h"
#include "platform/Bound.h"
#include "platform/Clock.h"
#include "platform/Saturating.h"
#include "text/Fmt.h"
#include "ui/Buttons.h"
#include "ui/CapsLabel.h"
#include "ui/Coin.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/Palette.h"
#include "ui/PlainText.h"
#include "ui/ScrollBars.h"
#include "ui/SymbolIcon.h"
#include "ui/Theme.h"
#include "ui/ToolTip.h"

#include <QApplication>
#include <QEvent>
#include <QHideEvent>
#include <QShowEvent>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

using Design = Fonts::Design;
using duelrecords::Duel;

Fmt fmtOf(const InterfaceText& texts)
{
    return Fmt(texts.defaults(), texts.translations(), texts.words());
}

// Outside text as plain text, wrapping where asked.
QLabel* label(const Theme& theme, const QString& text, const QFont& font, ThemeColor color, QWidget* parent,
              bool wrap = false)
{
    return new PlainText(theme, text, font, color, wrap, parent);
}

// A rounded card of continuous corners, filled, with an optional stroke inside its edge.
class Surface final : public ThemedWidget {
public:
    Surface(const Theme& theme, ThemeColor fill, QWidget* parent, std::optional<ThemeColor> stroke = std::nullopt,
            qreal strokeOpacity = 1)
        : ThemedWidget(theme, parent), m_fill(fill), m_stroke(stroke), m_strokeOpacity(strokeOpacity)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const QPainterPath path = ContinuousCorners::rect(r, 14);
        painter.fillPath(path, color(m_fill));
        if (m_stroke) {
            QColor stroke = color(*m_stroke);
            stroke.setAlphaF(float(m_strokeOpacity));
            painter.strokePath(path, QPen(stroke, 1));
        }
    }

private:
    ThemeColor m_fill;
    std::optional<ThemeColor> m_stroke;
    qreal m_strokeOpacity;
};

// A hairline of the palette's border.
class Rule final : public ThemedWidget {
public:
    Rule(const Theme& theme, QWidget* parent) : ThemedWidget(theme, parent)
    {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), role(&Palette::border)); }
};

// The dot of a friend's board whose points are not shown yet.
class HiddenDot final : public ThemedWidget {
public:
    HiddenDot(const Theme& theme, const QString& tip, QWidget* parent) : ThemedWidget(theme, parent)
    {
        setToolTip(ToolTip::plain(tip));
        setFixedSize(34, 16);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(role(&Palette::tertiary));
        painter.drawEllipse(QRectF(width() - 5, (height() - 5) / 2.0, 5, 5));
    }
};

// The duel box's target: accent on its soft circle, or white on the accent with a red dot for a
// friend's open challenge.
class TargetIcon final : public ThemedWidget {
public:
    TargetIcon(const Theme& theme, bool marked, QWidget* parent) : ThemedWidget(theme, parent), m_marked(marked)
    {
        setFixedSize(50, 50);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(role(m_marked ? &Palette::accent : &Palette::accentSoft));
        painter.drawEllipse(QRectF(0, 0, 50, 50));
        const QColor tint = m_marked ? QColor(Qt::white) : role(&Palette::accent);
        const QImage symbol = Icons::render(QStringLiteral("target"), QSizeF(26, 26), tint, devicePixelRatioF());
        painter.drawImage(QRectF(12, 12, 26, 26), symbol);
        if (m_marked) {
            const QRectF dot(50 - 13, 0, 13, 13);
            painter.setBrush(theme().color(FixedColors::red));
            painter.drawEllipse(dot);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(role(&Palette::background), 2));
            painter.drawEllipse(dot.adjusted(1, 1, -1, -1));
        }
    }

private:
    bool m_marked;
};

// The error line under a row of actions.
QWidget* problemLine(const Theme& theme, const QString& text, QWidget* parent)
{
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    row->addWidget(new SymbolIcon(theme, QStringLiteral("exclamationmark.circle"), 12, FixedColors::red, line),
                   0, Qt::AlignTop);
    row->addWidget(label(theme, text, Fonts::ui(12), FixedColors::red, line, true), 1);
    return line;
}

QVBoxLayout* duelColumn(QWidget* widget, int spacing, int margin = 0)
{
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeading);
    return layout;
}

QHBoxLayout* row(QWidget* widget, int spacing)
{
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

// ---- DuelWaiting ----

DuelWaiting::DuelWaiting(const Theme& theme, const InterfaceText& texts, const Duel& duel, QWidget* parent)
    : ThemedWidget(theme, parent), m_font(Fonts::ui(10.5, QFont::Bold))
{
    const DuelPanelModel::Banner banner = DuelPanelModel::banner(duel);
    m_label = texts.rendered(banner.label);
    setToolTip(ToolTip::plain(texts.rendered(banner.tooltip)));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize DuelWaiting::sizeHint() const
{
    const QFontMetricsF metrics(m_font);
    const qreal width = 6 + 11 + 3 + metrics.horizontalAdvance(m_label) + 6;
    return QSize(qCeil(width), qCeil(metrics.height() + 5));
}

void DuelWaiting::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousCorners::capsule(QRectF(rect())), theme().color(FixedColors::red));
    const QImage symbol = Icons::render(QStringLiteral("target"), QSizeF(11, 11), Qt::white, devicePixelRatioF());
    painter.drawImage(QRectF(6, (height() - 11) / 2.0, 11, 11), symbol);
    painter.setPen(Qt::white);
    painter.setFont(m_font);
    painter.drawText(QRectF(20, 0, width() - 26, height()), Qt::AlignLeft | Qt::AlignVCenter, m_label);
}

// ---- DuelScore ----

DuelScore::DuelScore(const Theme& theme, const InterfaceText& texts, const Duel& duel, const QString& name,
                     QWidget* parent)
    : ThemedWidget(theme, parent)
{
    const Fmt fmt = fmtOf(texts);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);
    const Qt::Alignment trailing = Qt::AlignRight | Qt::AlignVCenter;
    grid->addWidget(label(theme, texts.rendered(Phrase("you")), Fonts::ui(12, QFont::DemiBold), &Palette::text, this),
                    0, 1, trailing);
    auto* head = label(theme, name, Fonts::ui(12, QFont::DemiBold), &Palette::text, this);
    head->setMaximumWidth(96);
    head->setAlignment(trailing);
    grid->addWidget(head, 0, 2, trailing);
    grid->addWidget(new Rule(theme, this), 1, 0, 1, 3);
    const QString tip = texts.rendered(DuelScoreModel::hiddenTip());
    const auto cell = [&](const DuelScoreModel::Cell& c) -> QWidget* {
        using Shows = DuelScoreModel::Cell::Shows;
        if (c.shows == Shows::hidden)
            return new HiddenDot(theme, tip, this);
        QLabel* text = nullptr;
        if (c.shows == Shows::points) {
            const std::optional<Color> ring = DuelScoreModel::ringColor(c.points);
            text = label(theme, fmt.integer(c.points), Fonts::ui(13, QFont::DemiBold, Design::monospaced),
                         ring ? ThemeColor(*ring) : ThemeColor(&Palette::tertiary), this);
        } else {
            text = label(theme, QStringLiteral("\u2013"), Fonts::ui(13, QFont::Normal, Design::monospaced),
                         &Palette::tertiary, this);
        }
        text->setMinimumWidth(34);
        text->setAlignment(trailing);
        return text;
    };
    int at = 2;
    for (const DuelScoreModel::Row& r : DuelScoreModel::rows(duel)) {
        grid->addWidget(label(theme, fmt.integer(r.board), Fonts::ui(11, QFont::Normal, Design::monospaced),
                              &Palette::tertiary, this),
                        at, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(cell(r.mine), at, 1, trailing);
        grid->addWidget(cell(r.theirs), at, 2, trailing);
        ++at;
    }
    grid->addWidget(new Rule(theme, this), at++, 0, 1, 3);
    grid->addWidget(label(theme, texts.rendered(Phrase("total")), Fonts::ui(11.5), &Palette::secondary, this), at, 0,
                    Qt::AlignLeft | Qt::AlignVCenter);
    const QFont total = Fonts::ui(14, QFont::Bold, Design::monospaced);
    grid->addWidget(label(theme, fmt.integer(DuelScoreModel::mine(duel)), total, &Palette::text, this), at, 1, trailing);
    grid->addWidget(label(theme, fmt.integer(DuelScoreModel::theirs(duel)), total, &Palette::text, this), at, 2,
                    trailing);
    grid->setColumnStretch(0, 1);
}

// ---- HeadToHead ----

namespace {

// A block that shows as much of its content as its height allows, from the top: the content keeps
// its full height and is cut off, rather than squeezed, while the block unfolds.
class Unfolding final : public QWidget {
public:
    explicit Unfolding(QWidget* parent) : QWidget(parent), m_content(new QWidget(this)) {}
    QWidget* content() const { return m_content; }
    QSize sizeHint() const override { return m_content->sizeHint(); }
    QSize minimumSizeHint() const override { return {m_content->minimumSizeHint().width(), 0}; }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        m_content->setGeometry(0, 0, width(), std::max(m_content->sizeHint().height(), height()));
    }
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QWidget::event(e);
    }

private:
    QWidget* m_content;
};

} // namespace

HeadToHead::HeadToHead(const DuelViewServices& services, duelrecords::Record record, QString name,
                       std::optional<QString> shown, bool withTally, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_record(std::move(record)), m_name(std::move(name)),
      m_shown(std::move(shown)), m_withTally(withTally)
{
    duelColumn(this, 0);
    m_frames.setInterval(16);
    connect(&m_frames, &QTimer::timeout, this, &HeadToHead::unfold);
    build();
}

void HeadToHead::toggle()
{
    m_all = !m_all;
    if (m_more)
        m_more->setText(
            s.texts.rendered(*HeadToHeadModel::more(HeadToHeadModel::filtered(m_record, m_shown), m_all, fmtOf(s.texts))));
    m_opening.go(m_all ? 1 : 0, s.clock.monotonicMs(), 200);
    unfold();
    if (m_opening.running(s.clock.monotonicMs()))
        m_frames.start();
}

double HeadToHead::opened() const
{
    return m_opening.at(s.clock.monotonicMs());
}

void HeadToHead::unfold()
{
    const qint64 now = s.clock.monotonicMs();
    if (!m_opening.running(now))
        m_frames.stop();
    if (!m_extra)
        return;
    const double k = std::clamp(m_opening.at(now), 0.0, 1.0);
    m_extraFade->setOpacity(k);
    m_extraFade->setEnabled(k < 1);
    const int full = m_extra->sizeHint().height();
    m_extra->setMaximumHeight(k >= 1 ? QWIDGETSIZE_MAX : int(std::lround(k * full)));
}

QWidget* HeadToHead::tally(const DuelViewServices& s, const duelrecords::Record& record, const QString& name, bool big,
                           QWidget* parent)
{
    const Fmt fmt = fmtOf(s.texts);
    auto* box = new QWidget(parent);
    auto* lines = duelColumn(box, big ? 8 : 4);
    lines->addWidget(new CapsLabel(s.theme, s.texts.rendered(Phrase("Between you")), s.texts.language(), box));
    auto* numbers = new QWidget(box);
    auto* line = row(numbers, 7);
    const QFont side = Fonts::ui(big ? 13 : 12, QFont::Medium);
    const QFont figure = Fonts::ui(big ? 28 : 20, QFont::Bold, Design::monospaced);
    line->addWidget(label(s.theme, s.texts.rendered(Phrase("you")), side, &Palette::secondary, numbers), 0, Qt::AlignBaseline);
    line->addWidget(label(s.theme, fmt.integer(record.won), figure,
                          record.won > record.lost ? &Palette::accent : &Palette::text, numbers), 0, Qt::AlignBaseline);
    line->addWidget(label(s.theme, QStringLiteral("\u2013"), Fonts::ui(big ? 20 : 16, QFont::Bold), &Palette::tertiary,
                          numbers), 0, Qt::AlignBaseline);
    line->addWidget(label(s.theme, fmt.integer(record.lost), figure,
                          record.lost > record.won ? &Palette::accent : &Palette::text, numbers), 0, Qt::AlignBaseline);
    line->addWidget(label(s.theme, name, side, &Palette::secondary, numbers), 0, Qt::AlignBaseline);
    line->addStretch(1);
    lines->addWidget(numbers);
    QString standing = s.texts.rendered(HeadToHeadModel::standing(record, name, fmt));
    if (const auto drawn = HeadToHeadModel::drawn(record, fmt))
        standing += s.texts.rendered(*drawn);
    lines->addWidget(label(s.theme, standing, Fonts::ui(12, QFont::DemiBold),
                           record.won > record.lost ? &Palette::accent : &Palette::secondary, box, true));
    return box;
}

void HeadToHead::build()
{
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // The old card goes once the click that may have asked for this one is over.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const Fmt fmt = fmtOf(s.texts);
    auto* card = new Surface(s.theme, &Palette::background, this);
    auto* lines = duelColumn(card, 10, 16);
    const QList<duelrecords::Past> filtered = HeadToHeadModel::filtered(m_record, m_shown);
    if (m_withTally)
        lines->addWidget(tally(s, m_record, m_name, true, card));
    else if (!filtered.isEmpty())
        lines->addWidget(new CapsLabel(s.theme, s.texts.rendered(Phrase("Before that")), s.texts.language(), card));
    // Every row is made; those past the first three sit in a block that unfolds.
    const QList<duelrecords::Past> visible = HeadToHeadModel::visible(filtered, true);
    const qsizetype first = HeadToHeadModel::visible(filtered, false).size();
    m_extra = nullptr;
    m_extraFade = nullptr;
    m_more = nullptr;
    if (!visible.isEmpty()) {
        auto* list = new QWidget(card);
        auto* listed = duelColumn(list, 0);
        QVBoxLayout* rows = listed;
        const QDateTime now = s.clock.now();
        for (qsizetype i = 0; i < visible.size(); ++i) {
            if (i == first) {
                auto* unfolding = new Unfolding(list);
                m_extra = unfolding;
                rows = duelColumn(unfolding->content(), 0);
                listed->addWidget(m_extra);
                m_extraFade = new QGraphicsOpacityEffect(m_extra);
                m_extra->setGraphicsEffect(m_extraFade);
            }
            const duelrecords::Past& past = visible.at(i);
            if (i > 0 || m_withTally)
                rows->addWidget(new Rule(s.theme, list));
            auto* line = new QWidget(list);
            auto* parts = row(line, 10);
            line->setContentsMargins(0, 7, 0, 7);
            const HeadToHeadModel::Outcome outcome = HeadToHeadModel::outcome(past);
            const bool win = outcome == HeadToHeadModel::Outcome::win;
            const Phrase badge = win ? Phrase("won") : outcome == HeadToHeadModel::Outcome::loss ? Phrase("lost")
                                                                                                 : Phrase("draw");
            auto* slot = new QWidget(line);
            slot->setFixedWidth(78);
            auto* pill = new Surface(s.theme, win ? &Palette::accentSoft : &Palette::track, slot);
            auto* pillText = label(s.theme, s.texts.rendered(badge), Fonts::ui(11, QFont::DemiBold),
                                   win ? &Palette::accent : &Palette::secondary, pill);
            auto* pillLayout = row(pill, 0);
            pillLayout->setContentsMargins(8, 3, 8, 3);
            pillLayout->addWidget(pillText);
            auto* slotLayout = row(slot, 0);
            slotLayout->addWidget(pill, 0, Qt::AlignLeft | Qt::AlignVCenter);
            slotLayout->addStretch(1);
            parts->addWidget(slot);
            parts->addWidget(label(s.theme,
                                   fmt.integer(duelrecords::total(past.mine)) + QStringLiteral(" \u2013 ")
                                       + fmt.integer(duelrecords::total(past.theirs)),
                                   Fonts::ui(13, QFont::DemiBold, Design::monospaced), &Palette::text, line));
            if (past.prize >= 1 && outcome != HeadToHeadModel::Outcome::loss) {
                auto* coin = new Coin(12, Coin::Metal::gold, line);
                coin->setAccessibleName(s.texts.rendered(spinfigures::balancePhrase(fmt.integer(past.prize))));
                parts->addWidget(coin);
                parts->addWidget(label(s.theme, QStringLiteral("+") + fmt.integer(past.prize),
                                       Fonts::ui(12, QFont::Normal, Design::monospaced), &Palette::secondary, line));
            }
            parts->addStretch(1);
            parts->addSpacing(8);
            parts->addWidget(label(s.theme,
                                   HeadToHeadModel::when(saturating::dateFromMs(past.endedAt), now, fmt, s.texts),
                                   Fonts::ui(11.5), &Palette::tertiary, line));
            rows->addWidget(line);
        }
        lines->addWidget(list);
    }
    m_opening = motion::Fade::holding(m_all ? 1 : 0);
    unfold();
    if (const auto more = HeadToHeadModel::more(filtered, m_all, fmt)) {
        auto* text = label(s.theme, s.texts.rendered(*more), Fonts::ui(12, QFont::DemiBold), &Palette::accent, card);
        m_more = text;
        auto* button = new BareButton(s.theme, text, std::nullopt, s.sound, card);
        button->setObjectName(QStringLiteral("more"));
        connect(button, &QAbstractButton::clicked, this, [this] { toggle(); });
        lines->addWidget(button, 0, Qt::AlignLeft);
    }
    layout->addWidget(card);
}

// ---- DuelPanel ----

DuelPanel::DuelPanel(DuelViewServices services, friendsrecords::Person person, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(std::move(services)), m_person(std::move(person)),
      m_layout(duelColumn(this, 0))
{
    connect(&s.duels, &Duels::changed, this, &DuelPanel::rebuild);
    connect(&s.theme, &Theme::changed, this, &DuelPanel::rebuild);
    rebuild();
    load();
}

void DuelPanel::setPerson(friendsrecords::Person person)
{
    m_person = std::move(person);
    m_busy = false;
    m_problem.reset();
    rebuild();
    load();
}

// Made, the tab loads at once; hidden (another tab, the panel closed) and shown again, it loads
// again, so a duel that changed meanwhile shows as it is now.
void DuelPanel::showEvent(QShowEvent* event)
{
    ThemedWidget::showEvent(event);
    if (m_hidden)
        load();
}

void DuelPanel::hideEvent(QHideEvent* event)
{
    ThemedWidget::hideEvent(event);
    // A hide that only minimises the window is no leaving of the tab.
    if (!event->spontaneous())
        m_hidden = true;
}

void DuelPanel::load()
{
    m_hidden = false;
    const int generation = ++m_generation;
    s.duels.refresh(platform::bound<>(this, [this, generation] {
        if (m_generation != generation)
            return;
        s.duels.loadRecord(m_person.id, platform::bound<>(this, [this, generation] {
            if (m_generation == generation)
                emit loaded();
        }));
    }));
}

std::optional<duelrecords::Record> DuelPanel::record() const
{
    const auto it = s.duels.records().constFind(m_person.id);
    return it == s.duels.records().cend() ? std::nullopt : std::optional(*it);
}

void DuelPanel::challenge()
{
    m_busy = true;
    m_problem.reset();
    rebuild();
    // The challenge is heard going out even once the panel has gone.
    const auto settle = platform::bound<std::optional<ServerLink::Problem>>(
        this, [this](const std::optional<ServerLink::Problem>& problem) { settled(problem); });
    s.duels.challenge(m_person, [settle, sound = s.sound](std::optional<ServerLink::Problem> problem) {
        if (!problem && sound)
            sound(Chime::whoosh);
        settle(problem);
    });
}

void DuelPanel::answer(const Duel& duel, bool yes)
{
    m_busy = true;
    m_problem.reset();
    rebuild();
    s.duels.answer(duel, yes, platform::bound<std::optional<ServerLink::Problem>>(
                                  this, [this](const std::optional<ServerLink::Problem>& problem) { settled(problem); }));
}

void DuelPanel::settled(const std::optional<ServerLink::Problem>& problem)
{
    if (problem)
        m_problem = problem->message;
    m_busy = false;
    rebuild();
}

void DuelPanel::rebuild()
{
    // A control of the old content that has the keyboard (a button pressed with Space) would hand
    // it, going, to the next control of the window, out of the tab: the panel keeps it instead and
    // gives it to the new content's first control.
    const QWidget* focused = QApplication::focusWidget();
    const bool keepsFocus = focused && (focused == this || isAncestorOf(focused));
    if (keepsFocus && focused != this)
        setFocus(Qt::OtherFocusReason);
    // The old content goes once the click that may have asked for this one is over.
    if (m_content) {
        m_content->hide();
        m_layout->removeWidget(m_content);
        m_content->deleteLater();
    }
    const std::optional<Duel> duel = s.duels.duelWith(m_person.id);
    if (DuelPanelModel::layout(duel) == DuelPanelModel::Layout::game) {
        m_content = gameLayout(*duel);
    } else {
        auto* scroll = new QScrollArea(this);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->viewport()->setAutoFillBackground(false);
        scroll->setWidget(cardLayout(duel));
        scroll->widget()->setAutoFillBackground(false);  // the tab's own background shows through
        ScrollBars::follow(*scroll, s.theme);
        m_content = scroll;
    }
    m_layout->addWidget(m_content);
    if (keepsFocus) {
        m_content->show();
        for (QWidget* control : m_content->findChildren<QWidget*>())
            if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisibleTo(this) &&
                !qobject_cast<QAbstractScrollArea*>(control) && !qobject_cast<QScrollBar*>(control)) {
                control->setFocus(Qt::TabFocusReason);
                break;
            }
    }
}

QWidget* DuelPanel::gameLayout(const Duel& duel)
{
    const Fmt fmt = fmtOf(s.texts);
    auto* game = new QWidget(this);
    auto* parts = row(game, 16);
    parts->setAlignment(Qt::AlignTop);
    QWidget* board = s.boards ? s.boards->duelBoard(duel.id, game) : nullptr;
    if (!board) {
        board = new Surface(s.theme, &Palette::card, game, ThemeColor(&Palette::border));
        board->setFixedSize(350, 370);
    }
    parts->addWidget(board, 0, Qt::AlignTop);
    auto* side = new QWidget(game);
    auto* lines = duelColumn(side, 12);
    lines->addWidget(new DuelScore(s.theme, s.texts, duel, m_person.nickname, side), 0, Qt::AlignLeft);
    lines->addWidget(label(s.theme, s.texts.rendered(DuelPanelModel::status(duel, m_person.nickname, fmt)),
                           Fonts::ui(12), &Palette::secondary, side, true));
    if (const auto line = DuelPanelModel::recordLine(record(), fmt)) {
        QString text = s.texts.rendered(line->between);
        if (line->drawn)
            text += s.texts.rendered(*line->drawn);
        lines->addWidget(label(s.theme, text, Fonts::ui(12, QFont::DemiBold), &Palette::text, side, true));
    }
    if (m_problem)
        lines->addWidget(problemLine(s.theme, *m_problem, side));
    lines->addStretch(1);
    parts->addWidget(side, 1);
    return game;
}

QWidget* DuelPanel::cardLayout(const std::optional<Duel>& duel)
{
    auto* page = new QWidget;
    auto* lines = duelColumn(page, 14);
    lines->addWidget(duel && duel->is(Duel::State::done) ? result(*duel) : box(duel));
    if (const auto use = DuelPanelModel::headToHead(duel, record()))
        lines->addWidget(new HeadToHead(s, *record(), m_person.nickname, use->shown, use->withTally, page));
    lines->addStretch(1);
    return page;
}

QWidget* DuelPanel::box(const std::optional<Duel>& duel)
{
    const Fmt fmt = fmtOf(s.texts);
    const DuelPanelModel::Box texts = DuelPanelModel::box(duel, m_person.nickname, fmt);
    auto* card = new Surface(s.theme, texts.highlighted ? &Palette::accentSoft : &Palette::background, this,
                             texts.highlighted ? std::optional<ThemeColor>(&Palette::accent) : std::nullopt, 0.45);
    auto* parts = row(card, 14);
    parts->setContentsMargins(16, 16, 16, 16);
    parts->addWidget(new TargetIcon(s.theme, texts.highlighted, card), 0, Qt::AlignTop);
    auto* side = new QWidget(card);
    auto* lines = duelColumn(side, 6);
    if (texts.highlighted)
        lines->addWidget(new DuelWaiting(s.theme, s.texts, *duel, side), 0, Qt::AlignLeft);
    lines->addWidget(label(s.theme, s.texts.rendered(texts.title), Fonts::ui(16, QFont::Bold, Design::rounded),
                           &Palette::text, side, true));
    lines->addWidget(label(s.theme, s.texts.rendered(texts.subtitle), Fonts::ui(12.5), &Palette::secondary, side, true));
    lines->addWidget(actions(duel, texts.asked));
    parts->addWidget(side, 1);
    return card;
}

QWidget* DuelPanel::result(const Duel& duel)
{
    const Fmt fmt = fmtOf(s.texts);
    const DuelResultModel model(duel);
    auto* card = new Surface(s.theme, &Palette::background, this);
    auto* parts = row(card, 18);
    parts->setContentsMargins(16, 16, 16, 16);
    auto* score = new DuelScore(s.theme, s.texts, duel, m_person.nickname, card);
    score->setFixedWidth(190);
    parts->addWidget(score, 0, Qt::AlignTop);
    auto* side = new QWidget(card);
    auto* lines = duelColumn(side, 6);
    lines->addWidget(label(s.theme, s.texts.rendered(model.title(m_person.nickname, fmt)),
                           Fonts::ui(18, QFont::ExtraBold, Design::rounded),
                           model.won() ? &Palette::accent : &Palette::text, side, true));
    switch (model.prizeLine()) {
    case DuelResultModel::PrizeLine::coin: {
        auto* prize = new QWidget(side);
        auto* line = row(prize, 4);
        auto* coin = new Coin(14, Coin::Metal::gold, prize);
        coin->setAccessibleName(s.texts.rendered(spinfigures::balancePhrase(fmt.integer(model.prize))));
        line->addWidget(coin);
        line->addWidget(label(s.theme, QStringLiteral("+") + fmt.integer(model.prize),
                              Fonts::ui(14, QFont::DemiBold, Design::monospaced), &Palette::text, prize));
        line->addStretch(1);
        lines->addWidget(prize);
        break;
    }
    case DuelResultModel::PrizeLine::noPoints:
        lines->addWidget(label(s.theme, s.texts.rendered(DuelResultModel::noPoints()), Fonts::ui(11.5),
                               &Palette::tertiary, side, true));
        break;
    case DuelResultModel::PrizeLine::none:
        break;
    }
    if (duel.endedAt)
        lines->addWidget(label(s.theme,
                               ago(saturating::dateFromMs(*duel.endedAt), s.clock.now(), s.texts.language(),
                                   s.texts.rendered(Phrase("just now"))),
                               Fonts::ui(11), &Palette::tertiary, side));
    if (const auto held = record(); held && held->games() > 0) {
        lines->addSpacing(8);
        lines->addWidget(HeadToHead::tally(s, *held, m_person.nickname, false, side));
    }
    lines->addWidget(actions(duel, false));
    parts->addWidget(side, 1);
    return card;
}

QWidget* DuelPanel::actions(const std::optional<Duel>& duel, bool asked)
{
    const DuelPanelModel::Actions decided = DuelPanelModel::actions(duel, asked, m_person);
    auto* area = new QWidget(this);
    auto* lines = duelColumn(area, 6);
    auto* buttons = new QWidget(area);
    buttons->setContentsMargins(0, 4, 0, 0);
    auto* line = row(buttons, 8);
    if (decided.needsUpdate) {
        line->addWidget(new SymbolIcon(s.theme, QStringLiteral("arrow.down.circle"), 12, &Palette::tertiary, buttons),
                        0, Qt::AlignTop);
        line->addWidget(label(s.theme, s.texts.rendered(DuelPanelModel::updateNotice()), Fonts::ui(12, QFont::Medium),
                              &Palette::tertiary, buttons, true),
                        1);
    }
    for (const DuelPanelModel::Actions::Button& b : decided.buttons) {
        auto* button = new PillButton(s.theme, s.texts.rendered(b.label), b.prominent, b.sound, s.sound, buttons);
        const auto does = b.does;
        const std::optional<Duel> on = duel;
        connect(button, &QAbstractButton::clicked, this, [this, does, on] {
            if (does == DuelPanelModel::Actions::Does::challenge)
                challenge();
            else if (on)
                answer(*on, does == DuelPanelModel::Actions::Does::accept);
        });
        line->addWidget(button, 0, Qt::AlignVCenter);
    }
    line->addStretch(1);
    buttons->setEnabled(!m_busy);
    lines->addWidget(buttons);
    if (m_problem)
        lines->addWidget(problemLine(s.theme, *m_problem, area));
    return area;
}
