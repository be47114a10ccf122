#pragma once
#include <QString>

namespace Portraits {

// Renders a PNG portrait of every mascot character into the folder (made when missing).
// Returns false when the folder cannot be made.
bool render(const QString& folder);

} // namespace Portraits
