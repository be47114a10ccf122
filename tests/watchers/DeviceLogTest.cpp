#include "DeviceRig.h"

#include "platform/DefaultsKey.h"
#include "platform/ReferenceDate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone::utc());
}

DeviceLog::Day dayOf(const QString& key)
{
    DeviceLog::Day day;
    day.day = key;
    return day;
}

QJsonObject saved(const DeviceRig& rig)
{
    return QJsonDocument::fromJson(*rig.defaults.find(platform::keys::deviceDays)).object();
}

} // namespace

TEST(DeviceLog, FirstLaunchStartsAnEmptyDayForToday)
{
    DeviceRig rig;
    DeviceWatch& watch = rig.make();
    EXPECT_EQ(watch.today(), dayOf(QStringLiteral("2026-03-02")));
    EXPECT_TRUE(watch.days().isEmpty());
    EXPECT_FALSE(watch.pluggedSince() || watch.percentAtSwitch() || watch.firstCycles());
}

TEST(DeviceLog, RollOverArchivesOneDayWithoutSamplesAndKeepsAWeek)
{
    struct Step {
        const char* what;
        QDateTime now;
        QStringList archived;  // days' keys after the step
        QString today;
    };
    const Step steps[] = {
        {"same day: nothing", at(2, 23), {}, QStringLiteral("2026-03-02")},
        {"next day archives today", at(3, 0, 1), {QStringLiteral("2026-03-02")}, QStringLiteral("2026-03-03")},
        {"a gap makes no empty days", at(12, 9), {QStringLiteral("2026-03-02"), QStringLiteral("2026-03-03")},
         QStringLiteral("2026-03-12")},
        {"the clock set back drops today", at(11, 22),
         {QStringLiteral("2026-03-02"), QStringLiteral("2026-03-03")}, QStringLiteral("2026-03-11")},
    };
    DeviceRig rig;
    DeviceWatch& watch = rig.make();
    for (const Step& step : steps) {
        watch.rollOver(step.now);
        QStringList keys;
        for (const auto& day : watch.days()) {
            keys << day.day;
            EXPECT_TRUE(day.levels.isEmpty()) << step.what;
        }
        EXPECT_EQ(keys, step.archived) << step.what;
        EXPECT_EQ(watch.today().day, step.today) << step.what;
    }
    // Six more days make eight archived: the oldest goes, never more than 7 are kept.
    for (int day = 12; day <= 17; ++day)
        watch.rollOver(at(day, 9));
    ASSERT_EQ(watch.days().size(), 7);
    EXPECT_EQ(watch.days().first().day, QStringLiteral("2026-03-03"));
    EXPECT_EQ(watch.days().last().day, QStringLiteral("2026-03-16"));
}

TEST(DeviceLog, SavesAtMostEvery300SecondsUnlessSoon)
{
    DeviceRig rig;
    DeviceWatch& watch = rig.started();
    rig.power.setBattery(80, false);  // the first reading is saved at once
    ASSERT_TRUE(rig.defaults.contains(platform::keys::deviceDays.name));
    const QByteArray first = *rig.defaults.find(platform::keys::deviceDays);

    rig.advance(100);
    rig.power.setBattery(79, false);
    EXPECT_EQ(*rig.defaults.find(platform::keys::deviceDays), first) << "within 300 s, nothing is written";
    watch.persist(rig.now(), false);
    EXPECT_EQ(*rig.defaults.find(platform::keys::deviceDays), first);
    watch.persist(rig.now(), true);  // soon: at once
    EXPECT_NE(*rig.defaults.find(platform::keys::deviceDays), first);
    EXPECT_EQ(saved(rig)["today"].toObject()["levels"].toArray().size(), 2);

    // Nothing new: even soon writes nothing.
    rig.defaults.remove(platform::keys::deviceDays);
    watch.persist(rig.now(), true);
    EXPECT_FALSE(rig.defaults.contains(platform::keys::deviceDays.name));
}

TEST(DeviceLog, QuitAndSleepSaveWhatTheThrottleHeld)
{
    DeviceRig rig;
    DeviceWatch& watch = rig.started();
    rig.advance(10);
    rig.power.setBattery(70, false);
    rig.advance(10);
    rig.power.setBattery(69, false);
    watch.quitting(rig.now());
    EXPECT_EQ(saved(rig)["today"].toObject()["lowest"].toInt(), 69);
    rig.power.setBattery(68, false);
    watch.asleep(rig.now());
    EXPECT_EQ(saved(rig)["today"].toObject()["lowest"].toInt(), 68);
}

TEST(DeviceLog, RestoresTheSavedLogAndArchivesAnOldTodayAtStart)
{
    DeviceRig rig;
    DeviceWatch& first = rig.started();
    rig.power.setBattery(50, false);
    first.quitting(rig.now());

    rig.clock.setNow(at(4, 9));
    DeviceWatch& second = rig.make();
    EXPECT_EQ(second.today().day, QStringLiteral("2026-03-02"));  // restored as it was
    EXPECT_EQ(second.today().levels.size(), 1);
    EXPECT_EQ(second.today().lowest, 50);
    EXPECT_EQ(second.today().hottest, std::nullopt);
    EXPECT_TRUE(second.unpluggedSince());
    second.start();
    ASSERT_EQ(second.days().size(), 1);
    EXPECT_TRUE(second.days().first().levels.isEmpty());
    EXPECT_EQ(second.today().day, QStringLiteral("2026-03-04"));
    EXPECT_FALSE(second.yesterday()) << "a day without use of the computer has no log";

    // Absent optionals stay out of the next save.
    second.quitting(rig.now());
    const QJsonObject archived = saved(rig)["days"].toArray().first().toObject();
    EXPECT_FALSE(archived.contains(QStringLiteral("hottest")));
    EXPECT_EQ(archived["lowest"].toInt(), 50);
}

