// The typed defaults file: any text either is refused or gives values that write and read back
// equal, in the file's own indented form.
#include "FuzzCheck.h"

#include "platform/linux/FileDefaults.h"

#include <QJsonDocument>

using platform::native::FileDefaults;

namespace {

// The steps of loading the file, without the file.
std::optional<QVariantMap> load(const QByteArray& text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return FileDefaults::decode(doc.object());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<QVariantMap> values = load(fuzz::bytes(data, size));
    if (!values)
        return 0;
    for (auto it = values->cbegin(); it != values->cend(); ++it)
        FUZZ_CHECK(platform::Defaults::typeOf(it.value()), "a value of no stored type was read: " + it.key());

    const QByteArray written = QJsonDocument(FileDefaults::encode(*values)).toJson(QJsonDocument::Indented);
    const std::optional<QVariantMap> again = load(written);
    FUZZ_CHECK(again, "the written defaults do not read back");
    FUZZ_CHECK(*again == *values, QStringLiteral("the defaults read back differ from those written:\n")
                                      + QString::fromUtf8(written));
    return 0;
}
