#include "dashboard/ActivityChart.h"

#include "dashboard/ActivityChartLook.h"
#include "dashboard/ActivityTooltip.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "text/Fmt.h"
#include "ui/ChartKit.h"
#include "ui/ChartOverlay.h"
#include "ui/Fonts.h"
#include "ui/PaintedLines.h"
#include "ui/TextLine.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <algorithm>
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

// The legend: five readings, painted at the opacity the hover fade gives them. They keep to the
// trailing edge in one row while it has the room; in a narrow window they go on in a second row
// beneath, whole, rather than leave readings out.
class LegendRow final : public ThemedWidget, public PaintedLines {
public:
    struct Item {
        QString value, name;
        Color Palette::*color;  // none: the hatch
    };
    explicit LegendRow(const Theme& theme) : ThemedWidget(theme)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    void setItems(QList<Item> items)
    {
        m_items = std::move(items);
        updateGeometry();
        update();
    }
    void setOpacity(double opacity)
    {
        m_opacity = opacity;
        update();
    }
    double opacity() const { return m_opacity; }
    QSize sizeHint() const override
    {
        double width = 0;
        for (const Item& item : m_items)
            width += itemWidth(item) + (width > 0 ? gap : 0);
        return {int(std::ceil(width)), lineHeight()};
    }
    QSize minimumSizeHint() const override { return {0, lineHeight()}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const auto rows = std::max<qsizetype>(1, rowsFor(width).size());
        return int(rows * lineHeight() + (rows - 1) * rowGap);
    }
    // A reading wider than the whole row shows cut.
    QStringList cutLines() const override
    {
        QStringList out;
        for (const Item& item : m_items)
            if (itemWidth(item) > width() + 0.5)
                out << item.value + u' ' + item.name;
        return out;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_opacity <= 0)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(m_opacity);
        const QFontMetricsF values(valueFont()), names(nameFont());
        // Laid out left to right; a right-to-left language reads each piece mirrored.
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const auto placed = [&](double left, double size) { return rtl ? width() - left - size : left; };
        const QList<QList<qsizetype>> rows = rowsFor(width());
        // The rows stand centred in the height the header gives them, each at the trailing edge.
        double top = (height() - (rows.size() * lineHeight() + (rows.size() - 1) * rowGap)) / 2.0;
        for (const QList<qsizetype>& row : rows) {
            double total = -gap;
            for (const qsizetype i : row)
                total += itemWidth(m_items[i]) + gap;
            double x = width() - total;
            const double middle = top + lineHeight() / 2.0;
            for (const qsizetype i : row) {
                const Item& item = m_items[i];
                const QRectF swatch(placed(x, 9), middle - 4.5, 9, 9);
                if (item.color)
                    ChartKit::fillBar(painter, swatch, role(item.color), 2);
                else
                    HatchSwatch::fill(painter, ContinuousCorners::rect(swatch, 2), theme(), 1);
                double at = x + 9 + 6;
                const double valueWidth = values.horizontalAdvance(item.value);
                ChartKit::text(painter, item.value, valueFont(), role(&Palette::text),
                               QPointF(placed(at, valueWidth), middle), Qt::AlignLeft | Qt::AlignVCenter);
                at += valueWidth + 6;
                ChartKit::text(painter, item.name, nameFont(), role(&Palette::secondary),
                               QPointF(placed(at, names.horizontalAdvance(item.name)), middle),
                               Qt::AlignLeft | Qt::AlignVCenter);
                x += itemWidth(item) + gap;
            }
            top += lineHeight() + rowGap;
        }
    }

