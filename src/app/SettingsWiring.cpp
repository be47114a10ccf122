#include "app/SettingsWiring.h"

#include "app/AppServices.h"
#include "app/DashboardParts.h"
#include "app/ModelParts.h"
#include "platform/DesktopSettings.h"
#include "settings/SettingsPage.h"
#include "sound/Chimes.h"
#include "text/InterfaceText.h"

SettingsWiring::SettingsWiring(AppServices& app, ModelParts& parts, DashboardParts& dashboard, Updates* updates)
    : m_dialogs([&app, &defaults = dashboard.defaults](const Phrase& phrase) {
          return InterfaceText(defaults, app.translations, app.words).rendered(phrase);
      })
{
    m_services.reset(new SettingsServices{
        .theme = dashboard.theme,
        .defaults = dashboard.defaults,
        .translations = app.translations,
        .words = app.words,
        .settings = dashboard.settings,
        .clock = dashboard.clock,
        .sound = Chimes::pressPlayer(&app.chimes),
        .model = model(app, parts, dashboard.defaults),
        .friends = &app.friends,
        .updates = updates,
        .game = &dashboard.game,
        .owner = &m_owner,
        .dialogs = &m_dialogs,
    });
}

DashboardServices::SettingsCard SettingsWiring::card() const
{
    const SettingsServices* s = m_services.get();
    return {.modal = [s](ModalPresenter* modals) { return SettingsPage::card(*s, modals); },
            .badge = [s](QWidget* gear) { mark(*s, gear, SettingsAttention::Placement::corner); }};
}

void SettingsWiring::markRow(QWidget* row) const
{
    mark(*m_services, row, SettingsAttention::Placement::trailingEnd);
}

void SettingsWiring::mark(const SettingsServices& s, QWidget* over, SettingsAttention::Placement placement)
{
    new SettingsAttention({.defaults = s.defaults, .facts = s.model.facts, .onChange = s.model.onChange,
                           .help = [&s] {
                               return InterfaceText(s.defaults, s.translations, s.words)
                                   .rendered(Phrase("a permission is off: see settings"));
                           }},
                          over, placement);
}

SettingsServices::Model SettingsWiring::model(AppServices& app, ModelParts& parts, platform::Defaults& defaults)
{
    Permissions& permissions = parts.permissions;
    ScreenCare& screen = parts.screen;
    SleepRhythm& rhythm = parts.rhythm;
    DayCommit& commit = parts.commit;
    AppModel& appModel = parts.model;
    TypingSounds& typing = app.typingSounds;
    return {
        .facts = [&permissions, &screen] {
            return MissingPermissions::Facts{.hasPermission = permissions.hasPermission(),
                                             .notifications = permissions.notificationStatus(),
                                             .launchesAtLogin = permissions.launchesAtLogin(),
                                             .brightnessKnown = screen.brightness().has_value(),
                                             .screenRecordingAllowed = screen.screenRecordingAllowed()};
        },
        .sleepWindow = [&rhythm] { return rhythm.sleepWindow(); },
        .dimmedTonight = [&screen]() -> std::optional<std::pair<int, int>> {
            const auto report = screen.dimmedTonight();
            return report ? std::optional(std::pair(report->from, report->to)) : std::nullopt;
        },
        .todayPresses = [&commit] { return commit.countedAndHeld(); },
        .chimesAtMilestones = [&commit] { return commit.chimesAtMilestones(); },
        .setChimesAtMilestones = [&commit](bool on) { commit.setChimesAtMilestones(on); },
        .setLaunchesAtLogin = [&permissions](bool on) { permissions.setLaunchesAtLogin(on); },
        .refreshPermissions = [&appModel] { appModel.refreshPermissions(); },
        .askKeyboard = [&permissions] { permissions.openPermissionSettings(); },
        .askNotifications = [&appModel] { appModel.requestNotifications(); },
        .openNotificationSettings = [] {
            const auto command = DesktopSettings::notificationSettings();
            return command && DesktopSettings::open(*command);
        },
        .updateFlashGuard = [&screen] { screen.updateFlashGuard(); },
        .demoTyping = [&typing, &defaults] { typing.demo(TypingSounds::kind(defaults)); },
        .prepareTyping = [&typing] { typing.prepare(); },
        .reveal = [&chimes = app.chimes] { chimes.play(Chime::reveal); },
        // Not the day's count, which changes with every key: the page reads it when it is built.
        .onChange = ModelPart::follow({&permissions, &screen, &rhythm}),
        .onHelp = [&permissions](QObject* receiver, std::function<void(const QString&)> help) {
            QObject::connect(&permissions, &Permissions::permissionHelp, receiver, std::move(help));
        },
    };
}
