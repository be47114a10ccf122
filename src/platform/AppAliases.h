#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform {

// The one table from a Linux app's desktop-file id to the identifier the app tables and the
// server's pools know it by, with rows only where it is the very same app: a file manager is not
// Finder and a terminal is not Terminal. An id without a row stays as it is.
QString canonicalAppId(QStringView desktopId);

// The desktop-file Categories that make an app without a row above one of the talk's app kinds,
// by the kind's name ("browser", "code", ...); none for any other name. A file manager is no kind:
// the one kind of that name is a single app.
QStringList kindCategories(QStringView kindName);

// The desktop-file id this program runs under; it is never counted or talked about as an app in front.
inline QString ownAppId() { return QStringLiteral("vantel"); }

} // namespace platform
