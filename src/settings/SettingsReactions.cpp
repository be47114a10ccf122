#include "settings/SettingsReactions.h"

#include <limits>

bool SettingsReactions::write(const QString& key, const QVariant& value, const QVariant& fallback)
{
    const QVariant before = read(key, fallback);
    m_defaults.set(key, value);
    if (before == value)
        return false;
    react(key);
    return true;
}

QVariant SettingsReactions::read(const QString& key, const QVariant& fallback) const
{
    switch (fallback.typeId()) {
    case QMetaType::Bool: return m_defaults.boolValue(key).value_or(fallback.toBool());
    case QMetaType::Int: {
        // A number beyond an int's range reads as absent, as for a typed read.
        const auto stored = m_defaults.integer(key);
        if (!stored || *stored < std::numeric_limits<int>::min() || *stored > std::numeric_limits<int>::max())
            return fallback;
        return int(*stored);
    }
    case QMetaType::Double: return m_defaults.number(key).value_or(fallback.toDouble());
    case QMetaType::QString: return m_defaults.string(key).value_or(fallback.toString());
    default: return m_defaults.value(key);
    }
}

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
