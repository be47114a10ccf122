// Filling a template: the input is the template, then the values, each after a zero byte. Any
// template and values give a text in one pass; inserted values are never scanned again.
#include "FuzzCheck.h"

#include "text/Translations.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> parts = fuzz::bytes(data, size).split('\0');
    const QString templ = QString::fromUtf8(parts.first());
    QStringList values;
    for (qsizetype i = 1; i < parts.size(); ++i)
        values.append(QString::fromUtf8(parts[i]));

    const QString filled = Translations::fill(templ, values);
    if (values.isEmpty() || !templ.contains(u'{'))
        FUZZ_CHECK(filled == templ, "a template without placeholders changed");

    // Each placeholder ("{", an index, "}") gives way to one value, and nothing else is added.
    qsizetype longest = 0;
    for (const QString& value : values)
        longest = std::max(longest, value.size());
    FUZZ_CHECK(filled.size() <= templ.size() + templ.count(u'{') * longest,
               "the filled text is longer than its template and values allow");
    return 0;
}
