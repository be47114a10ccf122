#include "activity/KeyStore.h"

#include "platform/Clock.h"
#include "platform/Files.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {
constexpr qint64 minuteMs = 60'000;
constexpr qint64 latelyMs = 1'200'000;   // typed stretches are kept 20 minutes
constexpr qint64 publishEveryMs = 30'000;
constexpr qint64 usageGapSeconds = 120;
constexpr qint64 speedNewsMs = 3'600'000;
}

KeyStore::KeyStore(QString fileName, const platform::Clock& clock, QObject* parent)
    : KeyStore(std::move(fileName), clock, Reading::atOnce, parent)
{
}

KeyStore::KeyStore(QString fileName, const platform::Clock& clock, Reading reading, QObject* parent)
    : KeyStore(std::move(fileName), clock, reading, StartedRead(), parent)
{
}

KeyStore::KeyStore(QString fileName, const platform::Clock& clock, StartedRead started, QObject* parent)
    : KeyStore(std::move(fileName), clock, Reading::behind, std::move(started), parent)
{
}

KeyStore::StartedRead KeyStore::readBehind(const QString& fileName, qint64 unixSeconds)
{
    return std::async(std::launch::async, [fileName, unixSeconds] { return DayFiles::read(fileName, unixSeconds); });
}

KeyStore::KeyStore(QString fileName, const platform::Clock& clock, Reading reading, StartedRead started,
                   QObject* parent)
    : QObject(parent), m_clock(clock), m_dayKey(clock), m_fileName(std::move(fileName))
{
    m_folder = QFileInfo(m_fileName).absolutePath();
    // The days say when and in which apps the user typed: older versions left them readable to all.
    platform::Files::tighten(m_folder);
    platform::Files::removeLeftovers(m_folder);
    connect(&m_clock, &platform::Clock::timeZoneChanged, this, [this] { m_dayKey.checkZone(); });
    m_todayKey = m_dayKey.string(nowMs());
    const qint64 unixNow = nowMs() / 1000;

    // today.json is one day: read here either way. Its record goes over days.json's for that day.
    DayFiles::ReadResult today = DayFiles::read(QDir(m_folder).filePath(QStringLiteral("today.json")), unixNow);
    m_keepTodayFile = today.keepUntouched;
    if (today.days && !today.days->empty()) {
        auto first = today.days->begin();
        m_separateDay = first->first;
        m_separateRecord = std::move(first->second);
    }
    // The reader touches nothing but days.json (and its copy aside when it is unreadable); the
    // store's own state waits for held() to take the result in on this thread.
    if (started.valid())
        m_reading = std::move(started);
    else if (reading == Reading::behind)
        m_reading = readBehind(m_fileName, unixNow);
    else
        m_reading = std::async(std::launch::deferred, [file = m_fileName, unixNow] { return DayFiles::read(file, unixNow); });
    if (reading == Reading::atOnce)
        held();
}

DayMap& KeyStore::held() const
{
    if (m_reading.valid()) {
        DayFiles::ReadResult all = m_reading.get();
        // Set before anything can save: an unusable days.json is never overwritten.
        m_keepDaysFile = all.keepUntouched;
        if (all.days)
            m_days = std::move(*all.days);
        if (m_separateRecord)
            m_days[*m_separateDay] = std::move(m_separateRecord);
        ++m_generation;
    }
    return m_days;
}

QString KeyStore::defaultFileName()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("days.json"));
}

qint64 KeyStore::nowMs() const
{
    return m_clock.now().toMSecsSinceEpoch();
}

