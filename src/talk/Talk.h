#pragma once
#include "text/Language.h"

#include <QString>

class Words;

// The talk engine: picks and words the mascot's chat lines.
class Talk {
public:
    // A duration as the mascot says it: under an hour "{0} minutes" (every count below 60 takes the
    // plural), else the nearest whole hour, a half going up: "an hour" or "{0} hours"; in Turkish the
    // number and " dakika" or " saat". Plain digits in every language; the English text whenever
    // the language gives nothing.
    static QString spoken(int minutes, Language language, Words& words);
};
