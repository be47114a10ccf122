#include "economy-screen/WatchPill.h"

#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/MotionViews.h"
#include "ui/Theme.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {
QFont watchFont()
{
    return Fonts::ui(11, QFont::DemiBold);
}
} // namespace

WatchPill::WatchPill(const CardServices& services, QWidget* parent)
    : QAbstractButton(parent), s(services), m_press(Chime::tap, services.sound), m_sink(new PressMotion(this))
{
    setObjectName(QStringLiteral("watch"));
    setText(s.texts.rendered(Phrase("Watch it on your screen")));
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::pressed, this, [this] { m_press.pressedChanged(true); });
    connect(this, &QAbstractButton::released, this, [this] { m_press.pressedChanged(false); });
    setFixedSize(sizeHint());
}

QSize WatchPill::sizeHint() const
{
    const QFontMetricsF metrics(watchFont());
    return {int(std::ceil(9 + 11 + 5 + metrics.horizontalAdvance(text()) + 9)), int(std::ceil(5 + metrics.height() + 5))};
}

void WatchPill::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Theme& t = s.theme;
    const QRectF box = rect();
    m_sink->apply(painter, box);
    painter.fillPath(ContinuousCorners::capsule(box), t.color(t.palette().card));
    painter.strokePath(ContinuousCorners::insideCapsuleStroke(box), QPen(t.color(t.palette().border), 1));
    const QColor ink = t.color(isEnabled() ? t.palette().text : t.palette().tertiary);
    const QFont font = watchFont();
    const QFontMetricsF metrics(font);
    const qreal y = box.center().y();
    const QRectF symbol(9, y - 5.5, 11, 11);
    painter.drawImage(symbol, Icons::render(QStringLiteral("play.fill"), symbol.size(), ink, devicePixelRatioF()));
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QPointF(9 + 11 + 5, y + (metrics.ascent() - metrics.descent()) / 2), text());
}

bool WatchPill::hitButton(const QPoint& pos) const
{
    return ContinuousCorners::capsule(QRectF(rect())).contains(pos);
}

void WatchPill::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}