// The one way to change a stored record: a record still held by a day point is copied first,
// so points keep the day as it was when they were made.
DayRecord& KeyStore::touch(const QString& day)
{
    m_unsavedDays.insert(day);
    m_changed = true;
    ++m_generation;
    std::shared_ptr<const DayRecord>& slot = held()[day];
    if (m_totals && !m_openDays.contains(day)) {
        if (slot)
            m_totals->remove(*slot, listed(day, *slot));
        m_openDays.insert(day);
    }
    if (!slot)
        slot = std::make_shared<DayRecord>();
    else if (slot.use_count() > 1)
        slot = std::make_shared<DayRecord>(*slot);
    // Every stored record was made here or by the reader as a non-const DayRecord.
    return const_cast<DayRecord&>(*slot);
}

QString KeyStore::hoursFile(const QString& day) const
{
    return m_folder + QStringLiteral("/hours/") + day + QStringLiteral(".json");
}

// ---------------------------------------------------------------- files

bool KeyStore::save()
{
    held();   // whether days.json may be written is known once its read is in
    publishPending();
    if (m_unsavedDays.isEmpty())
        return false;

    const QString todayFile = QDir(m_folder).filePath(QStringLiteral("today.json"));
    // The file the write under way goes to: a failure names it.
    QString writing;
    // A full disk fails every save until room is made: one line for the whole run of failures.
    const auto fail = [&](const QString& error) {
        if (!m_saveFailing)
            qWarning().noquote() << QStringLiteral("Vantel: could not save %1: %2").arg(writing, error);
        m_saveFailing = true;
    };
    if (!platform::Files::makeFolder(m_folder + QStringLiteral("/hours"))) {
        writing = m_fileName;
        fail(QStringLiteral("could not create the folder %1/hours").arg(m_folder));
        return false;
    }
    if ((m_keepDaysFile || m_keepTodayFile) && !m_toldKept) {
        m_toldKept = true;
        qWarning().noquote() << QStringLiteral("Vantel: could not save %1: %2")
                                    .arg(m_keepDaysFile ? m_fileName : todayFile,
                                         QStringLiteral("an unreadable day file is kept untouched this run"));
    }

    const bool onlyToday = m_unsavedDays.size() == 1 && m_unsavedDays.contains(m_todayKey);
    // Without a today.json to write, days.json carries today too.
    const bool needsDays = !(onlyToday && m_separateDay == m_todayKey) || m_keepTodayFile;
    // today.json may hold the only copy of another day's newest record: that day reaches
    // days.json before today.json is overwritten. Otherwise today.json goes first, so a failed
    // days.json never leaves an older today.json to win at the next load.
    const bool daysFirst = needsDays && m_separateDay && *m_separateDay != m_todayKey;
    QString error;

    const auto writeDays = [&]() -> bool {
        if (!needsDays || m_keepDaysFile)
            return true;
        writing = m_fileName;
        return platform::Files::save(m_fileName, DayFiles::encode(held()), &error);
    };
    const auto writeToday = [&]() -> bool {
        if (m_keepTodayFile)
            return true;
        writing = todayFile;
        QByteArray body = "{";
        if (const auto it = held().find(m_todayKey); it != held().end())
            DayFiles::appendMember(body, it->first, *it->second);
        body += '}';
        if (!platform::Files::save(todayFile, body, &error))
            return false;
        m_separateDay = m_todayKey;
        return true;
    };

    if (daysFirst) {
        if (!writeDays()) {
            fail(error);
            return false;
        }
        if (!writeToday()) {
            // days.json now holds every day; a stale today.json must not win at the next load.
            if (!m_keepDaysFile && QFile::remove(todayFile))
                m_separateDay.reset();
            fail(error);
            return false;
        }
    } else {
        if (!writeToday() || !writeDays()) {
            fail(error);
            return false;
        }
    }

    for (const QString& day : std::as_const(m_dirtyHourlyKeys)) {
        const auto it = m_hourlyKeys.find(day);
        if (it == m_hourlyKeys.end() || m_keptHours.contains(day))
            continue;
        writing = hoursFile(day);
        if (!platform::Files::save(writing, DayFiles::encodeHours(it->second), &error)) {
            fail(error);
            return false;
        }
    }
    m_dirtyHourlyKeys.clear();
    m_unsavedDays.clear();
    m_saveFailing = false;
    return true;
}

