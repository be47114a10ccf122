#include "talk/Talk.h"

#include "text/Phrase.h"
#include "text/Rendering.h"

#include <cmath>

QString Talk::spoken(int minutes, Language language, Words& words)
{
    Phrase phrase("an hour");
    QString turkish;
    if (minutes < 60) {
        phrase = Phrase::of(minutes, " minutes");
        turkish = QString::number(minutes) + QStringLiteral(" dakika");
    } else {
        const int hours = int(std::lround(minutes / 60.0));
        if (hours != 1)
            phrase = Phrase::of(hours, " hours");
        turkish = QString::number(hours) + QStringLiteral(" saat");
    }
    if (auto said = mascotLineIn(phrase, turkish, language, words))
        return *std::move(said);
    return phrase.text(words);
}
