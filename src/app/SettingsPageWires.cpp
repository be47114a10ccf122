// Wires held here: every request of the settings page's model (the desktop's answers, key capture,
// notifications, launch at login, the milestone chime, the flash guard, the typing sounds, the
// reveal chime, each setting chosen) and the state it shows; tested in tests/app/SettingsPageWiresTest.
#include "app/SettingsPageWires.h"

#include "app/ModelParts.h"
#include "platform/DesktopSettings.h"
#include "settings/SettingsPageModel.h"
#include "settings/SettingsReactions.h"
#include "sound/Chimes.h"
#include "sound/TypingSounds.h"

#include <memory>

void SettingsPageWires::wire(SettingsPageModel& model, ModelParts& parts, TypingSounds& typing, Chimes& chimes,
                             platform::Defaults& defaults)
{
    Permissions& permissions = parts.permissions;
    ScreenCare& screen = parts.screen;
    SleepRhythm& rhythm = parts.rhythm;
    DayCommit& commit = parts.commit;
    AppModel& appModel = parts.model;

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
    QObject::connect(&model, &SettingsPageModel::revealRequested, &chimes,
                     [&chimes] { chimes.play(Chime::reveal); });

    storeChoices(model, defaults);
}

void SettingsPageWires::storeChoices(SettingsPageModel& model, platform::Defaults& defaults)
{
    auto reactions = std::make_shared<SettingsReactions>(
        defaults, SettingsReactions::Effects{.askNotifications = [&model] { model.askNotifications(); },
                                             .updateFlashGuard = [&model] { model.updateFlashGuard(); },
                                             .reveal = [&model] { model.reveal(); },
                                             .presentAgain = [&model] { model.languageChosen(); },
                                             .prepareTyping = [&model] { model.prepareTyping(); },
                                             .demoTyping = [&model] { model.demoTyping(); }});
    QObject::connect(&model, &SettingsPageModel::settingChosen, &model,
                     [reactions](const QString& key, const QVariant& value, const QVariant& fallback) {
                         reactions->write(key, value, fallback);
                     });
}
