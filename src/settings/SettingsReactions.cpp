#include "settings/SettingsReactions.h"

void SettingsReactions::react(const QString& key)
{
    using namespace platform::keys;
    if (key == breakReminders.name || key == eyeReminders.name || key == bedtimeReminders.name
        || key == pointsMessages.name) {
        // Only switching a reminder on asks; switching one off never does.
        if (m_defaults.get(platform::DefaultsKey<bool>{key, false}))
            m_effects.askNotifications();
    } else if (key == softensFlashes.name) {
        m_effects.updateFlashGuard();
    } else if (key == sounds.name) {
        if (m_defaults.get(sounds))
            m_effects.reveal();
    } else if (key == language.name) {
        m_effects.presentAgain();
    } else if (key == typingSounds.name) {
        if (m_defaults.get(typingSounds))
            m_effects.prepareTyping();
    } else if (key == typingSoundsKind.name) {
        m_effects.demoTyping();
    }
}
