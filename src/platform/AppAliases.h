#pragma once
#include <QString>
#include <QStringView>

namespace platform {

// The one table from a Linux app's desktop-file id to the identifier the app tables and the
// server's pools know it by, with rows only where it is the very same app: a file manager is not
// Finder and a terminal is not Terminal. An id without a row stays as it is.
QString canonicalAppId(QStringView desktopId);

// The desktop-file id this program runs under; it is never counted or talked about as an app in front.
inline QString ownAppId() { return QStringLiteral("vantel"); }

} // namespace platform
