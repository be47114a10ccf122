#include "dashboard/TimeTab.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "dashboard/ActiveStats.h"
#include "dashboard/ActiveTiles.h"
#include "dashboard/DailyChart.h"
#include "dashboard/DayTable.h"
#include "dashboard/Heatmap.h"
#include "platform/Clock.h"
#include "text/Fmt.h"
#include "text/Phrase.h"
#include "text/Rendering.h"
#include "ui/Buttons.h"
#include "ui/Card.h"
#include "ui/ChipPicker.h"
#include "ui/Fonts.h"
#include "ui/Hairline.h"
#include "text/InterfaceText.h"
#include "ui/ModalPresenter.h"
#include "ui/Palette.h"
#include "ui/SectionHeader.h"
#include "ui/StatCell.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"
#include "ui/ScrollBars.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

TimeTab::TimeTab(const Theme& theme, Services services, QWidget* parent)
    : ThemedWidget(theme, parent), s(std::move(services)),
      m_fmt(std::make_unique<Fmt>(s.defaults, s.translations, s.words))
{
    if (s.game) {
        connect(s.game, &HideAndSeek::changed, this, &TimeTab::followReveal);
        // A reveal under way when the tab opens shows its nook at once.
        m_revealing = s.game->revealing();
        const auto now = TimeFigures::forReveal(m_revealing ? m_revealing->nook : std::nullopt);
        m_range = now.range.value_or(m_range);
        m_days = now.days.value_or(m_days);
    }
    m_points = s.history.lastDays(m_days);
    m_totals = TimeFigures::totals(m_points);
    m_cells = TimeFigures::cells(m_totals, m_days, s.history.todayDate().date().year(), *m_fmt, [this](const Phrase& p) { return say(p); });
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(16);

    m_ranges = new ChipPicker(theme,
                              {{say("Yesterday"), -1}, {say("Today"), 1}, {say("7d"), 7}, {say("30d"), 30}},
                              m_range, {}, std::nullopt, false, s.sound);
    connect(m_ranges, &ChipPicker::selected, this, [this](const QVariant& value) { setRange(value.toInt()); });
    m_column->addWidget(new SectionHeader(
        theme, say("Time at the computer"),
        say(Phrase::of("Active while you use the keyboard or mouse \u00B7 gaps under ", TimeFigures::gapMinutes,
                       " min still count")),
        m_ranges, this));
    rebuildTiles();

    // The daily totals: the chart of the chosen days, then their four figures.
    auto* totals = new QWidget;
    auto* totalsColumn = new QVBoxLayout(totals);
    totalsColumn->setContentsMargins(0, 0, 0, 0);
    totalsColumn->setSpacing(14);
    // The heading, then the days picker and the history button at its end; in a card too narrow
    // for the three side by side, the two go under the heading.
    m_totalsTop = new QWidget;
    auto* top = new QBoxLayout(QBoxLayout::LeftToRight, m_totalsTop);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(totalsColumn->spacing());
    m_totalsHeading = heading(say("Daily totals"), say("Presses per day \u00B7 dashed: your average"));
    top->addWidget(m_totalsHeading, 0, Qt::AlignTop);
    top->addStretch(1);
    m_totalsControls = new QWidget;
    auto* controls = new QHBoxLayout(m_totalsControls);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->setSpacing(totalsColumn->spacing());
    m_dayPicker = new ChipPicker(theme, {{say("14d"), 14}, {say("30d"), 30}, {say("90d"), 90}}, m_days, {},
                                 std::nullopt, false, s.sound);
    connect(m_dayPicker, &ChipPicker::selected, this, [this](const QVariant& value) { setDays(value.toInt()); });
    controls->addWidget(m_dayPicker, 0, Qt::AlignTop);
    m_history = new PillButton(theme, PillButton::Symbol{QStringLiteral("list.bullet.rectangle")}, Chime::tap, s.sound);
    m_history->setObjectName(QStringLiteral("history"));
    m_history->setToolTip(ToolTip::plain(say("day history: every day, in a table")));
    connect(m_history, &QAbstractButton::clicked, this, &TimeTab::openHistory);
    controls->addWidget(m_history, 0, Qt::AlignTop);
    top->addWidget(m_totalsControls, 0, Qt::AlignTop);
    m_totalsTop->installEventFilter(this);
    totalsColumn->addWidget(m_totalsTop);
    m_chart = new DailyChart(theme, InterfaceText(s.defaults, s.translations, s.words), m_points, m_totals.average);
    m_chart->setMinimumHeight(100);
    m_chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    totalsColumn->addWidget(m_chart, 1);
    totalsColumn->addWidget(new Hairline(theme));
    QList<QWidget*> cells;
    for (const TimeFigures::Cell& figure : m_cells) {
        auto* cell = new StatCell(theme, figure.label, shown(figure.value),
                                  figure.detail ? std::optional(shown(*figure.detail)) : std::nullopt,
                                  figure.accent ? ThemeColor(&Palette::accent) : ThemeColor(&Palette::text));
        m_statCells << cell;
        cells << cell;
    }
    totalsColumn->addWidget(new StatRow(cells));
    auto* totalsCard = new Card(theme, cardPadding, std::nullopt, totals);
    totalsCard->setObjectName(QStringLiteral("totals"));
    totalsCard->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_totalsCard = totalsCard;
    tagTotals();

    // The weekly rhythm of the last four weeks.
    auto* rhythm = new QWidget;
    auto* rhythmColumn = new QVBoxLayout(rhythm);
    rhythmColumn->setContentsMargins(0, 0, 0, 0);
    rhythmColumn->setSpacing(14);
    m_rhythmHeading = heading(say("Weekly rhythm"), say("Average presses by weekday and hour \u00B7 last 4 weeks"));
    rhythmColumn->addWidget(m_rhythmHeading);
    // The map's rows share whatever height the card gives the area under the heading. The area
    // has no layout: the map is placed over it by hand, so the map's height, which follows the
    // area's, never comes back to the card as a size to grow to.
    m_reader = new QWidget;
    m_reader->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* heatmap = new Heatmap(theme, InterfaceText(s.defaults, s.translations, s.words), s.history.weeklyRhythm(28),
                                s.history.weekdayIndex(),
                                TimeFigures::heatmapRowHeight(TimeFigures::heatmapMinimumHeight), 3, m_reader);
    m_heatmap = heatmap;
    m_reader->setMinimumSize(heatmap->minimumSizeHint().width(), int(TimeFigures::heatmapMinimumHeight));
    m_reader->installEventFilter(this);
    rhythmColumn->addWidget(m_reader, 1);
    auto* rhythmCard = new Card(theme, cardPadding, std::nullopt, rhythm);
    rhythmCard->setObjectName(QStringLiteral("rhythm"));
    rhythmCard->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // Side by side while both headings show whole in half the width, else one over the other.
    m_cards = new QBoxLayout(QBoxLayout::LeftToRight);
    m_cards->setSpacing(cardSpacing);
    m_cards->addWidget(totalsCard, 1);
    m_cards->addWidget(rhythmCard, 1);
    m_column->addLayout(m_cards, 1);

    connect(&s.history.store(), &KeyStore::changed, this, &TimeTab::refresh);
    refresh();
}

