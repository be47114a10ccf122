#include "activity/KeyHistory.h"

#include "activity/KeyStore.h"
#include "activity/Typing.h"
#include "platform/Clock.h"

#include <algorithm>

KeyHistory::KeyHistory(const KeyStore& store) : m_store(store), m_dayKey(store.clock()) {}

QDateTime KeyHistory::todayDate() const
{
    m_dayKey.checkZone();
    if (std::optional<QDateTime> date = m_dayKey.date(m_store.todayKey()))
        return *date;
    return m_dayKey.day(m_store.clock().now().toMSecsSinceEpoch()).startTime;
}

QList<DayPoint> KeyHistory::lastDays(int n) const
{
    QList<DayPoint> points;
    if (n <= 0)
        return points;
    m_dayKey.checkZone();
    const QDate today = todayDate().toTimeZone(m_dayKey.zone()).date();
    const DayMap& days = m_store.days();
    points.reserve(n);
    for (int k = n - 1; k >= 0; --k) {
        const QDate date = today.addDays(-k);
        if (!date.isValid())
            continue;
        const DayKey::Day& day = m_dayKey.day(date);
        const auto it = days.find(day.key);
        points.append(DayPoint{day.startTime, day.key, it == days.end() ? DayRecord::empty() : it->second});
    }
    return points;
}

QString KeyHistory::yesterdayKey() const
{
    const QList<DayPoint> two = lastDays(2);
    return two.isEmpty() ? m_store.todayKey() : two.first().key;
}

DayRecord KeyHistory::yesterday() const
{
    const QList<DayPoint> two = lastDays(2);
    return two.isEmpty() ? DayRecord() : two.first().record();
}

QList<DayPoint> KeyHistory::daysWithPresses(bool newestFirst) const
{
    m_dayKey.checkZone();
    const DayMap& days = m_store.days();
    QList<DayPoint> points;
    points.reserve(qsizetype(days.size()));
    const auto add = [&](const DayMap::value_type& entry) {
        if (entry.second->total() < 1)
            return;
        if (std::optional<QDateTime> date = m_dayKey.date(entry.first))
            points.append(DayPoint{*date, entry.first, entry.second});
    };
    if (newestFirst)
        std::for_each(days.rbegin(), days.rend(), add);
    else
        std::for_each(days.begin(), days.end(), add);
    return points;
}

QList<DayPoint> KeyHistory::history() const
{
    return daysWithPresses(true);
}

QList<DayPoint> KeyHistory::points(int range) const
{
    if (range == 0)
        return daysWithPresses(false);
    if (range < 0) {
        const QList<DayPoint> two = lastDays(2);
        return two.isEmpty() ? QList<DayPoint>() : QList<DayPoint>{two.first()};
    }
    return lastDays(range);
}

QList<DayPoint> KeyHistory::yearByMonth(const QDateTime& now) const
{
    m_dayKey.checkZone();
    const QDate day = now.toTimeZone(m_dayKey.zone()).date();
    const QDate first = QDate(day.year(), day.month(), 1).addMonths(-11);
    const qint64 n = first.isValid() ? first.daysTo(day) : 364;
    return lastDays(int(n + 1));
}

int KeyHistory::streak() const
{
    m_dayKey.checkZone();
    const QDate today = todayDate().toTimeZone(m_dayKey.zone()).date();
    const DayMap& days = m_store.days();
    if (m_streak && m_streak->generation == m_store.generation() && m_streak->today == today
        && m_streak->todayKey == m_store.todayKey())
        return m_streak->value;
    m_streak = StreakMemo{m_store.generation(), m_store.todayKey(), today, 0};
    const auto todays = days.find(m_store.todayKey());
    QDate date = todays == days.end() || todays->second->total() < 1 ? today.addDays(-1) : today;
    if (!date.isValid())
        return 0;
    // Day keys sort in date order: step back through the map while each entry is the day before.
    // A key names its date alone, so the walk needs no time-zone maths: years of unbroken days
    // cost a string each.
    const auto keyOf = [](const QDate& d) { return d.isValid() && d.year() >= 1 && d.year() <= 9999 ? DayKey::format(d) : QString(); };
    QString key = keyOf(date);
    int count = 0;
    for (auto it = key.isEmpty() ? days.end() : days.find(key); it != days.end() && it->second->total() >= 1;) {
        ++count;
        date = date.addDays(-1);
        key = keyOf(date);
        if (it == days.begin() || key.isEmpty() || (--it)->first != key)
            break;
    }
    m_streak->value = count;
    return count;
}

