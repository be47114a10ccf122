#include "platform/linux/IcuLunarCalendar.h"

#include <QDateTime>
#include <QTimeZone>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace platform::native {

IcuLunarCalendar::IcuLunarCalendar()
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> made(
        icu::Calendar::createInstance(icu::TimeZone::createDefault(), icu::Locale("zh@calendar=chinese"), status));
    if (U_SUCCESS(status) && made)
        m_calendar = std::move(made);
    else
        qWarning("Vantel: could not make the lunar calendar: %s", u_errorName(status));
}

IcuLunarCalendar::~IcuLunarCalendar() = default;

std::optional<LunarCalendar::Date> IcuLunarCalendar::at(QDate day) const
{
    if (!m_calendar || !day.isValid())
        return std::nullopt;
    // Noon of the local day: the day's lunar date, clear of the hours a clock change moves.
    const QDateTime noon(day, QTime(12, 0), QTimeZone::systemTimeZone());
    if (!noon.isValid())
        return std::nullopt;
    const std::lock_guard hold(m_lock);
    UErrorCode status = U_ZERO_ERROR;
    m_calendar->setTime(UDate(noon.toMSecsSinceEpoch()), status);
    const int month = m_calendar->get(UCAL_MONTH, status) + 1;
    const int date = m_calendar->get(UCAL_DATE, status);
    const bool leap = m_calendar->get(UCAL_IS_LEAP_MONTH, status) != 0;
    if (U_FAILURE(status))
        return std::nullopt;
    return Date{month, date, leap};
}

} // namespace platform::native
