#include "ui/MenuBarStyle.h"

#include "platform/DefaultsKey.h"
#include "text/Fmt.h"
#include "text/InterfaceText.h"

#include <array>

namespace MenuBarStyles {

namespace {
constexpr std::array<std::pair<MenuBarStyle, const char*>, 4> names{{
    {MenuBarStyle::full, "full"},
    {MenuBarStyle::compact, "compact"},
    {MenuBarStyle::whole, "whole"},
    {MenuBarStyle::icon, "icon"},
}};
}

QString rawValue(MenuBarStyle style)
{
    for (const auto& [each, name] : names)
        if (each == style)
            return QLatin1String(name);
    return QStringLiteral("compact");
}

std::optional<MenuBarStyle> fromRaw(const QString& raw)
{
    for (const auto& [each, name] : names)
        if (raw == QLatin1String(name))
            return each;
    return std::nullopt;
}

MenuBarStyle stored(const platform::Defaults& defaults)
{
    return fromRaw(defaults.get(platform::keys::menuBarStyle)).value_or(MenuBarStyle::compact);
}

QString text(MenuBarStyle style, qint64 count, bool thousand, const Fmt& fmt)
{
    QString shown;
    if (thousand)
        shown = QStringLiteral("+1K");
    else if (style == MenuBarStyle::full)
        shown = fmt.integer(count);
    else if (style == MenuBarStyle::compact)
        shown = count < 1000 ? QString::number(count) : fmt.compact(count);
    else if (style == MenuBarStyle::whole)
        shown = count < 1000 ? QString::number(count) : fmt.whole(count);
    // The item's title has its own lower-case look, the number's suffix lowered too.
    return InterfaceText::lowerAll(shown, fmt.language());
}

QString tooltip(qint64 count, const Fmt& fmt)
{
    return QStringLiteral("Vantel · ") + fmt.integer(count);
}

} // namespace MenuBarStyles
