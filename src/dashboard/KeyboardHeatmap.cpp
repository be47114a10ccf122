#include "dashboard/KeyboardHeatmap.h"

#include "dashboard/HeatmapLook.h"
#include "dashboard/Keyboard.h"
#include "dashboard/KeyTooltip.h"
#include "platform/KeyLayout.h"
#include "text/Fmt.h"
#include "text/Phrase.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/HoverCard.h"
#include "ui/TextLine.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace {
constexpr qreal keyLegendGap = 16;
qreal keyLegendHeight()
{
    return TextFit::lineHeight(Fonts::ui(11));
}
} // namespace

KeyboardHeatmap::KeyboardHeatmap(const Theme& theme, Services services, QWidget* parent)
    : ThemedWidget(theme, parent), m_s(std::move(services)), m_animation(new QVariantAnimation(this))
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_reveal = value.toDouble();
        update();
    });
    m_tooltip = new KeyTooltip(theme);
    m_anchor = new HoverCardAnchor(new HoverCard(theme, m_tooltip), this);
    if (m_s.layout)
        connect(m_s.layout, &platform::KeyLayout::changed, this, [this] { update(); });
}

void KeyboardHeatmap::setCounts(QHash<qint64, qint64> counts, std::optional<qint64> scale)
{
    if (counts == m_counts && scale == m_scale)
        return;
    m_counts = std::move(counts);
    m_scale = scale;
    if (m_hovered)
        showTooltip();
    update();
}

bool KeyboardHeatmap::isIso() const
{
    return m_s.layout && m_s.layout->isIso();
}

const std::vector<KeySpot>& KeyboardHeatmap::spots() const
{
    return isIso() ? KeyboardLayout::iso() : KeyboardLayout::ansi();
}

qint64 KeyboardHeatmap::peak() const
{
    return HeatmapLook::peak(m_counts, m_scale);
}

bool KeyboardHeatmap::dark() const
{
    return theme().shade() == Shade::dark;
}

QRectF KeyboardHeatmap::board() const
{
    const qreal room = std::max<qreal>(0, height() - keyLegendGap - keyLegendHeight());
    qreal w = width();
    qreal h = w * HeatmapLook::boardRatio;
    if (m_fillsHeight && h > room) {  // held to 75 : 28 inside the room left
        h = room;
        w = h / HeatmapLook::boardRatio;
    }
    return {0, 0, w, h};
}

