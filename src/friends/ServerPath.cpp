#include "friends/ServerPath.h"

#include <QByteArray>
#include <QUrl>

namespace serverpath {

std::optional<QString> with(QStringView before, const QString& id, QStringView after)
{
    if (id.isEmpty() || id == QLatin1StringView(".") || id == QLatin1StringView(".."))
        return std::nullopt;
    const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(id));
    return before.toString() + segment + after.toString();
}

} // namespace serverpath
