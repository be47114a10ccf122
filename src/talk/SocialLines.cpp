#include "talk/SocialLines.h"

namespace {

QString socialForm(char code, const SocialTalk::Name& name, const QStringList& values, bool english)
{
    if (code >= '0' && code <= '9') {
        const auto index = qsizetype(code - '0');
        return index < values.size() ? values[index] : QString();
    }
    switch (code) {
    case 'p': return english ? name.plain + QStringLiteral("'s") : name.plain;
    case 'g': return name.nin();
    case 'l': return name.le();
    case 'a': return name.i();
    case 'b': return name.den();
    case 'd': return name.dative();
    case 'c': return name.locative();
    case 'e': return name.withDe();
    default: return name.plain;
    }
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
