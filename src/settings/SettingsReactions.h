#pragma once
#include "platform/DefaultsKey.h"

#include <QVariant>

#include <functional>

// What the settings card sets off when the user changes a setting. A change is stored at once;
// the reaction follows only when the stored value really changed, and never for what the card
// showed when it opened. What the rest of the app does on its own for a changed key (the theme,
// the deck's plan, the click listener, the tray's mark) is not repeated here.
class SettingsReactions {
public:
    struct Effects {
        std::function<void()> askNotifications;  // its answer refreshes the model's grants
        std::function<void()> updateFlashGuard;  // asks for the screen where it must
        std::function<void()> reveal;            // the chime of sounds switched on
        std::function<void()> presentAgain;      // the card anew, in the new language
        std::function<void()> prepareTyping;
        std::function<void()> demoTyping;        // the newly chosen style, once
    };

    SettingsReactions(platform::Defaults& defaults, Effects effects)
        : m_defaults(defaults), m_effects(std::move(effects)) {}

    // Stores the value; false, and nothing set off, when the key already read as it.
    template <typename T>
    bool write(const platform::DefaultsKey<T>& key, const std::type_identity_t<T>& value)
    {
        return write(key.name, QVariant::fromValue(value), QVariant::fromValue(key.fallback));
    }
    // The same for a key by its name, read as the type of `fallback` (a bool, an int, a double or a
    // string), and as `fallback` while it is absent or holds another type.
    bool write(const QString& key, const QVariant& value, const QVariant& fallback);

    platform::Defaults& defaults() const { return m_defaults; }

private:
    void react(const QString& key);
    QVariant read(const QString& key, const QVariant& fallback) const;

    platform::Defaults& m_defaults;
    Effects m_effects;
};
