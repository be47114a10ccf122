#include "talk/SocialLines.h"

#include "talk/WordPools.h"

namespace {

QString socialForm(char code, const SocialTalk::Name& name, const QStringList& values, bool english)
{
    if (code >= '0' && code <= '9') {
        const auto index = qsizetype(code - '0');
        return index < values.size() ? values[index] : QString();
    }
    if (code == 'e')
        return name.withDe();
    if (code == 'p' && !english)
        return name.plain;
    return WordPools::form(code, name, QString());
}

} // namespace

namespace SocialLines {

void add(SocialTalk::Gathered& gathered, std::span<const Line> lines, const SocialTalk::Name& name,
         const QStringList& values, const QString& builtTurkish)
{
    for (const Line& line : lines) {
        QStringList said, texts, turkish;
        for (const char* code = line.values; *code; ++code) {
            said.append(socialForm(*code, name, values, false));
            texts.append(socialForm(*code, name, values, true));
        }
        const Phrase phrase = Phrase::keyed(QLatin1StringView(line.key), std::move(said), std::move(texts));
        if (!line.turkish) {
            gathered.withTurkish(phrase, builtTurkish);
            continue;
        }
        for (const char* code = line.turkishValues; *code; ++code)
            turkish.append(socialForm(*code, name, values, false));
        gathered(phrase, QLatin1StringView(line.turkish), turkish);
    }
}

void open(SocialTalk::Gathered& gathered, SocialTalk::Family family, const QString& key, std::span<const Line> lines,
          const SocialTalk::Name& name, const QStringList& values, const QString& builtTurkish)
{
    gathered.open(family, key, 1.0);
    add(gathered, lines, name, values, builtTurkish);
}

} // namespace SocialLines
