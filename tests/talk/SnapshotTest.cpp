#include "SenseRig.h"

#include <gtest/gtest.h>

using namespace sensetest;

namespace {

DayRecord dayWith(qint64 presses, QList<UsageSpan> usage = {})
{
    DayRecord day;
    day.hours[9] = presses;
    day.usage = std::move(usage);
    return day;
}

qint64 clockAt(int h, int m)
{
    return h * 3600 + m * 60;
}

} // namespace

TEST(Snapshot, BedtimeIsMinutesAwayOnlyWithinSixHoursAndNotPastIt)
{
    const struct {
        QTime now;
        int bedtime;
        std::optional<int> toBed;
    } rows[] = {
        {QTime(23, 10), 30, 80},           // 00:30 is 80 minutes away
        {QTime(17, 30), 30, std::nullopt},  // 7 hours away
        {QTime(1, 0), 30, std::nullopt},    // inside the window: past bedtime
        {QTime(18, 30), 30, 360},
    };
    for (const auto& row : rows) {
        SenseRig rig(QDateTime(QDate(2026, 3, 3), row.now, QTimeZone::utc()));
        rig.model = SenseTalk::Model{};
        rig.model->sleepWindow = SleepWindow{row.bedtime, 450, 7, std::nullopt};
        EXPECT_EQ(rig.talk().gather(rig.history(), rig.device.now()).toBed, row.toBed) << row.now.toString().toStdString();
    }
}

TEST(Snapshot, TheAppInFrontByNameIdentifierAndKind)
{
    using Heavy = talk::Heavy;
    const struct {
        const char* front;
        const char* name;
        QStringList categories;
        std::optional<QString> app;
        std::optional<QString> appID;
        std::optional<Heavy> heavy;
    } rows[] = {
        {"vantel", "Vantel", {}, std::nullopt, std::nullopt, std::nullopt},
        {"com.example.istakip", "İŞ Takip", {}, QStringLiteral("iş takip"), QStringLiteral("com.example.istakip"), std::nullopt},
        {"com.ea.games", "Games", {}, QStringLiteral("games"), QStringLiteral("com.ea.games"), Heavy::game},
        {"com.eaglefiler", "EagleFiler", {}, QStringLiteral("eaglefiler"), QStringLiteral("com.eaglefiler"), std::nullopt},
        {"org.blender.Blender", "Blender", {"Graphics", "3DGraphics"}, QStringLiteral("blender"),
         QStringLiteral("org.blenderfoundation.blender"), Heavy::threeD},
        {"steam", "Steam", {}, QStringLiteral("steam"), QStringLiteral("com.valvesoftware.steam"), Heavy::game},
        // Each package name of a demanding app, known without its Categories.
        {"blender", "Blender", {}, QStringLiteral("blender"), QStringLiteral("org.blenderfoundation.blender"),
         Heavy::threeD},
        {"com.valvesoftware.Steam", "Steam", {}, QStringLiteral("steam"), QStringLiteral("com.valvesoftware.steam"),
         Heavy::game},
        {"android-studio", "Android Studio", {}, QStringLiteral("android studio"),
         QStringLiteral("com.google.android.studio"), Heavy::build},
        {"com.google.AndroidStudio", "Android Studio", {}, QStringLiteral("android studio"),
         QStringLiteral("com.google.android.studio"), Heavy::build},
        {"fr.handbrake.ghb", "HandBrake", {}, QStringLiteral("handbrake"), QStringLiteral("fr.handbrake.HandBrake"),
         Heavy::video},
        {"org.example.Quake", "Quake", {"Game", "ActionGame"}, QStringLiteral("quake"), QStringLiteral("org.example.Quake"),
         Heavy::game},
        {"org.example.Builder", "Builder", {"Development", "IDE"}, QStringLiteral("builder"),
         QStringLiteral("org.example.Builder"), Heavy::build},
        {"org.gnome.TextEditor", "Text Editor", {"Utility", "TextEditor"}, QStringLiteral("text editor"),
         QStringLiteral("org.gnome.TextEditor"), std::nullopt},
        // An aliased app is the known app: its own Categories are not asked.
        {"code", "Visual Studio Code", {"Development", "IDE"}, QStringLiteral("visual studio code"),
         QStringLiteral("com.microsoft.VSCode"), std::nullopt},
    };
    for (const auto& row : rows) {
        SenseRig rig;
        const QString id = QString::fromUtf8(row.front);
        rig.categories.installed.insert(id, {QString::fromUtf8(row.name), QString()});
        rig.categories.apps.insert(id, row.categories);
        rig.workspace.setFrontApp(id);
        const auto senses = rig.talk().gather(rig.history(), rig.device.now());
        EXPECT_EQ(senses.app, row.app) << row.front;
        EXPECT_EQ(senses.appID, row.appID) << row.front;
        EXPECT_EQ(senses.heavy, row.heavy) << row.front;
    }
}

