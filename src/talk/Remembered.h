#pragma once
#include "activity/SleepWindow.h"
#include "catalog/Collectible.h"
#include "talk/Talk.h"

#include <QDateTime>

#include <functional>
#include <optional>

class MascotMemory;

// What the remembered lines read: the store's days, the mascot's memory of events, today's calls,
// the learned sleep window and the catalogue.
struct Talk::Recall {
    const KeyHistory& history;
    const MascotMemory& memory;
    QDateTime now;                            // local time; only its hour is read
    qsizetype callsToday = 0;                 // the calls in today's sound log
    std::optional<SleepWindow> window;        // for the bedtime test
    QList<Collectible> catalogue;
    // A collectible's title in the mascot's language; an English title when not given.
    std::function<QString(const Collectible&)> title;
};
