#pragma once
#include "activity/SleepWindow.h"
#include "text/Language.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <optional>

namespace platform {
class Clock;
class Defaults;
class Random;
}
class MascotMemory;
class Words;

// The mascot's greeting when the user comes back to the keys: after a night's sleep (`morning`),
// after any absence of five minutes or more (`line`), and the wording of an absence's length. The
// lines are the program's own, in English with Turkish beside them, in the mascot's language.
// Nothing here is kept or recorded: the caller remembers the line it says.
class WelcomeBack {
public:
    // The kinds of absence `line` tells apart.
    enum class Case {
        quick, teaOrLoo, properBreak, lunch, afternoonNap, halfADay, goodMorning, longAbsence, dinner,
        meetingLength,
    };

    // `workdayOnly`: the lines that suit only workdays, left out at the weekend.
    WelcomeBack(const platform::Clock& clock, platform::Random& random, Words& words,
                const platform::Defaults& defaults, const MascotMemory& memory, const QSet<quint64>& workdayOnly);

    // An absence's length to the nearest five minutes: "25 minutes", "1 hour", "2 hours 30 minutes".
    QString length(int minutes) const;
    // The same in a language given.
    static QString length(int minutes, Language language, Words& words);

    // A line for a return after `away` seconds, with every "{n}" made `name`; nothing under five
    // minutes or when no line renders.
    std::optional<QString> line(double away, const QDateTime& back, const QString& name) const;

    // A good-morning line when the absence was a night's sleep of at least 3.5 hours, worded from the
    // night and how it differs from the learned rhythm; nothing otherwise.
    std::optional<QString> morning(double away, const QDateTime& back, const std::optional<SleepWindow>& window) const;

    // Which kind of absence it was; nothing under five minutes.
    std::optional<Case> caseOf(double away, const QDateTime& back) const;
    // The lines `line` draws from, in the mascot's language.
    QStringList lines(double away, const QDateTime& back) const;

    // The lines `morning` draws from: those about this night's particulars, and the plain ones.
    // Nothing when the absence was no night's sleep.
    struct MorningLines {
        QStringList special;
        QStringList plain;
    };
    std::optional<MorningLines> morningLines(double away, const QDateTime& back,
                                             const std::optional<SleepWindow>& window) const;

private:
    QStringList caseLines(Case kind, int minutes, int hours) const;
    QString hoursText(int hours) const;

    const platform::Clock& m_clock;
    platform::Random& m_random;
    Words& m_words;
    const platform::Defaults& m_defaults;
    const MascotMemory& m_memory;
    const QSet<quint64>& m_workdayOnly;
};
