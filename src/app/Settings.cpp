#include "app/Settings.h"

#include "economy/Inventory.h"
#include "platform/Defaults.h"
#include "platform/UserAccount.h"

#include <limits>

bool Settings::flag(const char* key) const
{
    // Missing or of another type reads as on.
    return m_defaults.boolValue(QLatin1String(key)).value_or(true);
}

int Settings::breakMinutes() const
{
    const auto minutes = m_defaults.integer(QStringLiteral("breakMinutes"));
    if (!minutes || *minutes < std::numeric_limits<int>::min() || *minutes > std::numeric_limits<int>::max())
        return 50;
    return int(*minutes);
}

MascotCharacter Settings::mascot() const
{
    const auto raw = m_defaults.string(QStringLiteral("mascot"));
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
    QString name = m_defaults.string(QStringLiteral("userName")).value_or(QString());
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
    const auto raw = m_defaults.string(QStringLiteral("appearance"));
    return raw ? Appearance::fromRaw(*raw).value_or(AppearanceMode::system) : AppearanceMode::system;
}
