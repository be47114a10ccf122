#include "menubar/MenuBarViewModel.h"
#include "ui/MenuBarStyle.h"
#include "watchers/Updates.h"

#include "app/TrayPanelWires.h"
#include "menubar/DashboardOpener.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeAppUpdates.h"
#include "support/DelayedWork.h"
#include "support/ModelRig.h"
#include "text/Fmt.h"
#include "text/Translations.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Action = MenuBarViewModel::Action;

namespace {

// The panel's view-model over the central model on fakes, with a day of presses of the test's choosing.
struct PanelRig : ModelRig {
    void pressToday(qint64 count)
    {
        std::vector<KeyMonitor::Press> presses(size_t(count), KeyMonitor::Press{clock.now().toMSecsSinceEpoch(), 0, 0, false});
        store.record(std::span<const KeyMonitor::Press>(presses.data(), presses.size()), clock.now());
    }
    // Wired as the program wires it, on an update feed of its own unless given one.
    MenuBarViewModel& viewModel(const Updates* updates = nullptr)
    {
        auto& model = *models.emplace_back(std::make_unique<MenuBarViewModel>(MenuBarViewModel::Services{
            .store = store, .defaults = defaults, .settings = settings, .clock = clock, .updates = updates,
            .app = TrayPanelWires::reads(parts), .later = work.later(),
            .compact = [this](qint64 n) { return Fmt(Language(Language::english), translations, words).compact(n); }}));
        TrayPanelWires::wire(model, parts, clock,
                             {.opener = opener, .updates = ownUpdates,
                              .copyCard = [this](const std::optional<MascotState>&) { ++copies; return copyWorks; },
                              .quit = [] {}});
        return model;
    }
    QString title(const MenuBarViewModel& model, Action action) const
    {
        for (const auto& row : model.rows([](const QDateTime& at) { return at.toString(QStringLiteral("HH:mm")); }))
            if (row.action == action)
                return row.title.written();
        return {};
    }
    MenuBarViewModel::Row row(const MenuBarViewModel& model, Action action) const
    {
        for (const auto& each : model.rows([](const QDateTime& at) { return at.toString(QStringLiteral("HH:mm")); }))
            if (each.action == action)
                return each;
        return {Action::quit, "", {}};
    }

    Translations translations;
    ModelParts parts{services()};
    testsupport::DelayedWork work{clock};
    platform::fake::FakeAppUpdates feed;
    Updates ownUpdates{{.clock = clock, .defaults = defaults, .feed = feed, .current = QStringLiteral("2.9")}};
    DashboardOpener opener;
    std::vector<std::unique_ptr<MenuBarViewModel>> models;
    int copies = 0;
    int dashboards = 0;
    bool copyWorks = true;
    QMetaObject::Connection dashboardCount = QObject::connect(&opener, &DashboardOpener::openDashboard, [this] { ++dashboards; });
};

} // namespace

TEST(MenuBarStyle, TitlePerStyle)
{
    Words words;
    Translations translations;
    const Fmt fmt(Language(Language::english), translations, words);
    struct Case {
        MenuBarStyle style;
        qint64 count;
        bool thousand;
        const char* text;
    };
    for (const Case& c : {Case{MenuBarStyle::compact, 999, false, "999"}, Case{MenuBarStyle::compact, 12345, false, "12.3k"},
                          Case{MenuBarStyle::full, 12345, false, "12,345"}, Case{MenuBarStyle::whole, 12345, false, "12k"},
                          Case{MenuBarStyle::whole, 999, false, "999"}, Case{MenuBarStyle::icon, 12345, false, ""},
                          Case{MenuBarStyle::full, 0, false, "0"}}) {
        EXPECT_EQ(MenuBarStyles::text(c.style, c.count, c.thousand, fmt), QString::fromUtf8(c.text))
            << MenuBarStyles::rawValue(c.style).toStdString() << " " << c.count;
    }
    // The thousand flag wins in every style, the icon style too.
    for (MenuBarStyle style : {MenuBarStyle::full, MenuBarStyle::compact, MenuBarStyle::whole, MenuBarStyle::icon})
        EXPECT_EQ(MenuBarStyles::text(style, 2000, true, fmt), QStringLiteral("+1k"));
    EXPECT_EQ(MenuBarStyles::tooltip(12345, fmt), QStringLiteral("Vantel · 12,345"));

    platform::Defaults defaults;
    EXPECT_EQ(MenuBarStyles::stored(defaults), MenuBarStyle::compact);
    defaults.set(platform::keys::menuBarStyle, QStringLiteral("Full"));
    EXPECT_EQ(MenuBarStyles::stored(defaults), MenuBarStyle::compact) << "unknown reads as compact";
    defaults.set(platform::keys::menuBarStyle, QStringLiteral("whole"));
    EXPECT_EQ(MenuBarStyles::stored(defaults), MenuBarStyle::whole);
}

