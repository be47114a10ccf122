#pragma once
#include "talk/Talk.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

class KeyHistory;

// The calendar facts the occasion lines are judged by, worked out once per call in the time zone
// the moment carries. A fact the calendar cannot give takes its default.
struct Talk::Calendar {
    int month = 1;
    int day = 1;
    int hour = 12;
    int minute = 0;
    int weekday = 2;                           // 1 Sunday ... 7 Saturday
    std::optional<int> dayOfYear;              // 1 for 1 January
    int daysInMonth = 30;
    QString region;                            // "US", "GB", "TR"; empty for none
    double moonPhase = 0;                      // 0 new moon, 0.5 full moon
    std::optional<qint64> clockChangeIn;       // seconds to the next change of daylight time
    std::optional<qint64> sinceFirst;          // whole calendar days since the first recorded day

    static Calendar at(const KeyHistory& history, const QDateTime& now, const QString& region);

    // The moon's age in its synodic month as a share of it, in [0, 1).
    static double moonPhaseAt(const QDateTime& at);
    // Seconds from now to the next transition of the moment's time zone that starts or ends daylight
    // time; nothing for a zone without daylight time.
    static std::optional<qint64> nextClockChange(const QDateTime& now);
    // The locale's territory as an ISO code; empty for the C locale and a locale without one.
    static QString regionOf(const QLocale& locale);
    static QString localRegion();  // of the system locale
};
