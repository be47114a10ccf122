#include "ui/Settings.h"

#include "economy/Inventory.h"
#include "platform/DefaultsKey.h"
#include "platform/UserAccount.h"
#include "ui/MenuBarStyle.h"

// Each reads as the key's default when missing or of another type.
bool Settings::breakReminders() const { return m_defaults.get(platform::keys::breakReminders); }
bool Settings::bedtimeReminders() const { return m_defaults.get(platform::keys::bedtimeReminders); }
bool Settings::pointsMessages() const { return m_defaults.get(platform::keys::pointsMessages); }
bool Settings::tracksApps() const { return m_defaults.get(platform::keys::tracksApps); }
bool Settings::dimsScreen() const { return m_defaults.get(platform::keys::dimsScreen); }
bool Settings::eyeReminders() const { return m_defaults.get(platform::keys::eyeReminders); }
bool Settings::softensFlashes() const { return m_defaults.get(platform::keys::softensFlashes); }
bool Settings::milestoneChime() const { return m_defaults.get(platform::keys::milestoneChime); }
int Settings::breakMinutes() const { return m_defaults.get(platform::keys::breakMinutes); }

MascotCharacter Settings::mascot() const
{
    const auto raw = m_defaults.find(platform::keys::mascot);
    if (!raw)
        return MascotCharacter::razare;
    const auto character = Mascot::characterFromRaw(*raw);
    if (!character || *character == MascotCharacter::razare)
        return MascotCharacter::razare;
    if (!m_inventory.owns(QStringLiteral("character.") + *raw))
        return MascotCharacter::razare;
    return *character;
}

QString Settings::firstName(const QString& fullName, const QString& loginName)
{
    const QStringList pieces = fullName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? loginName : pieces.first();
}

QString Settings::defaultUserName() const
{
    return firstName(m_account.fullName(), m_account.loginName());
}

QString Settings::userName() const
{
    QString name = m_defaults.get(platform::keys::userName);
    // Spaces and tabs only: a line break is part of the name as the user typed it.
    qsizetype start = 0, end = name.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(name[start]))
        ++start;
    while (end > start && blank(name[end - 1]))
        --end;
    name = name.mid(start, end - start);
    return name.isEmpty() ? defaultUserName() : name;
}

AppearanceMode Settings::appearance() const
{
    return Appearance::stored(m_defaults);
}

MenuBarStyle Settings::menuBarStyle() const
{
    return MenuBarStyles::stored(m_defaults);
}

bool Settings::menuBarPress() const
{
    return m_defaults.get(platform::keys::menuBarPress);
}
