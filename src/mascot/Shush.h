#pragma once
#include "text/Lines.h"
#include "text/Phrase.h"

#include <QList>
#include <QString>

#include <optional>

class MascotMemory;
class Words;
namespace platform {
class Clock;
class Defaults;
class Random;
}

// What belongs to shushing the mascot: the silence menu, the muffled noises it makes when poked
// while shushed, its sulky lines, the line it says when a mute ends (by how long it was) and a
// picker of lines it has not said lately. Lines come out in the mascot's language; a table that
// has no line in it gives "", which is never said.
class Shush {
public:
    struct Services {
        const platform::Clock& clock;
        platform::Random& random;
        Words& words;
        const platform::Defaults& defaults;  // the mascot's language
        MascotMemory& memory;                // the lines said lately
        const Lines::WorkdayOnly& workdayOnly;
    };

    // An entry of the silence menu: its title, an interface text, and the minutes of the mute;
    // none for the rest of the day.
    struct Choice {
        Phrase title;
        std::optional<int> minutes;
    };
    static const QList<Choice>& choices();

    explicit Shush(const Services& services) : s(services) {}

    QString muffled() const;
    QString sulky() const;
    // The line for a mute of `minutes` that ended, from the table of its level (0 under 20
    // minutes, 1 under 90, 2 under 180, any other the longest), with the length put in where a
    // line takes it.
    QString unmuted(int minutes, int level) const;
    // A line of the source not said lately (any line when all were), recorded as said, with every
    // "{n}" made `name`; nothing when the source has no line.
    std::optional<QString> fresh(const Lines& lines, const QString& name) const;

    // A mute's length as the mascot says it, in its language: under an hour the minutes (at least
    // 1), then "an hour" up to two, then whole hours.
    QString duration(int minutes) const;

    static Lines muffledLines(Words& words);
    static Lines sulkyLines(Words& words);
    static Lines unmutedLines(int level, const QString& duration, const QString& turkishDuration, Words& words);

private:
    QString pick(const Lines& lines) const;

    Services s;
};