private:
    static constexpr double gap = 20, rowGap = 6;
    static int lineHeight() { return int(std::ceil(QFontMetricsF(valueFont()).height())); }
    // The readings in rows of `width`, in their order, as many in each as it holds.
    QList<QList<qsizetype>> rowsFor(double width) const
    {
        QList<QList<qsizetype>> rows;
        double used = 0;
        for (qsizetype i = 0; i < m_items.size(); ++i) {
            const double size = itemWidth(m_items[i]);
            if (rows.isEmpty() || used + gap + size > width + 0.01) {
                rows.append(QList<qsizetype>{i});
                used = size;
            } else {
                rows.last().append(i);
                used += gap + size;
            }
        }
        return rows;
    }
    static QFont valueFont() { return Fonts::ui(15, QFont::Medium, Fonts::Design::monospaced); }
    static QFont nameFont() { return Fonts::ui(12.5); }
    static double itemWidth(const Item& item)
    {
        return 9 + 6 + QFontMetricsF(valueFont()).horizontalAdvance(item.value) + 6
               + QFontMetricsF(nameFont()).horizontalAdvance(item.name);
    }

    QList<Item> m_items;
    double m_opacity = 1;
};

QFont axisFont() { return Fonts::ui(10, QFont::Normal, Fonts::Design::monospaced); }
QFont columnFont(bool bold) { return Fonts::ui(10.5, bold ? QFont::DemiBold : QFont::Normal, Fonts::Design::monospaced); }

Fmt chartFmt(const InterfaceText& texts)
{
    return Fmt(texts.defaults(), texts.translations(), texts.words());
}

} // namespace

ActivityChart::ActivityChart(const Theme& theme, InterfaceText texts, const AppInfo& apps,
                             QList<ActivityBucket> buckets, QString title, std::optional<int> currentIndex,
                             qint64 activeScale, QWidget* parent)
    : ThemedWidget(theme, parent), m_texts(std::move(texts)), m_apps(apps), m_activeScale(activeScale)
{
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    auto* header = new QHBoxLayout;
    header->setSpacing(20);
    m_title = new TextLine(theme, title, Fonts::ui(15, QFont::DemiBold), &Palette::text);
    header->addWidget(m_title, 0, Qt::AlignVCenter);
    auto* legend = new LegendRow(theme);
    m_legend = legend;
    m_legendAnimation = new QVariantAnimation(this);
    m_legendAnimation->setDuration(150);
    m_legendAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_legendAnimation, &QVariantAnimation::valueChanged, this,
            [legend](const QVariant& value) { legend->setOpacity(value.toDouble()); });
    header->addWidget(m_legend, 1, Qt::AlignVCenter);
    stack->addLayout(header);

    m_plot = new ActivityPlot(*this);
    stack->addWidget(m_plot, 1);
    m_tooltipHolder = new QWidget;
    m_tooltipLayout = new QVBoxLayout(m_tooltipHolder);
    m_tooltipLayout->setContentsMargins(0, 0, 0, 0);
    m_overlay = new ChartOverlay(theme, m_tooltipHolder, m_plot);
    set(std::move(buckets), std::move(title), currentIndex, activeScale);
}

ActivityChart::~ActivityChart() = default;

void ActivityChart::set(QList<ActivityBucket> buckets, QString title, std::optional<int> currentIndex,
                        qint64 activeScale)
{
    m_buckets = std::move(buckets);
    // Labels and headings are dates and names: the window shows them in lower case like any text.
    for (ActivityBucket& bucket : m_buckets) {
        bucket.label = m_texts.lower(bucket.label);
        bucket.title = m_texts.lower(bucket.title);
    }
    m_currentIndex = currentIndex;
    m_activeScale = activeScale > 0 ? activeScale : 3600;
    m_pressScale = Look::pressScale(m_buckets);
    m_title->setText(m_texts.lower(title));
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
    QList<LegendRow::Item> items = {
        {fmt.integer(Look::total(m_buckets, &ActivityBucket::presses)), m_texts("keys"), &Palette::accent},
        {fmt.integer(Look::total(m_buckets, &ActivityBucket::leftClicks)), m_texts("left clicks"),
         &Palette::clickLeft},
        {fmt.integer(Look::total(m_buckets, &ActivityBucket::rightClicks)), m_texts("right clicks"),
         &Palette::clickRight},
        {fmt.duration(Look::total(m_buckets, &ActivityBucket::active) / 60), m_texts("active"),
         &Palette::highlight},
        {fmt.duration(Look::total(m_buckets, &ActivityBucket::pointer) / 60), m_texts("mouse moving"), nullptr},
    };
    m_legendTexts.clear();
    for (const auto& item : items)
        m_legendTexts.append(item.value + QLatin1Char(' ') + item.name);
    static_cast<LegendRow*>(m_legend)->setItems(std::move(items));
}

