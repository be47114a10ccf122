#include "activity/DayKey.h"

#include "platform/Clock.h"

void DayKey::checkZone()
{
    const QTimeZone zone = m_clock.timeZone();
    const QByteArray id = zone.id();
    if (m_zoneKnown && id == m_zoneId)
        return;
    m_zoneKnown = true;
    m_zoneId = id;
    m_zone = zone;
    m_last = nullptr;
    m_byJulian.clear();
    m_store.clear();
    m_dates.clear();
}

const DayKey::Day& DayKey::day(qint64 ms)
{
    if (m_last && ms >= m_last->start && ms < m_last->end)
        return *m_last;
    if (!m_zoneKnown)
        checkZone();
    const QDate date = QDateTime::fromMSecsSinceEpoch(ms, m_zone).date();
    const Day& found = day(date);
    m_last = &found;
    return found;
}

const DayKey::Day& DayKey::day(const QDate& date)
{
    if (!m_zoneKnown)
        checkZone();
    if (Day* known = m_byJulian.value(date.toJulianDay()))
        return *known;
    return remember(date);
}

const DayKey::Day& DayKey::remember(const QDate& date)
{
    auto made = std::make_unique<Day>();
    Day& d = *made;
    d.date = date;
    d.valid = date.isValid() && date.year() >= 1 && date.year() <= 9999;
    d.key = d.valid ? format(date) : QString();
    const QDateTime start = date.startOfDay(m_zone);
    d.start = start.toMSecsSinceEpoch();
    d.startTime = start;
    d.end = date.addDays(1).startOfDay(m_zone).toMSecsSinceEpoch();
    d.startSecond = start.time().msecsSinceStartOfDay() / 1000;
    d.uniform = m_zone.offsetFromUtc(start) == m_zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(d.end - 1, m_zone))
        && d.startSecond * 1000 + (d.end - d.start) == 86'400'000;
    m_byJulian.insert(date.toJulianDay(), &d);
    m_store.push_back(std::move(made));
    return d;
}

std::optional<QDateTime> DayKey::date(const QString& key)
{
    if (!m_zoneKnown)
        checkZone();
    const auto cached = m_dates.constFind(key);
    if (cached != m_dates.constEnd())
        return *cached;
    const std::optional<QDate> parsed = parse(key);
    if (!parsed)
        return std::nullopt;
    const QDateTime start = day(*parsed).startTime;
    m_dates.insert(key, start);
    return start;
}

qint64 DayKey::secondOfDay(qint64 ms)
{
    const Day& d = day(ms);
    if (d.uniform)
        return d.startSecond + (ms - d.start) / 1000;
    return QDateTime::fromMSecsSinceEpoch(ms, m_zone).time().msecsSinceStartOfDay() / 1000;
}

std::optional<QDate> DayKey::parse(QStringView key)
{
    if (key.size() != 10 || key[4] != u'-' || key[7] != u'-')
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < lengths[p]; ++i) {
            const QChar c = key[starts[p] + i];
            if (c < u'0' || c > u'9')
                return std::nullopt;
            parts[p] = parts[p] * 10 + (c.unicode() - u'0');
        }
    }
    const QDate date(parts[0], parts[1], parts[2]);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString DayKey::format(const QDate& date)
{
    const int y = date.year(), m = date.month(), d = date.day();
    if (y < 0 || y > 9999)
        return date.toString(Qt::ISODate);
    const char16_t text[10] = {
        char16_t(u'0' + y / 1000), char16_t(u'0' + y / 100 % 10), char16_t(u'0' + y / 10 % 10),
        char16_t(u'0' + y % 10),   u'-',
        char16_t(u'0' + m / 10),   char16_t(u'0' + m % 10),       u'-',
        char16_t(u'0' + d / 10),   char16_t(u'0' + d % 10)};
    return QString(reinterpret_cast<const QChar*>(text), 10);
}
