#include "dashboard/ActivityChart.h"

#include "dashboard/ActivityChartLook.h"
#include "dashboard/ActivityTooltip.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "text/Fmt.h"
#include "ui/ChartKit.h"
#include "ui/ChartOverlay.h"
#include "ui/Fonts.h"
#include "ui/TextLine.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <cmath>

namespace {

namespace Look = ActivityChartLook;

// The canvas: paints through the chart and reports the pointer in its own coordinates.
class ActivityPlot final : public QWidget {
public:
    explicit ActivityPlot(ActivityChart& chart) : m_chart(chart)
    {
        setMouseTracking(true);
        setMinimumHeight(120);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    QSize sizeHint() const override { return {640, 220}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_chart.draw(painter, size());
    }
    void mouseMoveEvent(QMouseEvent* event) override { m_chart.hoverAt(event->position()); }
    void leaveEvent(QEvent*) override { m_chart.hoverEnded(); }

private:
    ActivityChart& m_chart;
};

// A legend swatch: the colour's rounded square, or the hatch for pointer movement.
class LegendSwatch final : public ThemedWidget {
public:
    LegendSwatch(const Theme& theme, Color Palette::*color) : ThemedWidget(theme), m_color(color) { setFixedSize(9, 9); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        ChartKit::fillBar(painter, QRectF(rect()), role(m_color), 2);
    }

private:
    Color Palette::*m_color;
};

QFont axisFont() { return Fonts::ui(10, QFont::Normal, Fonts::Design::monospaced); }
QFont columnFont(bool bold) { return Fonts::ui(10.5, bold ? QFont::DemiBold : QFont::Normal, Fonts::Design::monospaced); }

Fmt chartFmt(const InterfaceText& texts)
{
    return Fmt(texts.defaults(), texts.translations(), texts.words());
}

} // namespace

ActivityChart::ActivityChart(const Theme& theme, InterfaceText texts, QList<ActivityBucket> buckets, QString title,
                             std::optional<int> currentIndex, qint64 activeScale, QWidget* parent)
    : ThemedWidget(theme, parent), m_texts(std::move(texts)), m_activeScale(activeScale)
{
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    auto* header = new QHBoxLayout;
    header->setSpacing(20);
    m_title = new TextLine(theme, title, Fonts::ui(15, QFont::DemiBold), &Palette::text);
    header->addWidget(m_title, 0, Qt::AlignBottom);
    header->addStretch(1);
    m_legend = new QWidget;
    new QHBoxLayout(m_legend);
    m_legend->layout()->setContentsMargins(0, 0, 0, 0);
    m_legend->layout()->setSpacing(20);
    m_legendFade = new QGraphicsOpacityEffect(m_legend);
    m_legendFade->setOpacity(1);
    m_legend->setGraphicsEffect(m_legendFade);
    m_legendAnimation = new QVariantAnimation(this);
    m_legendAnimation->setDuration(150);
    m_legendAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_legendAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { m_legendFade->setOpacity(value.toDouble()); });
    header->addWidget(m_legend, 0, Qt::AlignBottom);
    stack->addLayout(header);

    m_plot = new ActivityPlot(*this);
    stack->addWidget(m_plot, 1);
    m_tooltipHolder = new QWidget;
    m_tooltipLayout = new QVBoxLayout(m_tooltipHolder);
    m_tooltipLayout->setContentsMargins(0, 0, 0, 0);
    m_tooltipLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_overlay = new ChartOverlay(theme, m_tooltipHolder, m_plot);
    set(std::move(buckets), std::move(title), currentIndex, activeScale);
}

ActivityChart::~ActivityChart() = default;

void ActivityChart::set(QList<ActivityBucket> buckets, QString title, std::optional<int> currentIndex,
                        qint64 activeScale)
{
    m_buckets = std::move(buckets);
    m_currentIndex = currentIndex;
    m_activeScale = activeScale > 0 ? activeScale : 3600;
    m_pressScale = Look::pressScale(m_buckets);
    m_title->setText(title);
    if (m_hovered && *m_hovered >= m_buckets.size())
        m_hovered.reset();
    rebuildLegend();
    placeTooltip();
    m_plot->update();
}

QString ActivityChart::title() const
{
    return m_title->text();
}

void ActivityChart::rebuildLegend()
{
    const Fmt fmt = chartFmt(m_texts);
    struct Item {
        QString value;
        const char* name;
        Color Palette::*color;  // none: the hatch
    };
    const Item items[] = {
        {fmt.integer(Look::total(m_buckets, &ActivityBucket::presses)), "keys", &Palette::accent},
        {fmt.integer(Look::total(m_buckets, &ActivityBucket::leftClicks)), "left clicks", &Palette::clickLeft},
        {fmt.integer(Look::total(m_buckets, &ActivityBucket::rightClicks)), "right clicks", &Palette::clickRight},
        {fmt.duration(Look::total(m_buckets, &ActivityBucket::active) / 60), "active", &Palette::highlight},
        {fmt.duration(Look::total(m_buckets, &ActivityBucket::pointer) / 60), "mouse moving", nullptr},
    };
    auto* row = static_cast<QHBoxLayout*>(m_legend->layout());
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_legendTexts.clear();
    for (const Item& item : items) {
        auto* cell = new QWidget;
        auto* line = new QHBoxLayout(cell);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(6);
        line->addWidget(item.color ? static_cast<QWidget*>(new LegendSwatch(theme(), item.color))
                                   : static_cast<QWidget*>(new HatchSwatch(theme())),
                        0, Qt::AlignVCenter);
        const QString name = m_texts.rendered(item.name);
        line->addWidget(new TextLine(theme(), item.value, Fonts::ui(15, QFont::Medium, Fonts::Design::monospaced),
                                     &Palette::text));
        line->addWidget(new TextLine(theme(), name, Fonts::ui(12.5), &Palette::secondary));
        row->addWidget(cell);
        m_legendTexts.append(item.value + QLatin1Char(' ') + name);
    }
}

