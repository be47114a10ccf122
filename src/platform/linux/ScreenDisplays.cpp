#include "platform/linux/ScreenDisplays.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform::native {

int ScreenDisplays::count() const
{
    return int(QGuiApplication::screens().size());
}

} // namespace platform::native