TimeTab::~TimeTab() = default;

QString TimeTab::say(const Phrase& phrase) const
{
    return shown(translated(phrase, Language::interface(s.defaults), s.translations, s.words));
}

QString TimeTab::shown(const QString& text) const
{
    // The window shows every text in lower case, figures ("1.2k") and dates included.
    return InterfaceText(s.defaults, s.translations, s.words).lower(text);
}

QWidget* TimeTab::heading(const QString& title, const QString& subtitle)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    column->addWidget(new TextLine(theme(), title, Fonts::ui(15, QFont::DemiBold), &Palette::text));
    auto* sub = new TextLine(theme(), subtitle, Fonts::ui(12), &Palette::secondary);
    column->addWidget(sub);
    return box;
}

void TimeTab::setRange(int range)
{
    if (range == m_range) {
        m_ranges->setSelection(range);
        return;
    }
    m_range = range;
    m_ranges->setSelection(range);
    rebuildTiles();
}

void TimeTab::setDays(int days)
{
    m_dayPicker->setSelection(days);
    if (days == m_days)
        return;
    m_days = days;
    tagTotals();
    refresh();
}

void TimeTab::tagTotals()
{
    // The daily totals card hides the mascot over 90 days.
    if (s.game)
        s.game->frames().tag(HidingNook::timeQuarter, TimeFigures::totalsNook(m_days) ? m_totalsCard : nullptr);
}