// ---------------------------------------------------------------- the records

const DayRecord* KeyStore::todayRecord() const
{
    // While the history is still being read, a today.json that holds today has the whole of it.
    if (m_reading.valid() && m_separateRecord && m_separateDay == m_todayKey)
        return m_separateRecord.get();
    const DayMap& days = held();
    const auto it = days.find(m_todayKey);
    return it == days.end() ? nullptr : it->second.get();
}

DayRecord KeyStore::today() const
{
    const DayRecord* record = todayRecord();
    return record ? *record : DayRecord();
}

qint64 KeyStore::todayTotal() const
{
    const DayRecord* record = todayRecord();
    return record ? record->total() : 0;
}

std::optional<KeyHours> KeyStore::keyHours(const QString& day) const
{
    if (const auto it = m_hourlyKeys.find(day); it != m_hourlyKeys.end())
        return it->second;
    // Only a real day names a file: nothing else may reach outside the hours folder.
    if (m_missingHours.contains(day) || !DayKey::parse(day))
        return std::nullopt;
    DayFiles::HoursResult read = DayFiles::readHours(hoursFile(day), nowMs() / 1000);
    if (!read.hours) {
        m_missingHours.insert(day);
        if (read.keepUntouched)
            m_keptHours.insert(day);
        return std::nullopt;
    }
    m_hourlyKeys.emplace(day, *read.hours);
    return read.hours;
}

bool KeyStore::listed(const QString& day, const DayRecord& record)
{
    return record.total() >= 1 && DayKey::parse(day);   // as KeyHistory lists the days with presses
}

const HistoryTotals& KeyStore::totals() const
{
    if (!m_totals) {
        m_totals.emplace();
        for (const auto& [day, record] : held())
            m_totals->add(*record, listed(day, *record));
        m_openDays.clear();
    }
    // The open days are done changing for now: they join the sums as they are.
    for (const QString& day : std::as_const(m_openDays))
        if (const auto it = held().find(day); it != held().end())
            m_totals->add(*it->second, listed(day, *it->second));
    m_openDays.clear();
    return *m_totals;
}

// ---------------------------------------------------------------- key presses

KeyHours& KeyStore::hourlyFor(const QString& day)
{
    auto it = m_hourlyKeys.find(day);
    if (it != m_hourlyKeys.end())
        return it->second;
    std::optional<KeyHours> loaded = keyHours(day);
    return m_hourlyKeys.try_emplace(day, loaded ? std::move(*loaded) : KeyHours{}).first->second;
}

void KeyStore::setKeysPerMinute(int value)
{
    if (value == m_keysPerMinute)
        return;
    m_keysPerMinute = value;
    m_changed = true;
}

void KeyStore::holdRecent(qint64 at)
{
    if (m_recent.empty() || at >= m_recent.back()) {
        m_recent.push_back(at);
        return;
    }
    // A press a moment older than the newest held (two devices' presses interleaved) goes into its
    // place. One from more than a minute before it means the clock was set back, or a batch of an
    // earlier time came in: the minute starts again from it, or presses of another time would count
    // as this minute's and never leave the window, which keeps only the oldest in time order.
    if (at < m_recent.back() - minuteMs)
        m_recent.clear();
    m_recent.insert(std::upper_bound(m_recent.begin(), m_recent.end(), at), at);
}

void KeyStore::closeIdleStretch(qint64 now)
{
    if (std::optional<TypingMeter::Stretch> idle = m_meter.takeIdle(now))
        if (std::optional<TypingMeter::Finished> finished = TypingMeter::finish(*idle))
            typed(*finished);
}