TEST(MenuBarViewModel, GoalAndDay)
{
    PanelRig rig;
    auto& model = rig.viewModel();
    MenuBarViewModel::Day day = model.day();
    EXPECT_EQ(day.presses, 0);
    EXPECT_EQ(day.progress, 0);
    EXPECT_EQ(day.goalText.written(), QStringLiteral("0% of 10K"));

    rig.pressToday(15300);
    day = model.day();
    EXPECT_EQ(day.presses, 15300);
    EXPECT_DOUBLE_EQ(day.progress, 1.53);
    EXPECT_EQ(day.goalText.written(), QStringLiteral("153% of 10K"));
    EXPECT_EQ(day.goalText.key(), QStringLiteral("{0}% of {1}"));
    EXPECT_EQ(day.hours[size_t(day.currentHour)], 15300);
    EXPECT_EQ(MenuBarViewModel::goalPhrase(9999, 10000, QStringLiteral("10K")).written(), QStringLiteral("99% of 10K"));
}

TEST(MenuBarViewModel, RowsAndCheckMarks)
{
    PanelRig rig;
    auto& model = rig.viewModel();
    const auto rows = model.rows([](const QDateTime&) { return QString(); });
    QStringList titles;
    for (const auto& row : rows)
        titles << row.title.written();
    EXPECT_EQ(titles, (QStringList{"Open dashboard", "Launch at login", "Chime every 10K", "Break reminder every 50m",
                                   "stfu for…", "Copy today's card", "Settings…", "Check for updates…", "Quit Vantel"}));
    EXPECT_EQ(rows[1].icon, QStringLiteral("sunrise"));
    EXPECT_EQ(rows[2].icon, QStringLiteral("bell"));
    EXPECT_EQ(rows[8].icon, QStringLiteral("power"));
    EXPECT_EQ(rows[8].sound, Chime::back);
    EXPECT_EQ(rows[0].sound, Chime::click);
    EXPECT_EQ(rows[7].detail, std::optional(QStringLiteral("dev")));
    EXPECT_TRUE(rig.row(model, Action::chime).checked);
    EXPECT_TRUE(rig.row(model, Action::breakReminder).checked);

    rig.defaults.set(platform::keys::breakMinutes, 25);
    rig.defaults.set(platform::keys::breakReminders, false);
    EXPECT_EQ(rig.title(model, Action::breakReminder), QStringLiteral("Break reminder every 25m"));
    EXPECT_FALSE(rig.row(model, Action::breakReminder).checked);
    model.perform(Action::breakReminder);
    EXPECT_TRUE(rig.defaults.get(platform::keys::breakReminders));

    model.perform(Action::settings);
    EXPECT_TRUE(rig.parts.model.wantsSettings());
    EXPECT_EQ(rig.dashboards, 1);
}

TEST(MenuBarViewModel, ChimeWithSoundsOffTurnsSoundsOnAndKeepsTheChime)
{
    PanelRig rig;
    rig.defaults.set(platform::keys::sounds, false);
    auto& model = rig.viewModel();
    ASSERT_TRUE(rig.parts.commit.chimesAtMilestones());
    EXPECT_FALSE(rig.row(model, Action::chime).checked) << "no sounds, no chime";
    model.perform(Action::chime);
    EXPECT_TRUE(rig.defaults.get(platform::keys::sounds));
    EXPECT_TRUE(rig.parts.commit.chimesAtMilestones());
    EXPECT_TRUE(rig.row(model, Action::chime).checked);
    model.perform(Action::chime);
    EXPECT_FALSE(rig.parts.commit.chimesAtMilestones());
}

