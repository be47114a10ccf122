#include "activity/Typing.h"

#include "platform/Random.h"
#include "text/Language.h"
#include "text/Phrase.h"
#include "text/Rendering.h"
#include "text/Words.h"

#include <cmath>

std::optional<int> Typing::wpm(qint64 characters, qint64 millis, qint64 least)
{
    if (characters < least || millis < 1)
        return std::nullopt;
    return int(std::round((double(characters) / 5.0) / (double(millis) / 60000.0)));
}

QString Typing::unit(const platform::Defaults& defaults, Translations& translations, Words& words)
{
    return translated(Phrase("wpm"), Language::interface(defaults), translations, words);
}

QString Typing::text(int wpm, const platform::Defaults& defaults, Translations& translations, Words& words)
{
    return translated(Phrase::of(qint64(wpm), " wpm"), Language::interface(defaults), translations, words);
}

QString Typing::newBest(int wpm, int before, const platform::Defaults& defaults, platform::Random& random,
                        Words& words)
{
    struct Candidate {
        const char* key;
        const char* turkish;
        bool withBefore;
    };
    static constexpr Candidate candidates[] = {
        {"29b15eaef32b33c6", "ecd0234338ab32d4", true},
        {"4439e6128134d2b4", "0c7fabbba635aae3", true},
        {"b559136f8abfb6c7", "5b313fa09edb2734", false},
    };
    const Candidate& c = candidates[random.between(0, 2)];
    QStringList values{QString::number(wpm)};
    if (c.withBefore)
        values.append(QString::number(before));
    return mascotLine(Phrase::keyed(QString::fromLatin1(c.key), values),
                      deckLine(QString::fromLatin1(c.turkish), values, words), defaults, words);
}