void KeyStore::record(std::span<const KeyMonitor::Press> presses, const QDateTime& now)
{
    if (!now.isValid())
        return;
    m_dayKey.checkZone();
    m_changed = false;
    const qint64 nowAt = now.toMSecsSinceEpoch();
    const QString nowKey = m_dayKey.string(nowAt);
    if (nowKey != m_todayKey) {
        m_todayKey = nowKey;
        m_changed = true;
    }
    const auto dropOld = [&] {
        // Presses from more than a minute after now were held before the clock was set back: they
        // are in no minute up to now.
        if (!m_recent.empty() && m_recent.back() > nowAt + minuteMs)
            m_recent.clear();
        while (!m_recent.empty() && m_recent.front() < nowAt - minuteMs)
            m_recent.pop_front();
    };

    if (presses.empty()) {
        dropOld();
        closeIdleStretch(nowAt);
        setKeysPerMinute(int(m_recent.size()));
        if (m_changed)
            emit changed();
        return;
    }

    const DayKey::Day* day = nullptr;
    DayRecord* record = nullptr;
    KeyHours* hourly = nullptr;
    for (const KeyMonitor::Press& press : presses) {
        if (!day || press.date < day->start || press.date >= day->end) {
            day = &m_dayKey.day(press.date);
            hourly = nullptr;
            if (!day->valid) {   // a date no day file could name: dropped, never stored
                day = nullptr;
                continue;
            }
            record = &touch(day->key);
        }
        if (press.madeUp) {
            record->madeUp = addCapped(record->madeUp, 1);
            continue;
        }
        if (std::optional<TypingMeter::Finished> finished = m_meter.add(press))
            typed(*finished);

        const qint64 second = day->uniform ? day->startSecond + (press.date - day->start) / 1000
                                           : m_dayKey.secondOfDay(press.date);
        const int hour = int(std::clamp<qint64>(second / 3600, 0, 23));
        const qint64 minuteOfDay = second / 60;
        record->hours[hour] = addCapped(record->hours[hour], 1);
        if (!hourly) {
            hourly = &hourlyFor(day->key);
            m_dirtyHourlyKeys.insert(day->key);
        }
        qint64& hourlyKey = (*hourly)[hour][press.keyCode];
        hourlyKey = addCapped(hourlyKey, 1);
        if (press.modifiers != 0) {
            qint64& shortcut = record->shortcuts[press.keyCode | (qint64(press.modifiers) << 8)];
            shortcut = addCapped(shortcut, 1);
        }
        qint64& key = record->keys[press.keyCode];
        key = addCapped(key, 1);
        if (m_lastActiveMinute.minute != minuteOfDay || m_lastActiveMinute.day != day->key) {
            record->activeMinutes = addCapped(record->activeMinutes, 1);
            m_lastActiveMinute = {day->key, minuteOfDay};
        }
        holdRecent(press.date);
    }
    closeIdleStretch(nowAt);
    dropOld();

    const auto count = qint64(m_recent.size());
    const auto current = held().find(nowKey);
    if ((current == held().end() ? 0 : current->second->peakKPM) < count)
        touch(nowKey).peakKPM = count;

    fold();
    setKeysPerMinute(int(m_recent.size()));
    if (m_changed)
        emit changed();
}

void KeyStore::typed(const TypingMeter::Finished& finished)
{
    const TypingMeter::Stretch& s = finished.stretch;
    const qint64 n = s.characters + s.fixes;
    const double span = s.spanSeconds();
    // n keystrokes have n - 1 gaps: the typing time adds the missing one.
    const double typingTime = n > 1 ? span * double(n) / double(n - 1) : 0.0;
    const QString day = m_dayKey.string(s.start);
    DayRecord& record = touch(day);
    if (finished.kind == TypingMeter::Finished::Kind::robotic) {
        record.robotic = addCapped(record.robotic, n);
        return;
    }
    while (!m_lately.empty() && m_lately.front().at < s.last - latelyMs)
        m_lately.pop_front();
    const qint64 millis = n > 1 ? qint64(std::llround(typingTime * 1000.0)) : 0;
    m_lately.push_back({s.last, s.characters, millis, s.fixes});

    const int hour = std::clamp(m_dayKey.hour(s.start), 0, 23);
    record.typedChars[hour] = addCapped(record.typedChars[hour], s.characters);
    record.typedMillis[hour] = addCapped(record.typedMillis[hour], millis);
    record.typedFixes = addCapped(record.typedFixes, s.fixes);
    if (s.characters >= 50 && span >= 10.0 && typingTime > 0) {
        const int wpm = int(std::llround((double(s.characters) / 5.0) / (typingTime / 60.0)));
        if (wpm > record.fastestWPM) {
            record.fastestWPM = wpm;
            noteFastest(wpm, day);
        }
    }
}