QStringList ActivityChart::legend() const
{
    return m_legendTexts;
}

double ActivityChart::legendOpacity() const
{
    return static_cast<const LegendRow*>(m_legend)->opacity();
}

QStringList ActivityChart::axisLabels() const
{
    const Fmt fmt = chartFmt(m_texts);
    // What the labels say depends on the scales only, not on where the lines lie.
    const auto lines = Look::gridlines(Look::Geometry{}, m_pressScale, m_activeScale);
    QStringList labels;
    for (const auto& line : lines)
        labels.append(m_texts.lower(fmt.compact(line.presses)));
    for (const auto& line : lines)
        labels.append(m_texts(Look::activeLabel(line.seconds)));
    return labels;
}

double ActivityChart::axisWidth() const
{
    const QFontMetricsF metrics(axisFont());
    double widest = 0;
    for (const QString& label : axisLabels())
        widest = std::max(widest, metrics.horizontalAdvance(label));
    return Look::axisWidth(widest);
}

ActivityChartLook::Geometry ActivityChart::plotGeometry(QSizeF size) const
{
    return Look::geometry(size, m_buckets.size(), axisWidth());
}

void ActivityChart::hoverAt(QPointF point)
{
    const auto column = Look::hovered(point.x(), plotGeometry(m_plot->size()), m_buckets.size());
    if (column == m_hovered)
        return;
    const bool wasEmpty = !m_hovered;
    m_hovered = column;
    if (wasEmpty != !m_hovered) {
        m_legendAnimation->stop();
        m_legendAnimation->setStartValue(legendOpacity());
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
    m_tooltip = new ActivityTooltip(theme(), m_texts, m_apps, m_buckets[*m_hovered], tracksApps);
    m_tooltipLayout->addWidget(m_tooltip);
    const QSize card = m_overlay->cardSize();
    m_overlay->showAt(Look::cardCorner(*m_hovered, m_buckets.size(), plotGeometry(m_plot->size()), QSizeF(card)));
}

void ActivityChart::draw(QPainter& painter, QSizeF size) const
{
    const qsizetype n = m_buckets.size();
    const auto g = plotGeometry(size);
    const auto emphasis = emphasised();
    const Palette& palette = theme().palette();
    const auto colour = [this](const Color& c) { return theme().color(c); };
    const auto line = [&](double y, const QColor& color) {
        const double at = std::round(y) + 0.5;
        ChartKit::rule(painter, QLineF(g.axis, at, g.width, at), color, 1);
    };

    if (m_hovered && g.slot > 0)
        ChartKit::fillBar(painter, QRectF(g.axis + *m_hovered * g.slot + 1, 0, g.slot - 2, g.height),
                          ChartKit::faded(colour(palette.track), 0.6), Look::hoverRadius);

    const Fmt fmt = chartFmt(m_texts);
    const QColor tertiary = colour(palette.tertiary), divider = colour(palette.divider);
    for (const auto& grid : Look::gridlines(g, m_pressScale, m_activeScale)) {
        line(grid.pressY, divider);
        line(grid.activeY, divider);
        ChartKit::text(painter, m_texts.lower(fmt.compact(grid.presses)), axisFont(), tertiary,
                       QPointF(g.axis - Look::labelGap, grid.pressY), Qt::AlignRight | Qt::AlignVCenter);
        ChartKit::text(painter, m_texts(Look::activeLabel(grid.seconds)), axisFont(), tertiary,
                       QPointF(g.axis - Look::labelGap, grid.activeY), Qt::AlignRight | Qt::AlignVCenter);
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
