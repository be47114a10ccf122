#include "text/Icu.h"

#include <unicode/locid.h>

namespace icu_bridge {
QString lower(QStringView text, const char* locale)
{
    icu::UnicodeString value = toIcu(text);
    value.toLower(icu::Locale(locale));
    return fromIcu(value);
}
} // namespace icu_bridge
