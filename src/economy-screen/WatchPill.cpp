#include "economy-screen/WatchPill.h"

#include "ui/ContinuousCorners.h"
#include "ui/KitButton.h"
#include "ui/KitStyle.h"
#include "ui/MotionViews.h"

WatchPill::WatchPill(const CardServices& services, QWidget* parent)
    : QPushButton(parent), m_press(Chime::tap, services.sound), m_sink(new PressMotion(this))
{
    KitStyle::dress(this, services.theme, KitStyle::Kind::smallPill);
    KitStyle::setSymbol(this, QStringLiteral("play.fill"));
    setObjectName(QStringLiteral("watch"));
    setText(services.texts.rendered(Phrase("Watch it on your screen")));
    setCursor(Qt::PointingHandCursor);
    kitButton(this, m_press);
    setFixedSize(sizeHint());
}

QSize WatchPill::sizeHint() const
{
    return KitStyle::smallPillSize(text());
}

bool WatchPill::hitButton(const QPoint& pos) const
{
    return ContinuousCorners::capsule(QRectF(rect())).contains(pos);
}
