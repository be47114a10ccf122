#include "friends/FriendsAccount.h"
#include "friends/FriendsReplies.h"
#include "friends/FriendsState.h"

#include "friends/FriendsSending.h"

#include "catalog/Collectible.h"
#include "catalog/MascotAct.h"
#include "catalog/MascotCharacter.h"
#include "economy/Inventory.h"
#include "friends/FriendsSignIn.h"
#include "friends/ServerLink.h"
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

QJsonValue orNull(const std::optional<QString>& text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

// The account's own work made of calls: what it asks is parented to it, so that nothing of it is
// heard once it is aborted or gone, and it ends with an empty body.
class AccountWork final : public ServerCall {
public:
    using Work = std::function<void(AccountWork& work)>;
    AccountWork(Work work, QObject* parent) : ServerCall(parent), m_work(std::move(work)) {}
    void done() { end(QByteArray()); }

protected:
    void begin() override { m_work(*this); }

private:
    Work m_work;
};

} // namespace

using friendsrecords::MeReply;

QStringList FriendsAccount::wearing() const
{
    QStringList worn;
    const Inventory::Equipped& equipped = s.inventory.equipped();
    for (const Costume::Slot slot : {Costume::Slot::neck, Costume::Slot::face, Costume::Slot::eyes, Costume::Slot::head})
        if (const auto it = equipped.find(slot); it != equipped.end())
            worn.append(it->second.rawValue());
    return worn;
}

std::optional<MascotAct> FriendsAccount::favorite() const
{
    const std::optional<MascotAct> act = Mascot::actFromRaw(s.defaults.get(platform::keys::favoriteMove));
    if (!act)
        return std::nullopt;
    if (FriendsSending::everyday(*act))
        return act;
    if (s.inventory.owns(Collectible(*act).id()))
        return act;
    return std::nullopt;
}

QString FriendsAccount::mascotLang() const
{
    return Language::mascot(s.defaults) == Language::turkish ? QStringLiteral("tr") : QStringLiteral("en");
}

QJsonObject FriendsAccount::profileDifference(const Profile& held) const
{
    QJsonObject body;
    const QString character = Mascot::rawValue(s.settings.mascot());
    if (character != held.character)
        body.insert(QStringLiteral("character"), character);
    if (const QStringList worn = wearing(); worn != held.costumes)
        body.insert(QStringLiteral("costumes"), QJsonArray::fromStringList(worn));
    const Inventory::Equipped& equipped = s.inventory.equipped();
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
    if (m_state.quietStart() != held.quietStart || m_state.quietEnd() != held.quietEnd) {
        body.insert(QStringLiteral("quietStart"), m_state.quietStart());
        body.insert(QStringLiteral("quietEnd"), m_state.quietEnd());
    }
    return body;
}

void FriendsAccount::profileChanged()
{
    if (m_profile)
        m_profile->start(std::chrono::milliseconds(3000));
}

void FriendsAccount::syncProfile(std::function<void()> done)
{
    ServerCall* sync = profileSync();
    if (done)
        connect(sync, &ServerCall::finished, this, [done = std::move(done)] { done(); });
    sync->start();
}

ServerCall* FriendsAccount::profileSync()
{
    // The name first: a difference read before it would send the old one again.
    return new AccountWork(
        [this](AccountWork& work) {
            syncName(&work, [this, &work] {
                const QJsonObject body = m_state.me() ? profileDifference(*m_state.me()) : QJsonObject();
                if (body.isEmpty())
                    return work.done();
                m_link.start<std::optional<MeReply>>(
                    {QStringLiteral("PATCH"), QStringLiteral("/v1/me"), body, true}, &work,
                    [this, &work](std::variant<std::optional<MeReply>, Problem> answer) {
                        if (auto* reply = std::get_if<std::optional<MeReply>>(&answer); reply && *reply) {
                            m_signIn.heardMe((*reply)->me);
                            m_state.save();
                        }
                        work.done();
                    });
            });
        },
        this);
}

void FriendsAccount::setQuiet(int start, int end)
{
    if (start == m_state.quietStart() && end == m_state.quietEnd())
        return;
    m_state.keepQuiet(start, end);
    syncProfile();
}
