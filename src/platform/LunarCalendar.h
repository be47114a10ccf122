#pragma once
#include <QDate>

#include <optional>

namespace platform {

// The Chinese lunar calendar in the current time zone, for the festivals that follow the moon.
// Any thread may ask.
class LunarCalendar {
public:
    struct Date {
        int month = 1;  // 1 to 12
        int day = 1;    // 1 to 30
        bool leap = false;
        bool operator==(const Date&) const = default;
    };

    virtual ~LunarCalendar() = default;
    // The lunar month, day and leap-month flag of a local calendar day; nothing when the calendar
    // cannot tell.
    virtual std::optional<Date> at(QDate day) const = 0;
};

} // namespace platform
