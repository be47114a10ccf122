#include "settings/SettingsPageModel.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Authorization = platform::Notifications::Authorization;

MissingPermissions::Facts allowed()
{
    return {.hasPermission = true, .notifications = Authorization::authorized, .launchesAtLogin = true,
            .brightnessKnown = true, .screenRecordingAllowed = true};
}

// Counts each of the model's requests by name, in order.
struct Requests {
    QStringList seen;
    explicit Requests(SettingsPageModel& model)
    {
        const auto note = [this](const char* what) { return [this, what] { seen << QString::fromLatin1(what); }; };
        QObject::connect(&model, &SettingsPageModel::refreshRequested, note("refresh"));
        QObject::connect(&model, &SettingsPageModel::keyboardAccessRequested, note("keyboard"));
        QObject::connect(&model, &SettingsPageModel::notificationsRequested, note("notifications"));
        QObject::connect(&model, &SettingsPageModel::notificationSettingsRequested, note("settings"));
        QObject::connect(&model, &SettingsPageModel::flashGuardRequested, note("flashGuard"));
        QObject::connect(&model, &SettingsPageModel::typingDemoRequested, note("demo"));
        QObject::connect(&model, &SettingsPageModel::typingPrepareRequested, note("prepare"));
        QObject::connect(&model, &SettingsPageModel::revealRequested, note("reveal"));
        QObject::connect(&model, &SettingsPageModel::launchAtLoginChosen,
                         [this](bool on) { seen << (on ? QStringLiteral("login on") : QStringLiteral("login off")); });
        QObject::connect(&model, &SettingsPageModel::chimesAtMilestonesChosen,
                         [this](bool on) { seen << (on ? QStringLiteral("chimes on") : QStringLiteral("chimes off")); });
    }
};

} // namespace

TEST(SettingsPageModelTest, ChangedOnlyWhenWhatThePageShowsChanges)
{
    struct Case {
        const char* name;
        std::function<void(SettingsPageModel&)> set;
        int changes;
    };
    const QList<Case> cases{
        {"the same facts", [](SettingsPageModel& m) { m.setFacts(allowed()); }, 0},
        {"one fact off", [](SettingsPageModel& m) { auto f = allowed(); f.launchesAtLogin = false; m.setFacts(f); }, 1},
        {"the same facts twice over", [](SettingsPageModel& m) { m.setFacts(allowed()); m.setFacts(allowed()); }, 0},
        {"a sleep window learned", [](SettingsPageModel& m) { m.setSleepWindow(SleepWindow{1380, 420, 3, std::nullopt}); }, 1},
        {"still no sleep window", [](SettingsPageModel& m) { m.setSleepWindow(std::nullopt); }, 0},
        {"dimmed tonight", [](SettingsPageModel& m) { m.setDimmedTonight(std::pair(80, 60)); }, 1},
        {"dimmed further", [](SettingsPageModel& m) { m.setDimmedTonight(std::pair(80, 60)); m.setDimmedTonight(std::pair(80, 50)); }, 2},
        // Today's count changes with every key: it is kept, never announced.
        {"a new count", [](SettingsPageModel& m) { m.setDay(20000, false); }, 0},
    };
    for (const Case& c : cases) {
        SettingsPageModel model;
        model.setFacts(allowed());
        int changes = 0;
        QObject::connect(&model, &SettingsPageModel::changed, [&changes] { ++changes; });
        c.set(model);
        EXPECT_EQ(changes, c.changes) << c.name;
    }
}

TEST(SettingsPageModelTest, KeepsWhatWasSet)
{
    SettingsPageModel model;
    EXPECT_EQ(model.facts(), MissingPermissions::Facts{});
    EXPECT_TRUE(model.chimesAtMilestones());
    model.setFacts(allowed());
    model.setSleepWindow(SleepWindow{1380, 420, 3, 1320});
    model.setDimmedTonight(std::pair(70, 55));
    model.setDay(12345, false);
    EXPECT_EQ(model.facts(), allowed());
    EXPECT_EQ(model.sleepWindow(), (SleepWindow{1380, 420, 3, 1320}));
    EXPECT_EQ(model.dimmedTonight(), std::optional(std::pair(70, 55)));
    EXPECT_EQ(model.todayPresses(), 12345);
    EXPECT_FALSE(model.chimesAtMilestones());
}

TEST(SettingsPageModelTest, TheNotificationButtonAsksOnceThenOpensTheDesktopsSettings)
{
    const QList<std::pair<Authorization, QString>> cases{
        {Authorization::notDetermined, QStringLiteral("notifications")},
        {Authorization::denied, QStringLiteral("settings")},
        {Authorization::authorized, QStringLiteral("settings")},
    };
    for (const auto& [status, expected] : cases) {
        SettingsPageModel model;
        auto facts = allowed();
        facts.notifications = status;
        model.setFacts(facts);
        Requests requests(model);
        model.allowNotifications();
        EXPECT_EQ(requests.seen, QStringList{expected}) << int(status);
    }
}

TEST(SettingsPageModelTest, EachActionIsOneRequest)
{
    SettingsPageModel model;
    Requests requests(model);
    model.refresh();
    model.askKeyboard();
    model.askNotifications();
    model.setLaunchesAtLogin(false);
    model.setChimesAtMilestones(true);
    model.updateFlashGuard();
    model.prepareTyping();
    model.demoTyping();
    model.reveal();
    EXPECT_EQ(requests.seen, (QStringList{"refresh", "keyboard", "notifications", "login off", "chimes on", "flashGuard",
                                          "prepare", "demo", "reveal"}));
    // A request answers nothing by itself: the state moves only when the composition root sets it.
    EXPECT_EQ(model.facts(), MissingPermissions::Facts{});
}

TEST(SettingsPageModelTest, AMissingSettingsProgramIsTold)
{
    SettingsPageModel model;
    int told = 0;
    QObject::connect(&model, &SettingsPageModel::notificationSettingsUnavailable, [&told] { ++told; });
    model.notificationSettingsMissing();
    EXPECT_EQ(told, 1);
}
