// An autostart entry: any text is read as on or off, and an entry written for any program reads
// as on.
#include "FuzzCheck.h"

#include "platform/linux/AutostartLoginItem.h"

using platform::native::AutostartLoginItem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = fuzz::bytes(data, size);
    if (!AutostartLoginItem::enabledIn(text))
        FUZZ_CHECK(text.contains("Hidden=true") || text.contains("X-GNOME-Autostart-enabled=false"),
                   "an entry off without saying so");
    // The input as a program's path.
    const QString program = QString::fromUtf8(text.left(256));
    FUZZ_CHECK(AutostartLoginItem::enabledIn(AutostartLoginItem::entryFor(program).toUtf8())
                   || program.contains(QLatin1Char('\n')) || program.contains(QLatin1Char('\r')),
               "the entry written for a program reads as off");
    return 0;
}
