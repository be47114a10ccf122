#pragma once
#include <QDateTime>
#include <QString>

#include <optional>

class Fmt;
namespace platform {
class Defaults;
}

// What the tray shows beside the logo, kept under "menuBarStyle" as the case name; a missing or
// unknown value reads as compact.
enum class MenuBarStyle { full, compact, whole, icon };

namespace MenuBarStyles {
QString rawValue(MenuBarStyle style);
std::optional<MenuBarStyle> fromRaw(const QString& raw);
MenuBarStyle stored(const platform::Defaults& defaults);

// The text under the logo: "+1k" while the thousand flag is up, else today's count in the style
// (12,345 / 12.3k / 12k / nothing), lower-cased.
QString text(MenuBarStyle style, qint64 count, bool thousand, const Fmt& fmt);
// The tooltip: the app and the full figure whatever the style, "Vantel · 12,345".
QString tooltip(qint64 count, const Fmt& fmt);
}
