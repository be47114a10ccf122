#pragma once
#include "dashboard/DashboardServices.h"
#include "platform/linux/PolkitOwnerCheck.h"
#include "settings/ProfileMoveCards.h"
#include "settings/SettingsServices.h"

#include <memory>

struct AppServices;
struct DashboardParts;
class ModelParts;
class Updates;

// The settings card's services over the model's parts, made once for the life of the program,
// and the card and the gear's mark as the dashboard opens them.
class SettingsWiring {
public:
    SettingsWiring(AppServices& app, ModelParts& parts, DashboardParts& dashboard, Updates* updates);

    const SettingsServices& services() const { return *m_services; }
    DashboardServices::SettingsCard card() const;

    // What the page reads of the model and does through it.
    static SettingsServices::Model model(AppServices& app, ModelParts& parts, platform::Defaults& defaults);

private:
    platform::native::PolkitOwnerCheck m_owner;
    FileDialogs m_dialogs;
    std::unique_ptr<SettingsServices> m_services;
};
