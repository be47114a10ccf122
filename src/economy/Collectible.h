#pragma once
#include <QByteArray>

namespace Collectible {

// The whole catalogue of collectibles as one JSON document (pretty-printed, keys sorted).
QByteArray catalog();

} // namespace Collectible