void KeyStore::noteFastest(int wpm, const QString& day)
{
    if (day != m_todayKey)
        return;
    if (!m_bestBefore || m_bestBefore->day != day) {
        BestBefore best{day, 0, 0};
        for (const auto& [key, record] : held()) {
            if (key >= day)
                break;
            if (record->fastestWPM > 0) {
                best.wpm = std::max(best.wpm, int(record->fastestWPM));
                best.days += 1;
            }
        }
        m_bestBefore = best;
    }
    if (m_bestBefore->days > 2 && wpm >= m_bestBefore->wpm + 2) {
        const int before = m_bestBefore->wpm;
        m_bestBefore->wpm = wpm;
        m_speedNews = SpeedNews{wpm, before, m_clock.now()};
        m_changed = true;
    }
}

std::optional<KeyStore::SpeedRecord> KeyStore::takeSpeedNews()
{
    if (!m_speedNews || m_clock.now().toMSecsSinceEpoch() - m_speedNews->at.toMSecsSinceEpoch() >= speedNewsMs)
        return std::nullopt;
    const SpeedRecord taken{m_speedNews->wpm, m_speedNews->before};
    m_speedNews.reset();
    emit changed();
    return taken;
}

// ---------------------------------------------------------------- per-second tallies

bool KeyStore::validDay(const QDateTime& at)
{
    return at.isValid() && m_dayKey.day(at.toMSecsSinceEpoch()).valid;
}

void KeyStore::publishIfDue()
{
    if (!m_lastPublish || nowMs() - *m_lastPublish >= publishEveryMs)
        publishPending();
}

void KeyStore::recordUsage(const QDateTime& lastInput)
{
    if (!validDay(lastInput))
        return;
    m_dayKey.checkZone();
    const qint64 at = lastInput.toMSecsSinceEpoch();
    const QString day = m_dayKey.string(at);
    const qint64 second = m_dayKey.secondOfDay(at);

    if (!m_liveUsage) {
        const auto stored = held().find(day);
        if (stored != held().end() && !stored->second->usage.isEmpty()
            && second - stored->second->usage.last().end < usageGapSeconds)
            m_liveUsage = LiveUsage{day, stored->second->usage.last()};
    }
    if (m_liveUsage && m_liveUsage->day == day && second - m_liveUsage->span.end < usageGapSeconds) {
        if (m_liveUsage->span.end >= second)
            return;
        m_liveUsage->span.end = second;
    } else {
        publishPending();
        m_liveUsage = LiveUsage{day, UsageSpan{second, second}};
    }
    publishIfDue();
}

void KeyStore::recordPointer(qint64 leftClicks, qint64 rightClicks, qint64 movingSeconds, const QDateTime& at)
{
    if ((leftClicks <= 0 && rightClicks <= 0 && movingSeconds <= 0) || !validDay(at))
        return;
    m_dayKey.checkZone();
    const qint64 ms = at.toMSecsSinceEpoch();
    const int hour = std::clamp(m_dayKey.hour(ms), 0, 23);
    PointerTally& tally = m_pendingPointer[m_dayKey.string(ms)];
    tally.left[hour] += leftClicks;
    tally.right[hour] += rightClicks;
    tally.seconds[hour] += movingSeconds;
    publishIfDue();
}