// g++ 12 at -O1 (the sanitizer build) takes the empty optional passed below for uninitialized.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
TEST(Snapshot, NoAppWhileTrackingIsOffOrNothingIsKnown)
{
    SenseRig rig;
    rig.categories.installed.insert(QStringLiteral("com.ea.games"), {QStringLiteral("Games"), QString()});
    rig.workspace.setFrontApp(QStringLiteral("com.ea.games"));
    rig.tracksApps = false;
    auto senses = rig.talk().gather(rig.history(), rig.device.now());
    EXPECT_FALSE(senses.app || senses.appID || senses.heavy);
    rig.tracksApps = true;
    rig.workspace.setFrontApp(std::nullopt);  // Wayland: the app in front cannot be known
    senses = rig.talk().gather(rig.history(), rig.device.now());
    EXPECT_FALSE(senses.app || senses.appID || senses.heavy);
    EXPECT_EQ(senses.openApps, 0);
    rig.workspace.setOpenApps({{QStringLiteral("a")}, 3});
    EXPECT_EQ(rig.talk().gather(rig.history(), rig.device.now()).openApps, 3);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

TEST(Snapshot, TypingGoalPaceAndFirstActivity)
{
    const struct {
        qint64 presses;
        QList<UsageSpan> usage;
        std::optional<int> toGoal;
        std::optional<double> pace;
        std::optional<int> firstActive;
    } rows[] = {
        {9999, {}, 1, std::nullopt, std::nullopt},
        {10000, {}, std::nullopt, std::nullopt, std::nullopt},
        {900, {{32400, 32400 + 1800}}, 9100, 30.0, 32400},
        {900, {{32400, 32400 + 1799}}, 9100, std::nullopt, 32400},
        {0, {{clockAt(3, 50), clockAt(3, 55)}, {clockAt(7, 15), clockAt(7, 20)}}, 10000, std::nullopt, 26100},
    };
    for (const auto& row : rows) {
        SenseRig rig;
        const auto senses = rig.talk().gather(rig.history({{rig.todayKey(), dayWith(row.presses, row.usage)}}), rig.device.now());
        EXPECT_EQ(senses.toGoal, row.toGoal) << row.presses;
        EXPECT_EQ(senses.pace, row.pace) << row.presses;
        EXPECT_EQ(senses.firstActive, row.firstActive) << row.presses;
    }
}

TEST(Snapshot, TheLastBreakOnlyWhileItIsFresh)
{
    const QList<UsageSpan> two{{clockAt(9, 0), clockAt(10, 0)}, {clockAt(10, 12), clockAt(10, 40)}};
    QList<UsageSpan> three = two;
    three.append({clockAt(10, 45), clockAt(10, 46)});
    const struct {
        QTime now;
        QList<UsageSpan> usage;
        std::optional<int> minutes;
    } rows[] = {
        {QTime(10, 41), two, 12},
        {QTime(10, 45), two, std::nullopt},
        {QTime(10, 47), three, std::nullopt},
    };
    for (const auto& row : rows) {
        SenseRig rig(QDateTime(QDate(2026, 3, 3), row.now, QTimeZone::utc()));
        const auto senses = rig.talk().gather(rig.history({{rig.todayKey(), dayWith(10, row.usage)}}), rig.device.now());
        EXPECT_EQ(senses.lastBreak ? std::optional(senses.lastBreak->minutes) : std::nullopt, row.minutes)
            << row.now.toString().toStdString();
    }
}

TEST(Snapshot, ACallOfFiveHoursNoLongerCounts)
{
    for (const auto& [age, onCall] : {std::pair{5 * 3600, false}, std::pair{5 * 3600 - 1, true}}) {
        SenseRig rig;
        rig.device.sound.startCall(rig.device.now().addSecs(-age));
        EXPECT_EQ(rig.talk().gather(rig.history(), rig.device.now()).onCall, onCall) << age;
    }
}

TEST(Snapshot, TirednessAndScreenRoundHalfAwayFromZero)
{
    SenseRig rig;
    rig.model = SenseTalk::Model{};
    rig.model->fatigue = 0.125;
    rig.model->brightness = 0.125;
    const auto senses = rig.talk().gather(rig.history(), rig.device.now());
    EXPECT_EQ(senses.tired(), 13);
    EXPECT_EQ(senses.screen(), 13);
    EXPECT_EQ(senses.time(), "09:00");
    EXPECT_EQ(senses.weekday, 3);  // a Tuesday
    EXPECT_EQ(senses.month, 3);
}

TEST(Snapshot, WithoutAModelTheModelsFieldsKeepTheirDefaults)
{
    SenseRig rig;
    const auto senses = rig.talk().gather(rig.history(), rig.device.now());
    EXPECT_EQ(senses.fatigue, 0);
    EXPECT_FALSE(senses.brightness || senses.toBed);
    EXPECT_FALSE(senses.typing);
    EXPECT_EQ(senses.stretch, 0);
}