QStringList ActivityChart::legend() const
{
    return m_legendTexts;
}

double ActivityChart::legendOpacity() const
{
    return m_legendFade->opacity();
}

QStringList ActivityChart::axisLabels() const
{
    const Fmt fmt = chartFmt(m_texts);
    const auto lines = Look::gridlines(Look::geometry(m_plot->size(), m_buckets.size()), m_pressScale, m_activeScale);
    QStringList labels;
    for (const auto& line : lines)
        labels.append(fmt.compact(line.presses));
    for (const auto& line : lines)
        labels.append(m_texts.rendered(Look::activeLabel(line.seconds)));
    return labels;
}

void ActivityChart::hoverAt(QPointF point)
{
    const auto column = Look::hovered(point.x(), Look::geometry(m_plot->size(), m_buckets.size()), m_buckets.size());
    if (column == m_hovered)
        return;
    const bool wasEmpty = !m_hovered;
    m_hovered = column;
    if (wasEmpty != !m_hovered) {
        m_legendAnimation->stop();
        m_legendAnimation->setStartValue(m_legendFade->opacity());
        m_legendAnimation->setEndValue(m_hovered ? 0.0 : 1.0);
        m_legendAnimation->start();
    }
    placeTooltip();
    m_plot->update();
}

void ActivityChart::hoverEnded()
{
    hoverAt(QPointF(-1, -1));
}

void ActivityChart::settle()
{
    if (m_legendAnimation->state() == QAbstractAnimation::Running)
        m_legendAnimation->setCurrentTime(m_legendAnimation->duration());
    m_overlay->settle();
}

void ActivityChart::placeTooltip()
{
    while (QLayoutItem* item = m_tooltipLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_tooltip = nullptr;
    if (!m_hovered) {
        m_overlay->hideCard();
        return;
    }
    const bool tracksApps = m_texts.defaults().get(platform::keys::tracksApps);
    m_tooltip = new ActivityTooltip(theme(), m_texts, m_buckets[*m_hovered], tracksApps);
    m_tooltipLayout->addWidget(m_tooltip);
    const QSize card = m_overlay->cardSize();
    const auto geometry = Look::geometry(m_plot->size(), m_buckets.size());
    m_overlay->showAt(Look::cardCorner(*m_hovered, m_buckets.size(), geometry, QSizeF(card)));
}

void ActivityChart::draw(QPainter& painter, QSizeF size) const
{
    const qsizetype n = m_buckets.size();
    const auto g = Look::geometry(size, n);
    const auto emphasis = emphasised();
    const Palette& palette = theme().palette();
    const auto colour = [this](const Color& c) { return theme().color(c); };
    const auto line = [&](double y, const QColor& color) {
        const double at = std::round(y) + 0.5;
        ChartKit::rule(painter, QLineF(Look::axis, at, g.width, at), color, 1);
    };

    if (m_hovered && g.slot > 0)
        ChartKit::fillBar(painter, QRectF(Look::axis + *m_hovered * g.slot + 1, 0, g.slot - 2, g.height),
                          ChartKit::faded(colour(palette.track), 0.6), Look::hoverRadius);

    const Fmt fmt = chartFmt(m_texts);
    const QColor tertiary = colour(palette.tertiary), divider = colour(palette.divider);
    for (const auto& grid : Look::gridlines(g, m_pressScale, m_activeScale)) {
        line(grid.pressY, divider);
        line(grid.activeY, divider);
        ChartKit::text(painter, fmt.compact(grid.presses), axisFont(), tertiary, QPointF(32, grid.pressY),
                       Qt::AlignRight | Qt::AlignVCenter);
        ChartKit::text(painter, m_texts.rendered(Look::activeLabel(grid.seconds)), axisFont(), tertiary,
                       QPointF(32, grid.activeY), Qt::AlignRight | Qt::AlignVCenter);
    }

    const QColor fills[] = {colour(palette.accent), colour(palette.clickLeft), colour(palette.clickRight)};
    const QColor highlight = colour(palette.highlight), text = colour(palette.text);
    for (int i = 0; i < int(n); ++i) {
        const ActivityBucket& bucket = m_buckets[i];
        const double o = Look::opacity(i, emphasis);
        for (const auto& segment : Look::segments(bucket, g, i, m_pressScale)) {
            const double top = segment.roundedTop ? Look::radius : 0;
            const QPainterPath path = ContinuousCorners::rect(segment.rect, {top, top, 0, 0});
            if (segment.fill == Look::Fill::pointer)
                HatchSwatch::fill(painter, path, theme(), o);
            else
                painter.fillPath(path, ChartKit::faded(fills[int(segment.fill)], o));
        }
        if (const auto bar = Look::activeBar(bucket, g, i, m_activeScale))
            ChartKit::fillBar(painter, *bar, ChartKit::faded(highlight, o),
                              ContinuousCorners::Radii{0, 0, Look::radius, Look::radius});
        const bool emphasisedColumn = emphasis == i;
        if ((bucket.showsLabel || emphasisedColumn) && g.slot > 0)
            ChartKit::text(painter, bucket.label, columnFont(emphasisedColumn), emphasisedColumn ? text : tertiary,
                           QPointF(g.barLeft(i) + g.bar / 2, g.baseline + 13), Qt::AlignCenter);
    }
    const QColor border = colour(palette.border);
    line(g.baseline, border);
    line(g.activeTop, border);
}
