#pragma once
#include "ui/Fonts.h"

namespace Fonts {

// The family of a design, registered from the resources the first time it is asked for (any
// thread): a start in the tray reads only the figures' font, not all fifteen files. Fonts::ui
// goes through here, and so does whatever names a family directly, so that it is there when drawn.
const QString& family(Design design);

} // namespace Fonts
