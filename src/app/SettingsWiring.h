#pragma once
#include "dashboard/DashboardServices.h"
#include "platform/linux/PolkitOwnerCheck.h"
#include "settings/PermissionWarning.h"
#include "settings/ProfileMoveCards.h"
#include "settings/SettingsServices.h"

#include <memory>

struct AppServices;
struct DashboardParts;
class ModelParts;
class Updates;

// The settings card's services over the model's parts, made once for the life of the program,
// the card and the gear's mark as the dashboard opens them, and the mark of the tray panel's
// settings row.
class SettingsWiring {
public:
    SettingsWiring(AppServices& app, ModelParts& parts, DashboardParts& dashboard, Updates* updates);

    const SettingsServices& services() const { return *m_services; }
    DashboardServices::SettingsCard card() const;
    // Lays the attention mark over the trailing end of a row that opens the settings.
    void markRow(QWidget* row) const;

private:
    static void mark(const SettingsServices& s, QWidget* over, SettingsAttention::Placement placement);

    SettingsPageModel m_model;
    platform::native::PolkitOwnerCheck m_owner;
    FileDialogs m_dialogs;
    std::unique_ptr<SettingsServices> m_services;
};
