#include "dashboard/TirednessMeter.h"

#include "dashboard/HeaderBubble.h"
#include "text/Fmt.h"
#include "text/InterfaceText.h"
#include "ui/Bands.h"
#include "ui/Bar.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/ToolTip.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace {
constexpr qreal gap = 8, meterPadX = 11, meterPadY = 6, barWidth = 46, barHeight = 5, labelIconGap = 4;

QColor mixed(const QColor& from, const QColor& to, qreal t)
{
    auto lerp = [t](float a, float b) { return a + (b - a) * float(t); };
    return QColor::fromRgbF(lerp(from.redF(), to.redF()), lerp(from.greenF(), to.greenF()),
                            lerp(from.blueF(), to.blueF()), lerp(from.alphaF(), to.alphaF()));
}

// The capsule's fill, rim and label colours for working or resting.
struct Dress {
    QColor fill, rim, label;
};

Dress dressOf(const Theme& theme, bool resting)
{
    const Palette& palette = theme.palette();
    const QColor calm = theme.color(MeterLook::calmTint(palette));
    if (!resting)
        return {theme.color(palette.card), theme.color(palette.border), theme.color(palette.secondary)};
    QColor fill = calm, rim = calm;
    fill.setAlphaF(0.12);
    rim.setAlphaF(0.35);
    return {fill, rim, calm};
}
} // namespace