void KeyStore::recordBrightness(double level, qint64 seconds, const QDateTime& at)
{
    if (!validDay(at) || !std::isfinite(level))
        return;
    m_dayKey.checkZone();
    const qint64 ms = at.toMSecsSinceEpoch();
    const int hour = std::clamp(m_dayKey.hour(ms), 0, 23);
    PointerTally& tally = m_pendingPointer[m_dayKey.string(ms)];
    tally.brightness[hour] += qint64(std::llround(level * 100.0)) * seconds;
    tally.brightnessSeconds[hour] += seconds;
    if (level >= 0.8)
        tally.brightSeconds[hour] += seconds;
    publishIfDue();
}

void KeyStore::recordApp(const QString& app, qint64 presses, qint64 clicks, qint64 seconds, const QDateTime& at)
{
    // No app known (an empty id): nothing to credit.
    if ((presses < 1 && clicks < 1 && seconds < 1) || app.isEmpty() || !validDay(at))
        return;
    m_dayKey.checkZone();
    const qint64 ms = at.toMSecsSinceEpoch();
    const int hour = std::clamp(m_dayKey.hour(ms), 0, 23);
    AppHours& hours = m_pendingApps[m_dayKey.string(ms)].hours[app];
    hours.presses[hour] += presses;
    hours.clicks[hour] += clicks;
    hours.seconds[hour] += seconds;
    publishIfDue();
}

void KeyStore::publishPending()
{
    m_changed = false;
    if (fold())
        emit changed();
}

bool KeyStore::fold()
{
    bool folded = false;
    m_lastPublish = nowMs();
    if (m_liveUsage) {
        const auto stored = held().find(m_liveUsage->day);
        const bool resumes = stored != held().end() && !stored->second->usage.isEmpty()
            && stored->second->usage.last().start == m_liveUsage->span.start;
        if (resumes) {
            if (stored->second->usage.last() != m_liveUsage->span) {
                touch(m_liveUsage->day).usage.last() = m_liveUsage->span;
                folded = true;
            }
        } else {
            touch(m_liveUsage->day).usage.append(m_liveUsage->span);
            folded = true;
        }
    }
    for (const auto& [day, tally] : m_pendingPointer) {
        DayRecord& record = touch(day);
        for (int h = 0; h < 24; ++h) {
            record.leftClicks[h] = addCapped(record.leftClicks[h], tally.left[h]);
            record.rightClicks[h] = addCapped(record.rightClicks[h], tally.right[h]);
            record.pointerSeconds[h] = addCapped(record.pointerSeconds[h], tally.seconds[h]);
            record.brightness[h] = addCapped(record.brightness[h], tally.brightness[h]);
            record.brightnessSeconds[h] = addCapped(record.brightnessSeconds[h], tally.brightnessSeconds[h]);
            record.brightSeconds[h] = addCapped(record.brightSeconds[h], tally.brightSeconds[h]);
        }
        folded = true;
    }
    m_pendingPointer.clear();
    for (const auto& [day, tally] : m_pendingApps) {
        DayRecord& record = touch(day);
        for (auto it = tally.hours.constBegin(); it != tally.hours.constEnd(); ++it) {
            const AppHours& hours = it.value();
            qint64 presses = 0, seconds = 0;
            for (int h = 0; h < 24; ++h) {
                presses = addCapped(presses, hours.presses[h]);
                seconds = addCapped(seconds, hours.seconds[h]);
            }
            qint64& appPresses = record.appPresses[it.key()];
            appPresses = addCapped(appPresses, presses);
            qint64& appSeconds = record.appSeconds[it.key()];
            appSeconds = addCapped(appSeconds, seconds);
            record.appHours[it.key()].add(hours);
        }
        folded = true;
    }
    m_pendingApps.clear();
    return folded;
}
