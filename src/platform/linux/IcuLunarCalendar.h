#pragma once
#include "platform/LunarCalendar.h"

#include <memory>
#include <mutex>

#include <unicode/calendar.h>

namespace platform::native {

// ICU's "zh@calendar=chinese" calendar in the process's time zone, made when a day is first asked
// for (not as the program starts: it reads ICU's time zone and calendar data) and reused; a call
// holds a lock only while it sets and reads the one calendar.
class IcuLunarCalendar final : public LunarCalendar {
public:
    IcuLunarCalendar();
    ~IcuLunarCalendar() override;

    std::optional<Date> at(QDate day) const override;

private:
    mutable std::mutex m_lock;
    mutable bool m_made = false;
    mutable std::unique_ptr<icu::Calendar> m_calendar;  // none when ICU could not make it
};

} // namespace platform::native
