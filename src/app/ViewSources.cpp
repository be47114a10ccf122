// Wires held here: key capture for the dashboard's banner (its state and its ask), the silence
// menu's requests to the mute, the header meter's work session, the settings request the dashboard
// takes, the tray's held presses and the changes the tray panel follows; tested in
// tests/app/ViewSourcesWiresTest.
#include "app/ViewSources.h"

#include "app/ModelParts.h"
#include "dashboard/KeyAccessModel.h"

namespace ViewSources {

std::unique_ptr<KeyAccessModel> keyAccess(ModelParts& parts)
{
    auto model = std::make_unique<KeyAccessModel>();
    KeyAccessModel* access = model.get();
    Permissions& permissions = parts.permissions;
    const auto state = [access, &permissions] {
        const auto reach = [&permissions] {
            switch (permissions.access()) {
            case platform::InputTap::Access::partial:
                return KeyAccessModel::Reach::someApps;
            case platform::InputTap::Access::unavailable:
                return KeyAccessModel::Reach::noKeyboard;
            case platform::InputTap::Access::granted:
            case platform::InputTap::Access::missing:
                break;
            }
            return KeyAccessModel::Reach::nothing;
        };
        access->setState({.granted = permissions.hasPermission(), .reach = reach(),
                          .timeCounted = permissions.timeCounted()});
    };
    state();
    QObject::connect(&permissions, &ModelPart::changed, access, state);
    QObject::connect(&permissions, &Permissions::permissionHelp, access, &KeyAccessModel::tellHelp);
    QObject::connect(access, &KeyAccessModel::accessRequested, &permissions,
                     [&permissions] { permissions.openPermissionSettings(); });
    return model;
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