std::optional<DayPoint> KeyHistory::bestDay() const
{
    m_dayKey.checkZone();
    const DayMap::value_type* best = nullptr;
    qint64 bestTotal = 0;
    for (const auto& entry : m_store.days()) {
        const qint64 total = entry.second->total();
        // Keys ascend, so ">=" lets the later of two equal days win.
        if (total >= 1 && total >= bestTotal) {
            best = &entry;
            bestTotal = total;
        }
    }
    if (!best)
        return std::nullopt;
    const std::optional<QDateTime> date = m_dayKey.date(best->first);
    if (!date)
        return std::nullopt;
    return DayPoint{*date, best->first, best->second};
}

int KeyHistory::weekdayIndex() const
{
    return weekdayOf(todayDate().toTimeZone(m_dayKey.zone()).date());
}

qint64 KeyHistory::weekTotal() const
{
    qint64 total = 0;
    for (const DayPoint& point : lastDays(weekdayIndex() + 1))
        total = addCapped(total, point.total());
    return total;
}

qint64 KeyHistory::allTimeTotal() const
{
    if (std::optional<qint64> presses = m_store.totals().presses())
        return *presses;
    qint64 total = 0;
    for (const auto& entry : m_store.days())
        total = addCapped(total, entry.second->total());
    return total;
}

double KeyHistory::dailyAverage() const
{
    const QList<DayPoint> days = lastDays(31);
    qint64 sum = 0, count = 0;
    for (qsizetype i = 0; i < days.size() && i < 30; ++i) {
        const qint64 total = days[i].total();
        if (total >= 1) {
            sum = addCapped(sum, total);
            ++count;
        }
    }
    return count == 0 ? 0.0 : double(sum) / double(count);
}

double KeyHistory::yesterdayUntilNow(const QDateTime& now) const
{
    const DayRecord record = yesterday();
    const qint64 second = secondOfDay(now);
    const int h = int(std::clamp<qint64>(second / 3600, 0, 23));
    const qint64 m = second % 3600 / 60;
    double sum = 0;
    for (int i = 0; i < h; ++i)
        sum += double(record.hours[i]);
    return sum + double(m) / 60.0 * double(record.hours[h]);
}

std::optional<QDateTime> KeyHistory::keysCountedSince() const
{
    m_dayKey.checkZone();
    for (const auto& entry : m_store.days())
        if (!entry.second->keys.isEmpty())
            return m_dayKey.date(entry.first);
    return std::nullopt;
}

qint64 KeyHistory::secondOfDay(const QDateTime& date) const
{
    m_dayKey.checkZone();
    return m_dayKey.secondOfDay(date.toMSecsSinceEpoch());
}

