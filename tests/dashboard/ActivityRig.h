#pragma once
#include "../ui/ThemeFixture.h"
#include "activity/RecordsTestSupport.h"
#include "activity/DayKey.h"
#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "platform/fake/FakeClock.h"
#include "support/DelayedWork.h"
#include "support/TestEnvironment.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "text/InterfaceText.h"

#include <QDir>
#include <QTemporaryDir>

#include <map>

// English texts over in-memory settings, a fake clock at 09:00 UTC on Monday 2 March 2026 and a
// store the tests fill with days.
struct ActivityRig : ThemeTestBase {
    QTemporaryDir dir;
    Translations translations{dir.path()};
    Words words;
    Fmt fmt{Language::english, translations, words};
    InterfaceText texts{world.defaults, translations, words};
    platform::fake::FakeClock clock;
    testsupport::DelayedWork work{clock};
    std::unique_ptr<KeyStore> store = open();
    std::unique_ptr<KeyHistory> history = std::make_unique<KeyHistory>(*store);

    std::function<QString(const Phrase&)> say = [](const Phrase& p) { return p.written(); };

    std::unique_ptr<KeyStore> open()
    {
        return std::make_unique<KeyStore>(QDir(dir.path()).filePath(QStringLiteral("days.json")), clock);
    }
    static QString daysAgo(int n) { return DayKey::format(QDate(2026, 3, 2).addDays(-n)); }
    // The store over these records, as the next launch reads them.
    void keep(const std::map<QString, DayRecord>& days)
    {
        records::writeDays(QDir(dir.path()).filePath(QStringLiteral("days.json")), days);
        history.reset();
        store.reset();
        store = open();
        history = std::make_unique<KeyHistory>(*store);
    }
    static DayRecord presses(qint64 count, int hour = 9)
    {
        DayRecord record;
        record.hours[hour] = count;
        return record;
    }
    static DayPoint point(const QDate& date, DayRecord record)
    {
        return DayPoint(QDateTime(date, QTime(0, 0), QTimeZone::utc()), DayKey::format(date), std::move(record));
    }
    void save(const QImage& image, const QString& name)
    {
        const QString file = testsupport::TestEnvironment::galleryFolder() + QLatin1Char('/') + name;
        EXPECT_TRUE(image.save(file)) << file.toStdString();
    }
};