TEST(DeviceLog, YesterdayAndTheLevelAtAMoment)
{
    DeviceRig rig(at(2, 9));
    DeviceWatch& watch = rig.started();
    rig.power.setBattery(90, false);
    rig.clock.setNow(at(3, 8));
    rig.power.setBattery(80, true);
    rig.advance(3600);
    rig.power.setBattery(85, true);

    ASSERT_TRUE(watch.yesterday());
    EXPECT_EQ(watch.yesterday()->day, QStringLiteral("2026-03-02"));
    EXPECT_EQ(watch.percent(at(3, 7)), std::nullopt) << "before today's first sample";
    EXPECT_EQ(watch.percent(at(3, 8, 30)), (DeviceWatch::LevelAt{80, true}));
    EXPECT_EQ(watch.percent(at(3, 9, 30)), (DeviceWatch::LevelAt{85, true}));
    EXPECT_EQ(watch.percent(at(2, 9, 30)), std::nullopt) << "another day";
}

TEST(DeviceLog, AnUndecodableLogIsSetAsideAndTheWatcherStartsFresh)
{
    struct Case {
        const char* what;
        QVariant stored;
        bool restores;
    };
    const auto log = [](const QString& kind, double end = 200.0) {
        QJsonObject use{{"start", 100.0}, {"end", end}, {"kind", kind}, {"withMic", false}};
        QJsonObject day{{"day", "2026-03-02"}, {"cameras", QJsonArray{use}}, {"plugIns", 1}, {"unplugs", 0},
                        {"levels", QJsonArray{}}, {"future", "ignored"}};
        return QJsonDocument(QJsonObject{{"today", day}, {"days", QJsonArray{}}}).toJson();
    };
    const Case cases[] = {
        {"a phone camera restores", log(QStringLiteral("phone")), true},
        {"an unknown kind fails the whole log", log(QStringLiteral("telescope")), false},
        {"not JSON", QByteArray("{oops"), false},
        {"a date beyond reason", log(QStringLiteral("phone"), 1e300), false},
        {"not data", QStringLiteral("text"), false},
    };
    for (const Case& c : cases) {
        DeviceRig rig;
        rig.defaults.set(platform::keys::deviceDays.name, c.stored);
        testing::internal::CaptureStderr();
        DeviceWatch& watch = rig.make();
        const std::string said = testing::internal::GetCapturedStderr();
        const QString aside = QStringLiteral("deviceDays.unreadable-%1").arg(rig.now().toSecsSinceEpoch());
        if (c.restores) {
            ASSERT_EQ(watch.today().cameras.size(), 1) << c.what;
            EXPECT_EQ(watch.today().cameras.first().kind, CameraUse::Kind::phone);
            EXPECT_EQ(watch.today().plugIns, 1);
            EXPECT_FALSE(rig.defaults.contains(aside)) << c.what;
            continue;
        }
        EXPECT_TRUE(watch.today().cameras.isEmpty()) << c.what;
        EXPECT_EQ(rig.defaults.value(aside), c.stored) << c.what;
        EXPECT_NE(said.find("Vantel: could not read deviceDays: "), std::string::npos) << c.what << ": " << said;
        // The next save writes the fresh log; the old bytes stay aside.
        watch.start();
        rig.power.setBattery(40, false);
        EXPECT_EQ(saved(rig)["today"].toObject()["lowest"].toInt(), 40) << c.what;
        EXPECT_EQ(rig.defaults.value(aside), c.stored) << c.what;
    }
}

TEST(DeviceLog, NoDefaultsStoreRestoresAndSavesNothing)
{
    DeviceRig rig;
    DeviceWatch watch(DeviceWatch::Services{.clock = rig.clock, .defaults = nullptr, .power = rig.power,
                                            .cameras = rig.cameras});
    watch.start();
    rig.power.setBattery(40, false);
    watch.quitting(rig.now());
    EXPECT_EQ(watch.today().lowest, 40);
}

TEST(DeviceLog, DerivedMinutesAndCalls)
{
    DeviceLog::Day day;
    day.cameras << CameraUse{at(2, 10), at(2, 10, 1).addSecs(30), CameraUse::Kind::builtIn, false}
                << CameraUse{at(2, 11), at(2, 11, 1).addSecs(40), CameraUse::Kind::external, true}
                << CameraUse{at(2, 12), at(2, 11), CameraUse::Kind::external, true};
    EXPECT_EQ(day.cameraMinutes(), 3);  // 90 s + 100 s summed before dividing; a reversed use adds 0
    EXPECT_EQ(day.videoCalls(), 2);
    EXPECT_EQ(day.cameras[0].minutes(), 1);
    EXPECT_EQ(day.cameras[2].minutes(), 0);
}
