#include "ThemeFixture.h"

#include "economy/Inventory.h"

#include <QCoreApplication>
#include <QMouseEvent>

ThemeWorld::ThemeWorld() : wallet(std::make_unique<Inventory>()), inventory(*wallet)
{
    Fonts::registerAll();
}

ThemeWorld::~ThemeWorld() = default;

void sendMouse(QWidget& widget, QEvent::Type type, QPointF local, bool held)
{
    QMouseEvent event(type, local, widget.mapToGlobal(local), Qt::LeftButton,
                      held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}
