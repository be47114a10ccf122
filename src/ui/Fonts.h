#pragma once
#include <QStringList>

namespace Fonts {

// Registers the interface fonts shipped in the resources, so that "IBM Plex Sans" and
// "IBM Plex Mono" can be asked for by name. Returns the families that were registered.
QStringList registerAll();

} // namespace Fonts
