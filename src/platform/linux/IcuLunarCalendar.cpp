#include "platform/linux/IcuLunarCalendar.h"

#include <QDateTime>
#include <QTimeZone>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <array>
#include <cmath>
#include <numbers>

namespace platform::native {

namespace {

// ICU's own reckoning of the new moon can miss by enough minutes to put a month's first day on the
// wrong side of midnight in China (the new year of 2027 and of 2030, for two), so the day within the
// month comes from the new moons worked out here (Meeus, Astronomical Algorithms, chapter 49, good
// to seconds) and ICU names the month.

constexpr double synodicMonth = 29.530588861;
constexpr double deltaT = 69.0;  // seconds from terrestrial to universal time, near enough this century

// The Julian ephemeris day of the k-th new moon after that of 6 January 2000.
double newMoon(double k)
{
    const double t = k / 1236.85, t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    const auto rad = [](double degrees) { return degrees * std::numbers::pi / 180.0; };
    const double jde = 2451550.09766 + synodicMonth * k + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
    const double e = 1 - 0.002516 * t - 0.0000074 * t2;
    const double m = rad(2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3);
    const double mp = rad(201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4);
    const double f = rad(160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4);
    const double o = rad(124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3);
    using std::sin;
    double c = -0.40720 * sin(mp) + 0.17241 * e * sin(m) + 0.01608 * sin(2 * mp) + 0.01039 * sin(2 * f)
               + 0.00739 * e * sin(mp - m) - 0.00514 * e * sin(mp + m) + 0.00208 * e * e * sin(2 * m)
               - 0.00111 * sin(mp - 2 * f) - 0.00057 * sin(mp + 2 * f) + 0.00056 * e * sin(2 * mp + m)
               - 0.00042 * sin(3 * mp) + 0.00042 * e * sin(m + 2 * f) + 0.00038 * e * sin(m - 2 * f)
               - 0.00024 * e * sin(2 * mp - m) - 0.00017 * sin(o) - 0.00007 * sin(mp + 2 * m)
               + 0.00004 * sin(2 * mp - 2 * f) + 0.00004 * sin(3 * m) + 0.00003 * sin(mp + m - 2 * f)
               + 0.00003 * sin(2 * mp + 2 * f) - 0.00003 * sin(mp + m + 2 * f) + 0.00003 * sin(mp - m + 2 * f)
               - 0.00002 * sin(mp - m - 2 * f) - 0.00002 * sin(3 * mp + m) + 0.00002 * sin(4 * mp);
    // The planetary arguments: start, rate per lunation, T² term, amplitude.
    static constexpr std::array<std::array<double, 4>, 14> planets{{
        {299.77, 0.107408, -0.009173, 0.000325}, {251.88, 0.016321, 0, 0.000165}, {251.83, 26.651886, 0, 0.000164},
        {349.42, 36.412478, 0, 0.000126},        {84.66, 18.206239, 0, 0.000110}, {141.74, 53.303771, 0, 0.000062},
        {207.14, 2.453732, 0, 0.000060},         {154.84, 7.306860, 0, 0.000056}, {34.52, 27.261239, 0, 0.000047},
        {207.19, 0.121824, 0, 0.000042},         {291.34, 1.844379, 0, 0.000040}, {161.72, 24.198154, 0, 0.000037},
        {239.56, 25.513099, 0, 0.000035},        {331.55, 3.592518, 0, 0.000023},
    }};
    for (const auto& [start, rate, square, amplitude] : planets)
        c += amplitude * sin(rad(start + rate * k + square * t2));
    return jde + c;
}

// The calendar day in China (UTC+8), which the lunar months go by, of a new moon.
QDate chinaDay(double jde)
{
    const double jd = jde - deltaT / 86400.0 + 8.0 / 24.0;
    return QDate::fromJulianDay(qint64(std::floor(jd + 0.5)));
}

// The first day of the lunar month that holds `day`.
QDate monthStart(QDate day)
{
    static const QDate epoch(2000, 1, 6);
    double k = std::floor(double(epoch.daysTo(day)) / synodicMonth) + 1;
    QDate start = chinaDay(newMoon(k));
    for (int guard = 0; start > day && guard < 4; ++guard)
        start = chinaDay(newMoon(--k));
    return start;
}

} // namespace

IcuLunarCalendar::IcuLunarCalendar() = default;

IcuLunarCalendar::~IcuLunarCalendar() = default;

std::optional<LunarCalendar::Date> IcuLunarCalendar::at(QDate day) const
{
    if (!day.isValid())
        return std::nullopt;
    const QDate start = monthStart(day);
    if (!start.isValid() || start > day)
        return std::nullopt;
    // ICU names the month from two days in, clear of any day its own month start may be off by; at
    // noon, clear of the hours a clock change moves.
    const QDateTime noon(start.addDays(2), QTime(12, 0), QTimeZone::systemTimeZone());
    if (!noon.isValid())
        return std::nullopt;
    const std::lock_guard hold(m_lock);
    if (!m_made) {
        m_made = true;
        UErrorCode made = U_ZERO_ERROR;
        std::unique_ptr<icu::Calendar> calendar(
            icu::Calendar::createInstance(icu::TimeZone::createDefault(), icu::Locale("zh@calendar=chinese"), made));
        if (U_SUCCESS(made) && calendar)
            m_calendar = std::move(calendar);
        else
            qWarning("Vantel: could not make the lunar calendar: %s", u_errorName(made));
    }
    if (!m_calendar)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    m_calendar->setTime(UDate(noon.toMSecsSinceEpoch()), status);
    const int month = m_calendar->get(UCAL_MONTH, status) + 1;
    const int date = int(start.daysTo(day)) + 1;
    const bool leap = m_calendar->get(UCAL_IS_LEAP_MONTH, status) != 0;
    if (U_FAILURE(status))
        return std::nullopt;
    return Date{month, date, leap};
}

} // namespace platform::native