WeeklyRhythm KeyHistory::weeklyRhythm(int days) const
{
    WeeklyRhythm rhythm;
    std::array<std::array<qint64, 24>, 7> presses{};
    std::array<std::array<qint64, 24>, 7> active{};
    for (const DayPoint& point : lastDays(days)) {
        if (point.total() < 1 && point.record().usage.isEmpty())
            continue;
        const int w = weekdayOf(point.date.toTimeZone(m_dayKey.zone()).date());
        rhythm.days[w] += 1;
        const HourSlots usage = point.record().usageByHour();
        for (int h = 0; h < 24; ++h) {
            presses[w][h] = addCapped(presses[w][h], point.record().hours[h]);
            active[w][h] = addCapped(active[w][h], usage[h]);
        }
    }
    for (int w = 0; w < 7; ++w) {
        if (rhythm.days[w] < 1)
            continue;
        for (int h = 0; h < 24; ++h) {
            rhythm.presses[w][h] = double(presses[w][h]) / rhythm.days[w];
            rhythm.active[w][h] = double(active[w][h]) / rhythm.days[w];
        }
    }
    return rhythm;
}

namespace {

// Sums per app over many days. The records of one file share their app-id strings, so the
// string's storage identifies the app without hashing its text again and again.
class AppSums {
public:
    // One day's counts. Days list their apps in the same sorted order, so the app at a position is
    // most often the one seen there the day before, and no table is asked.
    void add(const AppCounts& counts)
    {
        size_t position = 0;
        for (const auto& [app, count] : counts) {
            if (position >= m_atPosition.size())
                m_atPosition.resize(position + 1, {nullptr, -1});
            auto& [seenId, seenSlot] = m_atPosition[position++];
            int slot = seenSlot;
            if (seenId != app.constData()) {
                slot = slotOf(app);
                seenId = app.constData();
                seenSlot = slot;
            }
            m_sums[size_t(slot)] = addCapped(m_sums[size_t(slot)], count);
        }
    }
    QHash<QString, qint64> result() const
    {
        QHash<QString, qint64> sums;
        sums.reserve(qsizetype(m_names.size()));
        for (size_t i = 0; i < m_names.size(); ++i)
            sums.insert(m_names[i], m_sums[i]);
        return sums;
    }

private:
    int slotOf(const QString& app)
    {
        const void* id = app.constData();
        int slot = m_byStorage.value(id, -1);
        if (slot < 0) {
            slot = m_byName.value(app, -1);
            if (slot < 0) {
                slot = int(m_sums.size());
                m_byName.insert(app, slot);
                m_names.push_back(app);
                m_sums.push_back(0);
            }
            m_byStorage.insert(id, slot);
            m_keep.push_back(app);   // keeps the storage alive, so its address is not reused
        }
        return slot;
    }

    std::vector<std::pair<const void*, int>> m_atPosition;
    QHash<const void*, int> m_byStorage;
    QHash<QString, int> m_byName;
    std::vector<QString> m_names;
    std::vector<qint64> m_sums;
    std::vector<QString> m_keep;
};

// Sums per key or shortcut code: the usual codes fall into a flat table.
template <size_t flat>
QHash<qint64, qint64> sumCodes(const QList<DayPoint>& points, CodeCounts DayRecord::*field)
{
    std::vector<qint64> table(flat, 0);
    std::vector<unsigned char> seen(flat, 0);
    QHash<qint64, qint64> others;
    for (const DayPoint& point : points) {
        for (const auto& [code, count] : point.record().*field) {
            if (code >= 0 && code < qint64(flat)) {
                table[size_t(code)] = addCapped(table[size_t(code)], count);
                seen[size_t(code)] = 1;
            } else {
                others[code] = addCapped(others[code], count);
            }
        }
    }
    for (size_t code = 0; code < flat; ++code)
        if (seen[code])
            others.insert(qint64(code), table[code]);
    return others;
}

} // namespace

AppTotals KeyHistory::appTotals(const QList<DayPoint>& points)
{
    AppSums presses, seconds;
    for (const DayPoint& point : points) {
        const DayRecord& record = point.record();
        presses.add(record.appPresses);
        seconds.add(record.appSeconds);
    }
    return AppTotals{presses.result(), seconds.result()};
}

QHash<qint64, qint64> KeyHistory::keyCounts(const QList<DayPoint>& points)
{
    return sumCodes<256>(points, &DayRecord::keys);
}

