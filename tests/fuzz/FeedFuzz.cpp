// The release feed's body and the version comparison over what it announces: any body is refused
// or gives a version the comparison orders consistently against others.
#include "FuzzCheck.h"

#include "mascot/MascotNews.h"
#include "platform/linux/FeedAppUpdates.h"
#include "watchers/Updates.h"

namespace {

int sign(int n)
{
    return (n > 0) - (n < 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = fuzz::bytes(data, size);
    const auto release = platform::native::FeedAppUpdates::parse(body);
    // The body's text as a version too, so the comparison meets every shape of text.
    const QString raw = QString::fromUtf8(body.left(64));
    QStringList versions{raw};
    if (release)
        versions << release->version;
    for (const QString& version : versions) {
        for (const QString& other : {QStringLiteral("1.0"), QStringLiteral("2.10"), QStringLiteral("0"), raw}) {
            if (Updates::isVersion(version) && Updates::isVersion(other))
                FUZZ_CHECK(sign(Updates::compare(version, other)) == -sign(Updates::compare(other, version)),
                           "the update comparison is not antisymmetric: " + version + " " + other);
            FUZZ_CHECK(sign(MascotNews::compareVersions(version, other))
                           == -sign(MascotNews::compareVersions(other, version)),
                       "the news comparison is not antisymmetric: " + version + " " + other);
        }
        if (Updates::isVersion(version))
            FUZZ_CHECK(Updates::compare(version, version) == 0, "a version differs from itself");
        FUZZ_CHECK(MascotNews::compareVersions(version, version) == 0, "a version differs from itself");
    }
    return 0;
}
