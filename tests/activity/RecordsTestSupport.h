#pragma once
#include "activity/DayFiles.h"
#include "activity/KeyHistory.h"
#include "activity/KeyMonitor.h"
#include "activity/KeyStore.h"
#include "platform/fake/FakeClock.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace records {

using testsupport::LogCapture;

inline QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc());
}

inline KeyMonitor::Press press(const QDateTime& at, qint64 keyCode = 0, int modifiers = 0, bool madeUp = false)
{
    return KeyMonitor::Press{at.toMSecsSinceEpoch(), keyCode, modifiers, madeUp};
}

// 60 characters over 12 s with uneven gaps, starting at `from`.
inline std::vector<KeyMonitor::Press> sixtyCharacters(const QDateTime& from)
{
    std::vector<KeyMonitor::Press> presses{press(from)};
    qint64 ms = 0;
    for (int i = 0; i < 59; ++i) {
        ms += i < 30 ? 150 : (i == 58 ? 12000 - ms : 259);
        presses.push_back(press(from.addMSecs(ms)));
    }
    return presses;
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

// Day records written to a days file (days.json) as a launch finds them.
inline void writeDays(const QString& path, const std::map<QString, DayRecord>& days)
{
    DayMap shared;
    for (const auto& [key, record] : days)
        shared[key] = std::make_shared<DayRecord>(record);
    writeFile(path, DayFiles::encode(shared));
}

// A store over a private folder and a clock the test owns (09:00 UTC on Monday 2 March 2026), and
// the history that reads it.
class StoreTest : public ::testing::Test {
protected:
    QString folder() const { return m_dir.path(); }
    QString path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    KeyStore& store()
    {
        if (!m_store)
            m_store = std::make_unique<KeyStore>(path(QStringLiteral("days.json")), clock);
        return *m_store;
    }
    KeyHistory& history()
    {
        if (!m_history)
            m_history = std::make_unique<KeyHistory>(store());
        return *m_history;
    }
    // A fresh store over the same folder, as the next launch would make.
    KeyStore& reopen()
    {
        m_history.reset();
        m_store.reset();
        return store();
    }
    KeyHistory& reopenedHistory()
    {
        reopen();
        return history();
    }
    // A record with `presses` presses in hour 9.
    static DayRecord withPresses(qint64 presses)
    {
        DayRecord r;
        r.hours[9] = presses;
        return r;
    }
    // days.json with `count` busy days before today (5000 presses over 60 keys each), so that a
    // save rewrites a large file.
    void writeBusyHistory(int count)
    {
        std::map<QString, DayRecord> history;
        DayRecord busy = withPresses(5000);
        for (int k = 0; k < 60; ++k)
            busy.keys.insert(k, 80 + k);
        for (int d = 1; d <= count; ++d)
            history[DayKey::format(clock.now().date().addDays(-d))] = busy;
        writeDays(history);
    }
    void writeDays(const std::map<QString, DayRecord>& days, const QString& name = QStringLiteral("days.json"))
    {
        records::writeDays(path(name), days);
    }

    platform::fake::FakeClock clock;
    QTemporaryDir m_dir;
    std::unique_ptr<KeyStore> m_store;
    std::unique_ptr<KeyHistory> m_history;   // dropped before the store it reads
};

} // namespace records