void KeyboardHeatmap::setFillsHeight(bool fills)
{
    m_fillsHeight = fills;
    setSizePolicy(QSizePolicy::Expanding, fills ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    updateGeometry();
}

int KeyboardHeatmap::heightForWidth(int width) const
{
    return int(std::ceil(width * HeatmapLook::boardRatio + keyLegendGap + keyLegendHeight()));
}

QSize KeyboardHeatmap::sizeHint() const
{
    return {600, heightForWidth(600)};
}

QSize KeyboardHeatmap::minimumSizeHint() const
{
    return {300, m_fillsHeight ? int(120 * HeatmapLook::boardRatio + keyLegendGap + keyLegendHeight()) : heightForWidth(300)};
}

void KeyboardHeatmap::resizeEvent(QResizeEvent*)
{
    m_anchor->setGeometry(rect());
    if (m_hovered)
        showTooltip();
}

void KeyboardHeatmap::mouseMoveEvent(QMouseEvent* event)
{
    if (board().contains(event->position()))
        hoverAt(event->position());
    else if (m_hovered || m_showsCounts)
        leave();
}

void KeyboardHeatmap::leaveEvent(QEvent*)
{
    leave();
}

void KeyboardHeatmap::hoverAt(QPointF point)
{
    const auto spot = HeatmapLook::hit(spots(), unit(), point - board().topLeft());
    if (spot != m_hovered) {
        m_hovered = spot;
        showTooltip();
        update();
    }
    ++m_hide;  // a pending hide is off
    if (!m_showsCounts) {
        m_showsCounts = true;
        animateReveal(1, 200);
    }
}

void KeyboardHeatmap::leave()
{
    if (m_hovered) {
        m_hovered.reset();
        m_anchor->hideCard();
        update();
    }
    if (!m_showsCounts || !m_s.later)
        return;
    const quint64 hide = ++m_hide;
    m_s.later(std::chrono::milliseconds(1500), [this, hide] {
        if (hide != m_hide || !m_showsCounts)
            return;
        m_showsCounts = false;
        animateReveal(0, 500);
    });
}

void KeyboardHeatmap::animateReveal(double to, int ms)
{
    m_animation->stop();
    m_animation->setStartValue(m_reveal);
    m_animation->setEndValue(to);
    m_animation->setDuration(ms);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    m_animation->start();
}

bool KeyboardHeatmap::tooltipShown() const
{
    return m_tooltip->parentWidget() && m_tooltip->parentWidget()->isVisibleTo(const_cast<KeyboardHeatmap*>(this));
}

void KeyboardHeatmap::showTooltip()
{
    const auto& all = spots();
    if (!m_hovered || *m_hovered < 0 || size_t(*m_hovered) >= all.size() || !all[size_t(*m_hovered)].code) {
        m_anchor->hideCard();  // the blank key has no story
        return;
    }
    const KeySpot& spot = all[size_t(*m_hovered)];
    const qint64 code = *spot.code;
    const HeatmapLook::Tooltip t = HeatmapLook::tooltip(m_counts, code, peak(), dark());
    const qint64 total = std::max<qint64>(1, [&] {
        qint64 sum = 0;
        for (qint64 v : m_counts)
            sum += v;
        return sum;
    }());
    auto say = [this](const Phrase& p) { return m_s.render ? m_s.render(p) : p.written(); };
    KeyTooltip::Texts texts;
    texts.name = shown(m_s.names.name(int(code)));
    if (t.rank)
        texts.rank = say(Phrase::of("#", QString::number(*t.rank), " of ", QString::number(t.keys)));
    if (t.count >= 1)
        texts.count = m_s.fmt.integer(t.count);
    texts.presses = say("presses");
    texts.share = m_s.fmt.share(t.count, total);
    texts.notPressed = say("Not pressed");
    texts.swatch = t.swatch;
    m_tooltip->setTexts(std::move(texts));
    const HeatmapLook::Anchor anchor = HeatmapLook::tooltipAnchor(spot, unit());
    m_anchor->setGeometry(rect());
    m_anchor->showAt(anchor.point + board().topLeft(), anchor.below);
}

QString KeyboardHeatmap::legendText() const
{
    const Phrase phrase = Phrase::of("more \u00B7 ", m_s.fmt.integer(HeatmapLook::legendMax(m_counts, m_scale)), " max");
    return m_s.render ? m_s.render(phrase) : phrase.written();
}

void KeyboardHeatmap::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF b = board();
    paintCaps(painter, b);
    if (m_hovered && size_t(*m_hovered) < spots().size()) {
        painter.setPen(QPen(role(&Palette::text), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(HeatmapLook::capShape(spots()[size_t(*m_hovered)], unit()).translated(b.topLeft()));
    }
    paintLabels(painter, b);
    paintLegend(painter, QRectF(0, b.bottom() + keyLegendGap, width(), keyLegendHeight()));
}

void KeyboardHeatmap::paintCaps(QPainter& painter, const QRectF& b)
{
    const qreal ratio = devicePixelRatioF();
    CapsKey key{m_counts, b.width() / 15, peak(), dark(), isIso(), theme().palette().id, ratio};
    if (!m_capsKey || !(*m_capsKey == key)) {
        m_caps = QPixmap((b.size() * ratio).toSize().expandedTo(QSize(1, 1)));
        m_caps.setDevicePixelRatio(ratio);
        m_caps.fill(Qt::transparent);
        QPainter p(&m_caps);
        p.setRenderHint(QPainter::Antialiasing);
        for (const KeySpot& spot : spots()) {
            const QPainterPath shape = HeatmapLook::capShape(spot, key.unit);
            const auto heat = spot.code ? HeatmapLook::heat(m_counts.value(*spot.code, 0), key.peak, key.dark)
                                        : std::nullopt;
            if (heat) {
                p.fillPath(shape, heat->color);
            } else {
                p.fillPath(shape, role(&Palette::card));
                p.strokePath(shape, QPen(role(&Palette::border), 1));
            }
        }
        m_capsKey = std::move(key);
    }
    painter.drawPixmap(b.topLeft(), m_caps);
}

void KeyboardHeatmap::paintLabels(QPainter& painter, const QRectF& b) const
{
    const double u = unit();
    const qint64 top = peak();
    for (const KeySpot& spot : spots()) {
        if (spot.rects.isEmpty())
            continue;
        const QRectF r0 = spot.rects.first();
        const double h = r0.height();
        const qint64 count = spot.code ? m_counts.value(*spot.code, 0) : 0;
        const auto heat = spot.code ? HeatmapLook::heat(count, top, dark()) : std::nullopt;
        const QColor ink = heat ? (heat->wantsDarkText ? QColor::fromRgbF(0.1f, 0.1f, 0.1f) : QColor(Qt::white))
                                : role(&Palette::tertiary);
        const double r = heat ? m_reveal : 0;
        const QString cap = spot.code ? shown(m_s.names.cap(*spot.code)) : QString();
        const QPointF mid(b.left() + u * r0.center().x(), b.top() + u * r0.center().y());
        if (!cap.isEmpty() && !(h < 1 && r >= 1)) {
            const QFont font = cap.size() == 1 ? Fonts::ui(13, QFont::Medium) : Fonts::ui(h < 1 ? 8.5 : 9.5);
            const double lift = h >= 1 ? 6 * r : 0;
            const double natural = TextFit::width(font, cap);
            const double scale = HeatmapLook::fitScale(u * r0.width() - 8, natural);
            painter.save();
            painter.setOpacity(h >= 1 ? 1 : 1 - r);
            painter.translate(mid.x(), mid.y() - lift);
            painter.scale(scale, scale);
            painter.setPen(ink);
            painter.setFont(font);
            const QFontMetricsF m(font);
            painter.drawText(QPointF(-natural / 2, (m.ascent() - m.descent()) / 2), cap);
            painter.restore();
        }
        if (r > 0) {
            const QFont font = Fonts::ui(h < 1 ? 8.5 : 9.5, QFont::Medium, Fonts::Design::monospaced);
            const QString text = m_s.lower ? m_s.lower(m_s.fmt.compact(count)) : m_s.fmt.compact(count);
            const QFontMetricsF m(font);
            const double y = h >= 1 ? b.top() + u * r0.bottom() - 11 : mid.y();
            painter.save();
            painter.setOpacity(r);
            QColor c = ink;
            c.setAlphaF(0.85f);
            painter.setPen(c);
            painter.setFont(font);
            painter.drawText(QPointF(mid.x() - m.horizontalAdvance(text) / 2, y + (m.ascent() - m.descent()) / 2), text);
            painter.restore();
        }
    }
}

void KeyboardHeatmap::paintLegend(QPainter& painter, const QRectF& area) const
{
    auto say = [this](const Phrase& p) { return m_s.render ? m_s.render(p) : p.written(); };
    const QFont font = Fonts::ui(11);
    painter.setPen(role(&Palette::tertiary));
    qreal x = area.left();
    const QString fewer = say("fewer");
    TextFit::draw(painter, QRectF(x, area.top(), TextFit::width(font, fewer) + 1, area.height()), fewer, font);
    x += TextFit::width(font, fewer) + 8;
    const QRectF bar(x, area.center().y() - 4, 150, 8);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    const QList<QColor> stops = Heat::stops(dark());
    for (int i = 0; i < stops.size(); ++i)
        gradient.setColorAt(double(i) / (stops.size() - 1), stops[i]);
    painter.fillPath(ContinuousCorners::capsule(bar), gradient);
    x = bar.right() + 8;
    const QString more = legendText();
    TextFit::draw(painter, QRectF(x, area.top(), TextFit::width(font, more) + 1, area.height()), more, font);
    const QString notPressed = say("not pressed");
    const qreal textWidth = TextFit::width(font, notPressed) + 1;
    TextFit::draw(painter, QRectF(area.right() - textWidth, area.top(), textWidth, area.height()), notPressed, font);
    const QRectF square(area.right() - textWidth - 8 - 11, area.center().y() - 5.5, 11, 11);
    painter.strokePath(ContinuousCorners::insideStroke(square, 3), QPen(role(&Palette::border), 1));
}
