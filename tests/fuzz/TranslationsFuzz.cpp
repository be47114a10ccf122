// A language's translation table: any file's contents either give its table of strings or the
// empty table, quietly. The contents are parsed in memory: writing and opening a real file for
// every input cost the run nine tenths of its time and tested the file system, not the parser.
// The file around it (missing, too large, grown while read) is covered by the text tests.
#include "FuzzCheck.h"

#include "text/Translations.h"

#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    const Translations::Table table = Translations::parse(bytes);
    if (size > size_t(Translations::maxFileBytes))
        FUZZ_CHECK(table.isEmpty(), "a table larger than the cap was read");
    if (table.isEmpty())
        return 0;

    // A table only comes from a JSON object whose every value is a string, each kept as it stood.
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    FUZZ_CHECK(object.size() == table.size(), "a table from something not a table");
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        FUZZ_CHECK(it.value().isString() && table.value(it.key()) == it.value().toString(),
                   "a table entry differs from the file's");
    return 0;
}
