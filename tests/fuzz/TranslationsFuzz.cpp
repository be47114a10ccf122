// A language's translation table: any file either gives its table of strings or the empty table,
// quietly. The file is real, so the size check and the read run as in the program.
#include "FuzzCheck.h"

#include "text/Translations.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir folder;
    static const Language language = Language::allCases()[1];
    {
        QFile file(QDir(folder.path()).filePath(language.rawValue() + QStringLiteral(".json")));
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the table");
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size),
                   "cannot write the table");
    }
    const Translations::Table table = Translations::read(folder.path(), language);
    if (size > size_t(Translations::maxFileBytes))
        FUZZ_CHECK(table.isEmpty(), "a table larger than the cap was read");
    if (table.isEmpty())
        return 0;

    // A table only comes from a JSON object whose every value is a string.
    const QJsonDocument doc = QJsonDocument::fromJson(fuzz::bytes(data, size));
    FUZZ_CHECK(doc.isObject() && doc.object().size() == table.size(), "a table from something not a table");
    return 0;
}
