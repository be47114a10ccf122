// Wires held here: the dashboard banner's key capture, the header meter's work session, the silence
// menu's mute, the settings request the dashboard takes, the tray's held presses and the changes
// the tray panel follows.
#include "app/ViewSources.h"

#include "app/ModelParts.h"

namespace ViewSources {

PermissionBanner::Permission permission(ModelParts& parts)
{
    Permissions& permissions = parts.permissions;
    return {.granted = [&permissions] { return permissions.hasPermission(); },
            .reach = [&permissions] {
                switch (permissions.access()) {
                case platform::InputTap::Access::partial:
                    return PermissionBanner::Reach::someApps;
                case platform::InputTap::Access::unavailable:
                    return PermissionBanner::Reach::noKeyboard;
                case platform::InputTap::Access::granted:
                case platform::InputTap::Access::missing:
                    break;
                }
                return PermissionBanner::Reach::nothing;
            },
            .timeCounted = [&permissions] { return permissions.timeCounted(); },
            .onChange = ModelPart::follow({&permissions}),
            .ask = [&permissions] { permissions.openPermissionSettings(); },
            .onHelp = [&permissions](QObject* receiver, std::function<void(const QString&)> help) {
                QObject::connect(&permissions, &Permissions::permissionHelp, receiver, std::move(help));
            }};
}

TirednessMeter::Session tiredness(const ModelParts& parts)
{
    const WorkSession& session = parts.session;
    return {.fatigue = [&session] { return session.fatigue(); },
            .resting = [&session] { return session.isResting(); },
            .freshness = [&session] { return session.freshness(); },
            .onChange = ModelPart::follow({&session})};
}

ShushMenuModel* silenceMenu(ModelParts& parts, platform::Defaults& defaults, const platform::Clock& clock,
                            std::function<void(Chime)> play, const QString& name, QObject* parent)
{
    Muting& muting = parts.muting;
    auto* model = new ShushMenuModel({.until = [&muting] { return muting.mutedUntil(); }, .defaults = defaults,
                                      .clock = clock, .play = std::move(play)},
                                     name, parent);
    QObject::connect(model, &ShushMenuModel::silenceRequested, &muting,
                     [&muting](std::optional<int> minutes) { muting.mute(minutes); });
    QObject::connect(model, &ShushMenuModel::silenceEndRequested, &muting, [&muting] { muting.endMute(); });
    return model;
}

DashboardServices::SettingsRequest settingsRequest(ModelParts& parts)
{
    AppModel& model = parts.model;
    return {.take = [&model] { return model.takeSettingsRequest(); },
            .onAsk = [&model](QObject* receiver, std::function<void()> asked) {
                QObject::connect(&model, &AppModel::wantsSettingsChanged, receiver, std::move(asked));
            }};
}

MenuBarItem::Held held(const ModelParts& parts)
{
    const DayCommit& commit = parts.commit;
    return {.count = [&commit] { return commit.countedAndHeld(); },
            .thousand = [&commit] { return commit.thousandAt().has_value(); },
            .onChange = ModelPart::follow({&commit})};
}

ModelPart::Follow panelChanges(const ModelParts& parts)
{
    return ModelPart::follow({&parts.permissions, &parts.session, &parts.commit, &parts.muting, &parts.screen,
                              &parts.rhythm, &parts.watchers});
}

} // namespace ViewSources