TEST(MenuBarViewModel, SilenceRowOnlyWhileTheSilenceRuns)
{
    PanelRig rig;
    auto& model = rig.viewModel();
    rig.parts.muting.mute(30);
    ASSERT_TRUE(model.silenced());
    auto row = rig.row(model, Action::silence);
    EXPECT_EQ(row.title.written(), QStringLiteral("Silent till ") + rig.clock.now().addSecs(1800).toString(QStringLiteral("HH:mm")));
    EXPECT_EQ(row.title.key(), QStringLiteral("Silent till {0}"));
    EXPECT_EQ(row.icon, QStringLiteral("speaker.slash.fill"));
    // Past its end but not yet ended by the heartbeat: the row offers silence again.
    rig.clock.advance(std::chrono::minutes(31));
    EXPECT_FALSE(model.silenced());
    row = rig.row(model, Action::silence);
    EXPECT_EQ(row.title.written(), QStringLiteral("stfu for…"));
    EXPECT_EQ(row.icon, QStringLiteral("speaker.slash"));
}

TEST(MenuBarViewModel, UpdateRow)
{
    PanelRig rig;
    platform::fake::FakeAppUpdates feed;
    rig.defaults.set(platform::keys::updateAvailable, QStringLiteral("2.10"));
    Updates updates({.clock = rig.clock, .defaults = rig.defaults, .feed = feed, .current = QStringLiteral("2.9")});
    auto& model = rig.viewModel(&updates);
    auto row = rig.row(model, Action::update);
    EXPECT_EQ(row.title.written(), QStringLiteral("Update to 2.10…"));
    EXPECT_EQ(row.icon, QStringLiteral("arrow.down.circle.fill"));
    EXPECT_TRUE(row.accent);
    EXPECT_EQ(row.detail, std::nullopt);

    Updates dev({.clock = rig.clock, .defaults = rig.defaults, .feed = feed, .current = QStringLiteral("dev")});
    auto& devModel = rig.viewModel(&dev);
    row = rig.row(devModel, Action::update);
    EXPECT_EQ(row.title.written(), QStringLiteral("Check for updates…"));
    EXPECT_EQ(row.detail, std::optional(QStringLiteral("dev")));
    EXPECT_FALSE(row.accent);
}

TEST(MenuBarViewModel, CopyConfirmationLastsFromTheFirstCopy)
{
    PanelRig rig;
    auto& model = rig.viewModel();
    int changes = 0;
    QObject::connect(&model, &MenuBarViewModel::changed, [&] { ++changes; });
    model.perform(Action::copyCard);
    EXPECT_TRUE(model.copied());
    EXPECT_EQ(rig.title(model, Action::copyCard), QStringLiteral("Copied — paste it anywhere"));
    EXPECT_TRUE(rig.row(model, Action::copyCard).checked);
    rig.work.advance(1.0);
    model.perform(Action::copyCard);  // a second copy within the time
    EXPECT_EQ(rig.copies, 2);
    rig.work.advance(0.81);           // 1.81 s after the first: its reset ends the confirmation
    EXPECT_FALSE(model.copied());
    EXPECT_EQ(rig.title(model, Action::copyCard), QStringLiteral("Copy today's card"));
    rig.work.advance(1.0);
    EXPECT_FALSE(model.copied());
    EXPECT_GE(changes, 3);

    rig.copyWorks = false;
    model.perform(Action::copyCard);
    EXPECT_FALSE(model.copied()) << "a failed copy confirms nothing";
}

TEST(PanelPlacement, InsideTheScreenFromTheTray)
{
    const QRect screen(0, 28, 1920, 1052);  // a top bar of 28 px
    const QSize panel(300, 500);
    struct Case {
        const char* where;
        std::optional<QRect> icon;
        QPoint pointer;
        QRect available;
        QPoint expected;
    };
    for (const Case& c : {
             Case{"top left", QRect(4, 2, 24, 24), {}, screen, {8, 36}},
             Case{"top right", QRect(1890, 2, 24, 24), {}, screen, {1920 - 8 - 300, 36}},
             Case{"top middle", QRect(1000, 2, 24, 24), {}, screen, {1000, 36}},
             Case{"bottom right", QRect(1880, 1052, 32, 28), {}, QRect(0, 0, 1920, 1050), {1612, 1050 - 8 - 500}},
             Case{"no geometry, pointer at the top", std::nullopt, {500, 10}, screen, {500, 36}},
             Case{"no geometry, pointer at the bottom", std::nullopt, {1900, 1070}, QRect(0, 0, 1920, 1050),
                  {1612, 1050 - 8 - 500}},
         }) {
        EXPECT_EQ(PanelPlacement::topLeft(c.icon, c.pointer, c.available, panel), c.expected) << c.where;
    }
}
