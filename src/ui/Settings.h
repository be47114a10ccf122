#pragma once
#include "catalog/MascotCharacter.h"
#include "ui/Theme.h"

#include <QString>

#include <array>
#include <optional>

namespace platform {
class Defaults;
class UserAccount;
}
class Inventory;
enum class MenuBarStyle;

// The user's choices that need more than one key's read (the owned mascot, the account's name, the
// appearance), and the plain ones the app reads, over the key table in platform/DefaultsKey.h.
// They read anew at every call and never write.
class Settings {
public:
    Settings(const platform::Defaults& defaults, const platform::UserAccount& account,
             const Inventory& inventory)
        : m_defaults(defaults), m_account(account), m_inventory(inventory) {}

    bool breakReminders() const;
    bool bedtimeReminders() const;
    bool pointsMessages() const;
    bool tracksApps() const;
    bool dimsScreen() const;
    bool eyeReminders() const;
    bool softensFlashes() const;
    bool milestoneChime() const;
    int breakMinutes() const;
    MascotCharacter mascot() const;
    QString userName() const;
    QString defaultUserName() const;
    AppearanceMode appearance() const;
    MenuBarStyle menuBarStyle() const;
    bool menuBarPress() const;

    const platform::Defaults& defaults() const { return m_defaults; }

    // The first word of an account's full name, else its login name.
    static QString firstName(const QString& fullName, const QString& loginName);

private:
    const platform::Defaults& m_defaults;
    const platform::UserAccount& m_account;
    const Inventory& m_inventory;
};