void TimeTab::rebuildTiles()
{
    const int at = m_tiles ? m_column->indexOf(m_tiles) : 1;
    delete m_tiles;
    m_tiles = new ActiveStats(theme(),
                              ActiveTiles::tiles(s.history, m_range, s.clock.now(), *m_fmt,
                                                 [this](const Phrase& p) { return say(p); }),
                              Language::interface(s.defaults), this);
    m_column->insertWidget(at, m_tiles);
    // The active tiles hide the mascot in the week's range.
    if (s.game)
        s.game->frames().tag(HidingNook::timeWeek, TimeFigures::tilesNook(m_range) ? m_tiles : nullptr);
}

void TimeTab::refresh()
{
    m_points = s.history.lastDays(m_days);
    m_totals = TimeFigures::totals(m_points);
    m_cells = TimeFigures::cells(m_totals, m_days, s.history.todayDate().date().year(), *m_fmt, [this](const Phrase& p) { return say(p); });
    if (auto* chart = static_cast<DailyChart*>(m_chart))
        chart->setPoints(m_points, m_totals.average);
    if (auto* heatmap = static_cast<Heatmap*>(m_heatmap); heatmap && sender() == &s.history.store())
        heatmap->setRhythm(s.history.weeklyRhythm(28), s.history.weekdayIndex());
    for (int i = 0; i < m_statCells.size() && i < m_cells.size(); ++i)
        m_statCells[i]->setValue(shown(m_cells[i].value),
                                 m_cells[i].detail ? std::optional(shown(*m_cells[i].detail)) : std::nullopt);
    if (sender() == &s.history.store())
        rebuildTiles();
}

void TimeTab::followReveal()
{
    const auto now = s.game->revealing();
    if (now == m_revealing)
        return;
    m_revealing = now;
    const auto change = TimeFigures::forReveal(now ? now->nook : std::nullopt);
    if (change.range)
        setRange(*change.range);
    if (change.days)
        setDays(*change.days);
}

void TimeTab::openHistory()
{
    if (!s.modals)
        return;
    auto texts = InterfaceText(s.defaults, s.translations, s.words);
    s.modals->setModal(ModalPresenter::Modal{
        say("Day history"), 1040,
        [this, texts] {
            auto* scroll = new QScrollArea;
            scroll->setFixedHeight(560);
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            ScrollBars::follow(*scroll, theme());
            auto* inside = new QWidget;
            auto* layout = new QVBoxLayout(inside);
            layout->setContentsMargins(0, 0, 10, 0);
            layout->addWidget(new DayTable(theme(), s.history, texts, s.sound, false));
            ScrollBars::holdSeeThrough(*scroll, inside);
            return scroll;
        },
        false, {}});
}

bool TimeTab::cardsStacked() const
{
    return m_cards->direction() == QBoxLayout::TopToBottom;
}

void TimeTab::resizeEvent(QResizeEvent* event)
{
    ThemedWidget::resizeEvent(event);
    const int inside = (width() - cardSpacing) / 2 - 2 * cardPadding;
    const bool stacked = std::max(m_totalsHeading->sizeHint().width(), m_rhythmHeading->sizeHint().width()) > inside;
    if (stacked != cardsStacked())
        m_cards->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

bool TimeTab::totalsStacked() const
{
    return static_cast<QBoxLayout*>(m_totalsTop->layout())->direction() == QBoxLayout::TopToBottom;
}

void TimeTab::shapeTotalsTop(int width)
{
    auto* top = static_cast<QBoxLayout*>(m_totalsTop->layout());
    // Decided by the width alone, so that the change of shape never asks for another.
    const bool stacked = m_totalsHeading->sizeHint().width() + top->spacing() + m_totalsControls->sizeHint().width() > width;
    if (stacked == totalsStacked())
        return;
    top->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    top->setAlignment(m_totalsControls, stacked ? Qt::AlignLeading | Qt::AlignTop : Qt::AlignTop);
    m_totalsTop->updateGeometry();
}

bool TimeTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_totalsTop && event->type() == QEvent::Resize)
        shapeTotalsTop(m_totalsTop->width());
    if (watched == m_reader && event->type() == QEvent::Resize) {
        static_cast<Heatmap*>(m_heatmap)->setRowHeight(TimeFigures::heatmapRowHeight(m_reader->height()));
        m_heatmap->setGeometry(m_reader->rect());
    }
    return ThemedWidget::eventFilter(watched, event);
}
