#pragma once
#include "mascot/MascotCharacter.h"
#include "ui/Theme.h"

#include <QString>

#include <array>
#include <optional>

namespace platform {
class Defaults;
class UserAccount;
}
class Inventory;

// Typed getters over the user defaults, each with one key, one type and one default. They read
// anew at every call and never write.
class Settings {
public:
    Settings(const platform::Defaults& defaults, const platform::UserAccount& account,
             const Inventory& inventory)
        : m_defaults(defaults), m_account(account), m_inventory(inventory) {}

    bool breakReminders() const { return flag("breakReminders"); }
    bool bedtimeReminders() const { return flag("bedtimeReminders"); }
    bool pointsMessages() const { return flag("pointsMessages"); }
    bool tracksApps() const { return flag("tracksApps"); }
    bool dimsScreen() const { return flag("dimsScreen"); }
    int breakMinutes() const;
    MascotCharacter mascot() const;
    QString userName() const;
    QString defaultUserName() const;
    AppearanceMode appearance() const;

    const platform::Defaults& defaults() const { return m_defaults; }

    // The first word of an account's full name, else its login name.
    static QString firstName(const QString& fullName, const QString& loginName);

private:
    bool flag(const char* key) const;

    const platform::Defaults& m_defaults;
    const platform::UserAccount& m_account;
    const Inventory& m_inventory;
};
