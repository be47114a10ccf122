#pragma once
#include "Version.h"

#include <QString>

// The app's own updates. Releases are installed by the package manager; the app only checks.
namespace Updates {

inline QString current() { return QStringLiteral(VANTEL_VERSION); }
inline void start() {}

} // namespace Updates
