// The mascot's stored memory: any stored text reads part by part, and what it keeps writes and
// reads back the same.
#include "FuzzCheck.h"

#include "mascot/MascotMemory.h"

#include <QJsonDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(fuzz::bytes(data, size));
    if (!document.isObject())
        return 0;
    const MascotMemory::Stored stored = MascotMemory::decode(document.object());
    FUZZ_CHECK(stored.said.size() <= MascotMemory::saidKept, "more lines kept than the memory keeps");
    FUZZ_CHECK(stored.said.size() == QSet<QString>(stored.said.cbegin(), stored.said.cend()).size(),
               "a said line kept twice");
    const QJsonObject written = MascotMemory::encode(stored);
    QStringList problems;
    const MascotMemory::Stored again = MascotMemory::decode(written, &problems);
    FUZZ_CHECK(problems.isEmpty(), "the written memory does not read back whole: " + problems.value(0));
    FUZZ_CHECK(MascotMemory::encode(again) == written,
               QStringLiteral("the memory read back writes differently:\n")
                   + QString::fromUtf8(QJsonDocument(written).toJson(QJsonDocument::Compact)));
    return 0;
}
