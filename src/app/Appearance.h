#pragma once
#include "ui/Settings.h"

#include <QPalette>

namespace Appearance {

// The application-wide palette for a mode: the style's own for system, else a light or dark one.
QPalette palette(AppearanceMode mode);
void apply(AppearanceMode mode);

} // namespace Appearance
