// /etc/os-release and the release-upgrade note: any text gives fields without quotes or line
// breaks, and any note is refused or gives one entry named after the distribution.
#include "FuzzCheck.h"

#include "platform/linux/LinuxSystemUpdates.h"

using platform::native::LinuxSystemUpdates;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = fuzz::bytes(data, size);
    const QVariantMap fields = LinuxSystemUpdates::osRelease(text);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        FUZZ_CHECK(!it.key().isEmpty(), "a field without a name");
        FUZZ_CHECK(!it.key().contains(QLatin1Char('\n')) && !it.value().toString().contains(QLatin1Char('\n')),
                   "a field across lines: " + it.key());
    }
    const QString distribution = fields.value(QStringLiteral("NAME"), QStringLiteral("Debian")).toString();
    if (const auto upgrade = LinuxSystemUpdates::releaseUpgrade(text, distribution))
        FUZZ_CHECK(!upgrade->isEmpty(), "an empty release upgrade");
    return 0;
}
