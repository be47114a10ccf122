#pragma once
#include "activity/DayPoint.h"
#include "activity/DayRecord.h"
#include "text/Phrase.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class Fmt;

// What the typing card shows for the store as it is: today's speed against the usual one, the four
// figures, the hourly and daily bars and the note. The card widget lays this out.
struct TypingCardLook {
    static inline const QString absent = QStringLiteral("—");

    struct Fastest {
        int wpm = 0;
        QDateTime date;
    };

    std::optional<int> today;
    // The line under the speed: the change against the usual speed, or the empty day's prompt.
    enum class Under { change, prompt, none };
    Under under = Under::none;
    QString change;      // Fmt.delta of today against usual
    bool faster = true;  // green, else red
    int usual = 0;
    Phrase versus{""};   // "vs your usual {0}"

    QString fastestToday, fastestEver, usually, rightFirstTime;
    std::array<qint64, 24> hourly{};
    QList<qint64> daily;
    QList<Phrase> note;

    // `speedText` writes "<n> wpm" in the interface language.
    static TypingCardLook of(const DayRecord& today, std::optional<int> usual, std::optional<Fastest> fastest,
                             const QList<DayPoint>& lastDays, int thisYear, const Fmt& fmt,
                             const std::function<QString(int)>& speedText);
};
