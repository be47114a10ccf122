#include "dashboard/TirednessMeter.h"

#include "app/AppModel.h"
#include "text/Fmt.h"
#include "ui/Bar.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/InterfaceText.h"
#include "ui/ToolTip.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {
constexpr qreal gap = 8, meterPadX = 11, meterPadY = 6, barWidth = 46, barHeight = 5, labelIconGap = 4;
}

TirednessMeter::TirednessMeter(const Theme& theme, AppModel& model, int breakMinutes, const InterfaceText& texts,
                               QWidget* parent)
    : ThemedWidget(theme, parent), m_model(model), m_breakMinutes(breakMinutes), m_texts(texts),
      m_labelFont(Fonts::ui(12, QFont::Medium)),
      m_percentFont(Fonts::ui(12.5, QFont::DemiBold, Fonts::Design::monospaced)),
      m_leafFont(Fonts::ui(10, QFont::DemiBold))
{
    connect(&model, &AppModel::changed, this, &TirednessMeter::reread);
    reread();
}

void TirednessMeter::reread()
{
    show(MeterLook::of(m_model.fatigue(), m_model.isResting(), m_model.freshness(), m_breakMinutes));
}

void TirednessMeter::show(const MeterLook& look)
{
    const bool resized = look.label.written() != m_look.label.written() || look.percent != m_look.percent
                         || look.leaf.has_value() != m_look.leaf.has_value() || m_label.isEmpty();
    m_look = look;
    m_label = m_texts(look.label);
    m_percent = m_texts.lower(Fmt(m_texts.defaults(), m_texts.translations(), m_texts.words()).percent(look.percent));
    m_help = m_texts(look.help);
    m_leafHelp = look.leaf ? m_texts(*look.leaf) : QString();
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
    return layout;
}

QSize TirednessMeter::sizeHint() const
{
    const Layout parts = layout();
    return QSizeF(parts.percent.right() + meterPadX, parts.percent.bottom() + meterPadY).toSize();
}

void TirednessMeter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Palette& palette = theme().palette();
    const QColor calm = theme().color(MeterLook::calmTint(palette));
    const QColor level = theme().color(MeterLook::tint(m_look.level, palette));
    const QRectF capsule = rect();

    QColor fill = m_look.resting ? calm : role(&Palette::card);
    if (m_look.resting)
        fill.setAlphaF(0.12);
    painter.fillPath(ContinuousCorners::capsule(capsule), fill);
    QColor rim = m_look.resting ? calm : role(&Palette::border);
    if (m_look.resting)
        rim.setAlphaF(0.35);
    painter.strokePath(ContinuousCorners::insideCapsuleStroke(capsule), QPen(rim, 1));

    const Layout parts = layout();
    const QColor labelColor = m_look.resting ? calm : role(&Palette::secondary);
    const qreal icon = std::ceil(QFontMetricsF(m_labelFont).height() * 0.85);
    const QRectF iconRect(parts.label.left(), parts.label.center().y() - icon / 2, icon, icon);
    painter.drawImage(iconRect, Icons::render(m_look.symbol, iconRect.size(), labelColor, devicePixelRatioF()));
    painter.setFont(m_labelFont);
    painter.setPen(labelColor);
    painter.drawText(parts.label.adjusted(icon + labelIconGap, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, m_label);

    // The bar: a track, and the level over it with a sliver for any tiredness at all.
    painter.fillPath(ContinuousCorners::capsule(parts.bar), role(&Palette::track));
    const qreal filled = Bar::filledLength(m_look.fill, m_look.minimumFill, parts.bar.width());
    if (filled > 0)
        painter.fillPath(ContinuousCorners::capsule(QRectF(parts.bar.topLeft(), QSizeF(filled, parts.bar.height()))),
                         level);

    if (m_look.leaf) {
        painter.drawImage(parts.leaf, Icons::render(QStringLiteral("leaf.fill"), parts.leaf.size(), calm,
                                                    devicePixelRatioF()));
    }
    painter.setFont(m_percentFont);
    painter.setPen(m_look.percentTinted ? level : role(&Palette::text));
    painter.drawText(parts.percent, Qt::AlignVCenter | Qt::AlignLeft, m_percent);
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
