// Wires held here: the settings card's services over the whole desktop (the owner check, the file
// dialogs), its card and the gear's mark; the page's own requests through SettingsPageWires.
#include "app/SettingsWiring.h"

#include "app/AppServices.h"
#include "app/DashboardParts.h"
#include "app/ModelParts.h"
#include "app/SettingsPageWires.h"
#include "platform/linux/FileDefaults.h"
#include "settings/SettingsPage.h"
#include "sound/Chimes.h"
#include "text/InterfaceText.h"

SettingsWiring::SettingsWiring(AppServices& app, ModelParts& parts, DashboardParts& dashboard, Updates* updates)
    : m_dialogs([&app, &defaults = dashboard.defaults](const Phrase& phrase) {
          return InterfaceText(defaults, app.translations, app.words).rendered(phrase);
      })
{
    SettingsPageWires::wire(m_model, parts, app.typingSounds, app.chimes, dashboard.defaults);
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
        .settingsFile = platform::native::FileDefaults::defaultPath(),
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