TirednessMeter::TirednessMeter(const Theme& theme, Session session, int breakMinutes, const InterfaceText& texts,
                               QWidget* parent)
    : ThemedWidget(theme, parent), m_session(std::move(session)), m_breakMinutes(breakMinutes), m_texts(texts),
      m_labelFont(Fonts::ui(12, QFont::Medium)),
      m_percentFont(Fonts::ui(12.5, QFont::DemiBold, Fonts::Design::monospaced)),
      m_leafFont(Fonts::ui(10, QFont::DemiBold))
{
    m_level.animation.setDuration(300);
    m_level.animation.setEasingCurve(Eased::out());
    m_rest.animation.setDuration(250);
    m_rest.animation.setEasingCurve(Eased::inOut());
    for (Move* move : {&m_level, &m_rest}) {
        move->animation.setStartValue(0.0);
        move->animation.setEndValue(1.0);
        connect(&move->animation, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    }
    if (m_session.onChange)
        m_session.onChange(this, [this] { reread(); });
    reread();
}

void TirednessMeter::setAnimated(bool animated)
{
    m_animated = animated;
    if (!animated)
        settle();
}

void TirednessMeter::setGround(std::function<QColor()> colour)
{
    const bool had = drawsWhole();
    m_ground = std::move(colour);
    groundSet(had);
}

void TirednessMeter::settle()
{
    m_level.animation.stop();
    m_rest.animation.stop();
    update();
}

void TirednessMeter::reread()
{
    show(MeterLook::of(m_session.fatigue(), m_session.resting(), m_session.freshness(), m_breakMinutes));
}

void TirednessMeter::show(const MeterLook& look)
{
    QString label = m_texts(look.label);
    QString percent =
        m_texts.lower(Fmt(m_texts.defaults(), m_texts.translations(), m_texts.words()).percent(look.percent));
    QString help = m_texts(look.help);
    QString leafHelp = look.leaf ? m_texts(*look.leaf) : QString();
    // The session also tells of changes the meter does not show (the session's start, a return,
    // being away, a freshness too small for the leaf): a reading the meter shows already repaints
    // nothing.
    if (!m_label.isEmpty() && look == m_look && label == m_label && percent == m_percent && help == m_help
        && leafHelp == m_leafHelp)
        return;
    const bool resized = look.label.written() != m_look.label.written() || look.percent != m_look.percent
                         || look.leaf.has_value() != m_look.leaf.has_value() || m_label.isEmpty();
    if (m_animated && isVisible() && !m_label.isEmpty()) {
        if (look.fill != m_look.fill || look.percent != m_look.percent) {
            // From wherever the bar is drawn now, even halfway through the previous move.
            const qreal width = layout().bar.width();
            const qreal was = Bar::filledLength(m_look.fill, m_look.minimumFill, width);
            m_barFrom = m_barFrom + (was - m_barFrom) * m_level.at();
            m_percentFrom = m_percent;
            m_level.animation.stop();
            m_level.animation.start();
        }
        if (look.resting != m_look.resting) {
            m_restFrom = m_look;
            m_rest.animation.stop();
            m_rest.animation.start();
        }
    }
    m_look = look;
    m_label = std::move(label);
    m_percent = std::move(percent);
    m_help = std::move(help);
    m_leafHelp = std::move(leafHelp);
    if (resized)
        updateGeometry();
    update();
}

TirednessMeter::Layout TirednessMeter::layout() const
{
    const QFontMetricsF labelMetrics(m_labelFont), percentMetrics(m_percentFont), leafMetrics(m_leafFont);
    const qreal height = std::ceil(std::max(labelMetrics.height(), percentMetrics.height()));
    const qreal icon = std::ceil(labelMetrics.height() * 0.85);
    Layout layout;
    qreal x = meterPadX;
    const qreal mid = meterPadY + height / 2;
    const qreal labelWidth = icon + labelIconGap + std::ceil(labelMetrics.horizontalAdvance(m_label));
    layout.label = QRectF(x, meterPadY, labelWidth, height);
    x += labelWidth + gap;
    layout.bar = QRectF(x, mid - barHeight / 2, barWidth, barHeight);
    x += barWidth + gap;
    if (m_look.leaf) {
        const qreal leaf = std::ceil(leafMetrics.height());
        layout.leaf = QRectF(x, mid - leaf / 2, leaf, leaf);
        x += leaf + gap;
    }
    layout.percent = QRectF(x, meterPadY, std::ceil(percentMetrics.horizontalAdvance(m_percent)), height);
    layout.width = layout.percent.right() + meterPadX;
    // A right-to-left language reads the pill from the right: label, bar, percent, all mirrored.
    if (layoutDirection() == Qt::RightToLeft)
        for (QRectF* part : {&layout.label, &layout.bar, &layout.leaf, &layout.percent})
            if (!part->isNull())
                part->moveLeft(layout.width - part->right());
    return layout;
}

QSize TirednessMeter::sizeHint() const
{
    const Layout parts = layout();
    return QSizeF(parts.width, parts.percent.bottom() + meterPadY).toSize();
}

void TirednessMeter::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_ground)
        painter.fillRect(event->rect(), m_ground());
    painter.setRenderHint(QPainter::Antialiasing);
    const Palette& palette = theme().palette();
    const QColor calm = theme().color(MeterLook::calmTint(palette));
    const QColor level = theme().color(MeterLook::tint(m_look.level, palette));
    const QRectF capsule = rect();

    // Resting and working swap their dress over the rest move.
    const qreal rest = m_rest.at();
    const Dress now = dressOf(theme(), m_look.resting);
    const Dress dress = rest < 1 ? [&] {
        const Dress was = dressOf(theme(), m_restFrom.resting);
        return Dress{mixed(was.fill, now.fill, rest), mixed(was.rim, now.rim, rest), mixed(was.label, now.label, rest)};
    }()
                                 : now;
    // The capsule's rounded ends cut each row into several spans, more where the region repainted is
    // in pieces: filled whole, the capsule went to Qt's pool at the frames of the meter's moves.
    bands::paintInBands(painter, capsule, [&] {
        painter.fillPath(ContinuousCorners::capsule(capsule), dress.fill);
        painter.strokePath(ContinuousCorners::insideCapsuleStroke(capsule), QPen(dress.rim, 1));
    }, bands::smoothRows);

    const Layout parts = layout();
    const qreal icon = std::ceil(QFontMetricsF(m_labelFont).height() * 0.85);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRectF iconRect(rtl ? parts.label.right() - icon : parts.label.left(), parts.label.center().y() - icon / 2,
                          icon, icon);
    // The arrow is replaced: the old one shrinks away as the new one grows in.
    auto drawSymbol = [&](const QString& symbol, qreal shown) {
        const qreal scale = 0.6 + 0.4 * shown;
        const QRectF at(iconRect.center() - QPointF(icon, icon) * scale / 2, QSizeF(icon, icon) * scale);
        painter.setOpacity(shown);
        painter.drawImage(at, Icons::render(symbol, iconRect.size(), dress.label, devicePixelRatioF()));
        painter.setOpacity(1);
    };
    if (rest < 1 && m_restFrom.symbol != m_look.symbol)
        drawSymbol(m_restFrom.symbol, 1 - rest);
    drawSymbol(m_look.symbol, rest);
    painter.setFont(m_labelFont);
    painter.setPen(dress.label);
    painter.drawText(rtl ? parts.label.adjusted(0, 0, -(icon + labelIconGap), 0)
                         : parts.label.adjusted(icon + labelIconGap, 0, 0, 0),
                     Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), m_label);

    // The bar: a track, and the level over it with a sliver for any tiredness at all.
    painter.fillPath(ContinuousCorners::capsule(parts.bar), role(&Palette::track));
    const qreal moved = m_level.at();
    const qreal target = Bar::filledLength(m_look.fill, m_look.minimumFill, parts.bar.width());
    const qreal filled = m_barFrom + (target - m_barFrom) * moved;
    if (filled > 0)
        painter.fillPath(ContinuousCorners::capsule(QRectF(rtl ? parts.bar.right() - filled : parts.bar.left(),
                                                           parts.bar.top(), filled, parts.bar.height())),
                         level);

    if (m_look.leaf) {
        painter.drawImage(parts.leaf, Icons::render(QStringLiteral("leaf.fill"), parts.leaf.size(), calm,
                                                    devicePixelRatioF()));
    }
    // The digits roll: the old number rises away as the new one comes up from below.
    painter.setFont(m_percentFont);
    painter.setPen(m_look.percentTinted ? level : role(&Palette::text));
    const qreal rise = parts.percent.height() / 2;
    if (moved < 1 && m_percentFrom != m_percent) {
        painter.setOpacity(1 - moved);
        painter.drawText(parts.percent.translated(0, -rise * moved), Qt::AlignVCenter | Qt::AlignLeft, m_percentFrom);
        painter.setOpacity(moved);
    }
    painter.drawText(parts.percent.translated(0, rise * (1 - moved)), Qt::AlignVCenter | Qt::AlignLeft, m_percent);
    painter.setOpacity(1);
    if (cover().paint)
        cover().paint(painter, event->rect());
}

bool TirednessMeter::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const bool onLeaf = m_look.leaf && layout().leaf.adjusted(-3, -3, 3, 3).contains(help->pos());
        QToolTip::showText(help->globalPos(), ToolTip::plain(onLeaf ? m_leafHelp : m_help), this);
        return true;
    }
    return ThemedWidget::event(event);
}
