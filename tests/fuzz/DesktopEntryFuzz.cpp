// An installed app's desktop file, as outside text: any bytes give an entry without crashing, its
// name taken from a Name key of the [Desktop Entry] group only.
#include "FuzzCheck.h"

#include "platform/DesktopEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = fuzz::bytes(data, size);
    const platform::DesktopEntry entry = platform::DesktopEntry::parse(text, u"tr_TR.UTF-8@latin");
    if (entry.name)
        FUZZ_CHECK(text.contains("[Desktop Entry]") && text.contains("Name"), "a name outside the entry's group");
    for (const QString& category : entry.categories)
        FUZZ_CHECK(!category.isEmpty() && !category.contains(QLatin1Char(';')), "a category that was not split");
    return 0;
}
