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
    wire(m_model, app, parts, dashboard.defaults);
    m_services.reset(new SettingsServices{
        .theme = dashboard.theme,
        .defaults = dashboard.defaults,
        .translations = app.translations,
        .words = app.words,
        .settings = dashboard.settings,
        .clock = dashboard.clock,
        .sound = Chimes::pressPlayer(&app.chimes),
        .model = m_model,
        .friends = &app.friendsState,
        .account = &app.friends.account,
        .link = &app.link,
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
    new SettingsAttention({.defaults = s.defaults, .model = s.model,
                           .help = [&s] {
                               return InterfaceText(s.defaults, s.translations, s.words)
                                   .rendered(Phrase("a permission is off: see settings"));
                           }},
                          over, placement);
}

void SettingsWiring::wire(SettingsPageModel& model, AppServices& app, ModelParts& parts, platform::Defaults& defaults)
{
    Permissions& permissions = parts.permissions;
    ScreenCare& screen = parts.screen;
    SleepRhythm& rhythm = parts.rhythm;
    DayCommit& commit = parts.commit;
    AppModel& appModel = parts.model;
    TypingSounds& typing = app.typingSounds;

    // The state, as the parts have it now and at each of their changes.
    const auto facts = [&model, &permissions, &screen] {
        model.setFacts({.hasPermission = permissions.hasPermission(),
                        .notifications = permissions.notificationStatus(),
                        .launchesAtLogin = permissions.launchesAtLogin(),
                        .brightnessKnown = screen.brightness().has_value(),
                        .screenRecordingAllowed = screen.screenRecordingAllowed()});
    };
    const auto dimming = [&model, &screen] {
        const auto report = screen.dimmedTonight();
        model.setDimmedTonight(report ? std::optional(std::pair(report->from, report->to)) : std::nullopt);
    };
    const auto window = [&model, &rhythm] { model.setSleepWindow(rhythm.sleepWindow()); };
    const auto day = [&model, &commit] { model.setDay(commit.countedAndHeld(), commit.chimesAtMilestones()); };
    facts();
    dimming();
    window();
    day();
    QObject::connect(&permissions, &ModelPart::changed, &model, facts);
    QObject::connect(&screen, &ModelPart::changed, &model, facts);
    QObject::connect(&screen, &ModelPart::changed, &model, dimming);
    QObject::connect(&rhythm, &ModelPart::changed, &model, window);
    QObject::connect(&commit, &ModelPart::changed, &model, day);
    QObject::connect(&permissions, &Permissions::permissionHelp, &model, &SettingsPageModel::permissionHelp);

    // The requests.
    QObject::connect(&model, &SettingsPageModel::refreshRequested, &appModel, [&appModel] {
        appModel.refreshPermissions();
    });
    QObject::connect(&model, &SettingsPageModel::keyboardAccessRequested, &permissions,
                     [&permissions] { permissions.openPermissionSettings(); });
    QObject::connect(&model, &SettingsPageModel::notificationsRequested, &appModel,
                     [&appModel] { appModel.requestNotifications(); });
    QObject::connect(&model, &SettingsPageModel::notificationSettingsRequested, &model, [&model] {
        const auto command = DesktopSettings::notificationSettings();
        if (!command || !DesktopSettings::open(*command))
            model.notificationSettingsMissing();
    });
    QObject::connect(&model, &SettingsPageModel::launchAtLoginChosen, &permissions,
                     [&permissions](bool on) { permissions.setLaunchesAtLogin(on); });
    QObject::connect(&model, &SettingsPageModel::chimesAtMilestonesChosen, &commit,
                     [&commit](bool on) { commit.setChimesAtMilestones(on); });
    QObject::connect(&model, &SettingsPageModel::flashGuardRequested, &screen, [&screen] { screen.updateFlashGuard(); });
    QObject::connect(&model, &SettingsPageModel::typingDemoRequested, &typing,
                     [&typing, &defaults] { typing.demo(TypingSounds::kind(defaults)); });
    QObject::connect(&model, &SettingsPageModel::typingPrepareRequested, &typing, [&typing] { typing.prepare(); });
    QObject::connect(&model, &SettingsPageModel::revealRequested, &app.chimes,
                     [&chimes = app.chimes] { chimes.play(Chime::reveal); });
}
