#include "app/Launch.h"

#include "platform/LoginItem.h"

#include <QFile>

namespace Launch {

Command parse(const QStringList& arguments)
{
    const QStringList args = arguments.mid(1);
    if (args.contains(QLatin1String("--catalog")))
        return {Mode::catalog, {}};
    const qsizetype at = args.indexOf(QLatin1String("--portraits"));
    if (at >= 0 && at + 1 < args.size())
        return {Mode::portraits, args.at(at + 1)};
    return {};
}

namespace {

// The argument right after the first `flag`, the program's name not counted.
std::optional<QString> after(const QStringList& arguments, QLatin1String flag)
{
    const qsizetype at = arguments.indexOf(flag, 1);
    if (at < 0 || at + 1 >= arguments.size())
        return std::nullopt;
    return arguments.at(at + 1);
}

} // namespace

std::optional<QString> friendPrefix(const QStringList& arguments)
{
    return after(arguments, QLatin1String("--friend"));
}

std::optional<QString> sendWord(const QStringList& arguments)
{
    return after(arguments, QLatin1String("--send"));
}

bool atLogin(const QStringList& arguments, std::optional<double> uptimeSeconds)
{
    if (arguments.mid(1).contains(QLatin1String(platform::LoginItem::loginArgument)))
        return true;
    return uptimeSeconds && *uptimeSeconds < 120.0;
}

std::optional<double> systemUptime()
{
    QFile file(QStringLiteral("/proc/uptime"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const double seconds = file.readLine().split(' ').value(0).toDouble(&ok);
    return ok ? std::optional(seconds) : std::nullopt;
}

} // namespace Launch