QHash<qint64, qint64> KeyHistory::shortcutCounts(const QList<DayPoint>& points)
{
    return sumCodes<4096>(points, &DayRecord::shortcuts);   // key codes below 256, four modifier bits
}

AppTotals KeyHistory::appTotals(int range) const
{
    if (range == 0)
        if (std::optional<AppTotals> sums = m_store.totals().apps())
            return std::move(*sums);
    return appTotals(points(range));
}

QHash<qint64, qint64> KeyHistory::keyCounts(int range) const
{
    if (range == 0)
        if (std::optional<QHash<qint64, qint64>> sums = m_store.totals().keys())
            return std::move(*sums);
    return keyCounts(points(range));
}

QHash<qint64, qint64> KeyHistory::shortcutCounts(int range) const
{
    if (range == 0)
        if (std::optional<QHash<qint64, qint64>> sums = m_store.totals().shortcuts())
            return std::move(*sums);
    return shortcutCounts(points(range));
}

// ---------------------------------------------------------------- typing speed

namespace {
struct TypedSums {
    qint64 characters = 0;
    qint64 millis = 0;
    qint64 fixes = 0;
};
TypedSums typedSums(const QList<DayPoint>& points)
{
    TypedSums sums;
    for (const DayPoint& point : points) {
        for (int h = 0; h < 24; ++h) {
            sums.characters = addCapped(sums.characters, point.record().typedChars[h]);
            sums.millis = addCapped(sums.millis, point.record().typedMillis[h]);
        }
        sums.fixes = addCapped(sums.fixes, point.record().typedFixes);
    }
    return sums;
}
} // namespace

std::optional<int> KeyHistory::usualWPM() const
{
    const QList<DayPoint> days = lastDays(30);
    if (days.isEmpty())
        return std::nullopt;
    const TypedSums sums = typedSums(days);
    return Typing::wpm(sums.characters, sums.millis, 600);
}

std::optional<double> KeyHistory::usualFixes() const
{
    const QList<DayPoint> days = lastDays(30);
    const TypedSums sums = typedSums(days);
    if (days.isEmpty() || sums.characters < 600)
        return std::nullopt;
    return double(sums.fixes) / double(sums.characters);
}

std::optional<int> KeyHistory::wpm(const QList<DayPoint>& points)
{
    if (points.isEmpty())
        return std::nullopt;
    const TypedSums sums = typedSums(points);
    return Typing::wpm(sums.characters, sums.millis, 150);
}

std::optional<KeyHistory::Fastest> KeyHistory::fastestEver() const
{
    m_dayKey.checkZone();
    const DayMap::value_type* best = nullptr;
    for (const auto& entry : m_store.days())
        if (!best || entry.second->fastestWPM > best->second->fastestWPM)
            best = &entry;
    if (!best || best->second->fastestWPM < 1)
        return std::nullopt;
    const std::optional<QDateTime> date = m_dayKey.date(best->first);
    if (!date)
        return std::nullopt;
    return Fastest{int(best->second->fastestWPM), *date};
}

std::optional<BodyClock::Fingers> KeyHistory::fingers(const QDateTime& now) const
{
    qint64 chars = 0, millis = 0, fixes = 0;
    const qint64 nowMs = now.toMSecsSinceEpoch();
    for (const KeyStore::Typed& typed : m_store.lately()) {
        if (nowMs - typed.at <= 1'200'000) {  // a stretch dated after now belongs too
            chars += typed.characters;
            millis += typed.millis;
            fixes += typed.fixes;
        }
    }
    const auto wpm = Typing::wpm(chars, millis, 150);
    if (!wpm)
        return std::nullopt;
    const auto usual = usualWPM();
    const auto usualFix = usualFixes();
    if (!usual || *usual < 1 || !usualFix)
        return std::nullopt;
    return BodyClock::Fingers{*wpm, *usual, double(fixes) / double(chars), *usualFix};
}
