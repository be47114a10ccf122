#include "platform/linux/AppInFront.h"

#include <QGuiApplication>

namespace platform::native {

bool appInFront()
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive || QGuiApplication::focusWindow() != nullptr;
}

} // namespace platform::native
