#include "friends/Friends.h"

#include "economy/Collectible.h"
#include "economy/Inventory.h"
#include "economy/MascotAct.h"
#include "economy/MascotCharacter.h"
#include "platform/Alarm.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "ui/Settings.h"

#include <QJsonArray>
#include <QTimeZone>

#include <array>

// The profile friends see, kept in step with this computer: only what differs goes out.

namespace {

// The moves every user can perform without owning them.
constexpr std::array builtInMoves{
    MascotAct::glance, MascotAct::tilt,  MascotAct::wink,      MascotAct::curious, MascotAct::grin,
    MascotAct::lookAround, MascotAct::squint, MascotAct::yawn, MascotAct::droop,   MascotAct::nodOff,
    MascotAct::sigh,   MascotAct::mumble, MascotAct::nod,      MascotAct::headShake, MascotAct::peek,
    MascotAct::snort,  MascotAct::sulk,  MascotAct::mmph,      MascotAct::shade,   MascotAct::peer,
};

QJsonValue orNull(const std::optional<QString>& text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

} // namespace

QStringList Friends::wearing() const
{
    QStringList worn;
    if (!m_life)
        return worn;
    const Inventory::Equipped& equipped = m_life->inventory.equipped();
    for (const Costume::Slot slot : {Costume::Slot::neck, Costume::Slot::face, Costume::Slot::eyes, Costume::Slot::head})
        if (const auto it = equipped.find(slot); it != equipped.end())
            worn.append(it->second.rawValue());
    return worn;
}

bool Friends::everyday(MascotAct act)
{
    return std::find(builtInMoves.begin(), builtInMoves.end(), act) != builtInMoves.end();
}

std::optional<MascotAct> Friends::favorite() const
{
    const std::optional<MascotAct> act = Mascot::actFromRaw(s.defaults.get(platform::keys::favoriteMove));
    if (!act)
        return std::nullopt;
    if (everyday(*act))
        return act;
    if (m_life && m_life->inventory.owns(Collectible(*act).id()))
        return act;
    return std::nullopt;
}

QString Friends::mascotLang() const
{
    return Language::mascot(s.defaults) == Language::turkish ? QStringLiteral("tr") : QStringLiteral("en");
}

QJsonObject Friends::profileDifference(const Profile& held) const
{
    QJsonObject body;
    if (!m_life)
        return body;
    const QString character = Mascot::rawValue(m_life->settings.mascot());
    if (character != held.character)
        body.insert(QStringLiteral("character"), character);
    if (const QStringList worn = wearing(); worn != held.costumes)
        body.insert(QStringLiteral("costumes"), QJsonArray::fromStringList(worn));
    const Inventory::Equipped& equipped = m_life->inventory.equipped();
    std::optional<QString> lamp;
    if (const auto it = equipped.find(Costume::Slot::lamp); it != equipped.end())
        lamp = it->second.rawValue();
    if (lamp != held.lamp)
        body.insert(QStringLiteral("lamp"), orNull(lamp));
    std::optional<QString> favourite;
    if (const auto act = favorite())
        favourite = Mascot::rawValue(*act);
    if (favourite != held.favorite)
        body.insert(QStringLiteral("favorite"), orNull(favourite));
    if (const QString lang = mascotLang(); lang != held.lang)
        body.insert(QStringLiteral("lang"), lang);
    if (const QString zone = QString::fromUtf8(s.clock.timeZone().id()); zone != held.tz)
        body.insert(QStringLiteral("tz"), zone);
    if (m_quietStart != held.quietStart || m_quietEnd != held.quietEnd) {
        body.insert(QStringLiteral("quietStart"), m_quietStart);
        body.insert(QStringLiteral("quietEnd"), m_quietEnd);
    }
    return body;
}

void Friends::profileChanged()
{
    if (m_profile)
        m_profile->start(std::chrono::milliseconds(3000));
}

void Friends::syncProfile(std::function<void()> done)
{
    if (!done)
        done = [] {};
    syncName([self = QPointer(this), done = std::move(done)] {
        if (!self || !self->m_me)
            return done();
        const QJsonObject body = self->profileDifference(*self->m_me);
        if (body.isEmpty())
            return done();
        self->call<std::optional<MeReply>>(
            QStringLiteral("PATCH"), QStringLiteral("/v1/me"), body, true,
            [self, done](std::variant<std::optional<MeReply>, Problem> answer) {
                if (self)
                    if (auto* reply = std::get_if<std::optional<MeReply>>(&answer); reply && *reply) {
                        self->heardMe((*reply)->me);
                        self->save();
                    }
                done();
            });
    });
}
