// The mascot's stored feelings: any stored text is refused or gives feelings in range, a tap count
// no tap can overflow, and a record that writes and reads back equal.
#include "FuzzCheck.h"

#include "mascot/MascotFeelings.h"

#include <QJsonDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(fuzz::bytes(data, size));
    if (!document.isObject())
        return 0;
    const auto saved = MascotFeelings::decode(document.object());
    if (!saved)
        return 0;
    FUZZ_CHECK(saved->hurt >= 0 && saved->hurt <= 1, "hurt out of range");
    FUZZ_CHECK(saved->warmth >= 0 && saved->warmth <= 1, "warmth out of range");
    FUZZ_CHECK(saved->steps >= 0 && saved->steps <= MascotFeelings::mostSteps, "a tap count out of range");
    const QJsonObject written = MascotFeelings::encode(*saved);
    const auto again = MascotFeelings::decode(written);
    FUZZ_CHECK(again, "the written feelings do not read back");
    FUZZ_CHECK(MascotFeelings::encode(*again) == written,
               QStringLiteral("the feelings read back write differently:\n")
                   + QString::fromUtf8(QJsonDocument(written).toJson(QJsonDocument::Compact)));
    return 0;
}
