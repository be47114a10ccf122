#pragma once
#include <QString>
#include <QStringView>

#include <optional>

// A request path with a server-issued id in it ("/v1/friends/" id "/accept"). The id becomes one
// path segment: every byte but the unreserved letters, digits and "-._~" is percent-encoded, so
// no "/", "?", "#" or "%" in it can change what the request addresses. An id that is empty, "."
// or ".." names no segment of its own and gives no path: nothing is to be sent.
namespace serverpath {

std::optional<QString> with(QStringView before, const QString& id, QStringView after = {});

} // namespace serverpath
