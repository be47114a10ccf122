#pragma once
#include "platform/LunarCalendar.h"

#include <QHash>

namespace platform::fake {

// Lunar dates the test sets by Gregorian day; any other day the calendar cannot tell.
class FakeLunarCalendar final : public LunarCalendar {
public:
    QHash<QDate, Date> days;
    mutable int asked = 0;

    std::optional<Date> at(QDate day) const override
    {
        ++asked;
        const auto it = days.constFind(day);
        return it == days.constEnd() ? std::nullopt : std::optional<Date>(*it);
    }
};

} // namespace platform::fake
