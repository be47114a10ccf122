#include "ThemeFixture.h"

#include <QCoreApplication>
#include <QMouseEvent>

void sendMouse(QWidget& widget, QEvent::Type type, QPointF local, bool held)
{
    QMouseEvent event(type, local, widget.mapToGlobal(local), Qt::LeftButton,
                      held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}
