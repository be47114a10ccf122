#include "mascot/Portraits.h"

#include <QDir>

namespace Portraits {

bool render(const QString& folder)
{
    // The characters' drawings join here once the mascot can be drawn; the folder is ready for them.
    return QDir().mkpath(folder);
}

} // namespace Portraits
