#include "friends/FriendsState.h"

#include "friends/FriendsModel.h"
#include "friends/FriendsSaved.h"
#include "friends/HelloRecord.h"
#include "friends/PersonRecord.h"
#include "friends/ProfileRecord.h"
#include "friends/SentRecord.h"
#include "friends/VisitRecord.h"
#include "friends/ProfileKey.h"
#include "friends/ServerLink.h"
#include "platform/Alarm.h"
#include "platform/Bound.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"

#include <limits>
#include <utility>
#include <variant>

struct FriendsState::Records {
    std::optional<Profile> me;
    QList<Person> friends;
    QList<Person> incoming;
    QList<Person> outgoing;
    QList<Hello> waiting;
    QList<Visit> guestbook;
    QList<Sent> sentLog;
};

FriendsState::FriendsState(ServerLink& link, Services services, QObject* parent)
    : QObject(parent), m_link(link), s(services), m_records(std::make_unique<Records>())
{
    m_movedAt = s.defaults.find(platform::keys::profileMovedAt);
    // What the last run kept; a blob that does not read is set aside and the client starts empty.
    using friendsrecords::SavedRead;
    if (SavedRead read = SavedRead::load(s.defaults, s.clock); read.kind == SavedRead::Kind::read) {
        friendsrecords::Saved& saved = read.saved;
        Records& r = *m_records;
        r.me = std::move(saved.me);
        r.friends = std::move(saved.friends);
        r.incoming = std::move(saved.incoming);
        r.outgoing = std::move(saved.outgoing);
        r.waiting = std::move(saved.waiting);
        r.guestbook = std::move(saved.guestbook);
        r.sentLog = std::move(saved.sent);
        m_seenToReport = std::move(saved.seenToReport);
    }
    m_quietStart = s.defaults.get(platform::keys::friendsQuietStart);
    m_quietEnd = s.defaults.get(platform::keys::friendsQuietEnd);
    // A saved profile whose token is gone from the keyring is no account; a keyring that cannot say
    // keeps it.
    if (m_records->me)
        m_link.token().read(platform::bound<BearerToken::Read>(this, [this](BearerToken::Read read) {
            if (read.status == BearerToken::Status::missing)
                dropState();
        }));
    connect(&m_link, &ServerLink::movedAway, this, &FriendsState::movedAway);
    connect(&m_link, &ServerLink::accountGone, this, &FriendsState::forget);
}

FriendsState::~FriendsState() = default;

const std::optional<FriendsState::Profile>& FriendsState::me() const
{
    return m_records->me;
}

void FriendsState::setMe(std::optional<Profile> me)
{
    change(m_records->me, std::move(me), &FriendsState::meChanged);
}

bool FriendsState::isJoined() const
{
    return m_records->me && !m_records->me->isHidden();
}

const QList<FriendsState::Person>& FriendsState::friends() const
{
    return m_records->friends;
}

void FriendsState::setFriends(QList<Person> friends)
{
    change(m_records->friends, std::move(friends), &FriendsState::friendsChanged);
}

const QList<FriendsState::Person>& FriendsState::incoming() const
{
    return m_records->incoming;
}

void FriendsState::setIncoming(QList<Person> incoming)
{
    change(m_records->incoming, std::move(incoming), &FriendsState::incomingChanged);
}

const QList<FriendsState::Person>& FriendsState::outgoing() const
{
    return m_records->outgoing;
}

void FriendsState::setOutgoing(QList<Person> outgoing)
{
    change(m_records->outgoing, std::move(outgoing), &FriendsState::outgoingChanged);
}

const QList<FriendsState::Hello>& FriendsState::waiting() const
{
    return m_records->waiting;
}

void FriendsState::setWaiting(QList<Hello> waiting)
{
    change(m_records->waiting, std::move(waiting), &FriendsState::waitingChanged);
}

bool FriendsState::anyWaiting() const
{
    return !m_records->waiting.isEmpty();
}

const QList<FriendsState::Visit>& FriendsState::guestbook() const
{
    return m_records->guestbook;
}

void FriendsState::setGuestbook(QList<Visit> visits)
{
    change(m_records->guestbook, std::move(visits), &FriendsState::guestbookChanged);
}

const QList<FriendsState::Sent>& FriendsState::sentLog() const
{
    return m_records->sentLog;
}

void FriendsState::setSentLog(QList<Sent> sent)
{
    change(m_records->sentLog, std::move(sent), &FriendsState::sentLogChanged);
}

void FriendsState::setModel(FriendsModel* model)
{
    m_model = model;
}

FriendsModel* FriendsState::model() const
{
    return m_model;
}

const KeyStore* FriendsState::ownStore() const
{
    return m_model ? m_model->store() : nullptr;
}

void FriendsState::setMovedAt(std::optional<QDateTime> at)
{
    m_movedAt = at;
    if (at)
        s.defaults.set(platform::keys::profileMovedAt, *at);
    else
        s.defaults.remove(platform::keys::profileMovedAt);
    emit movedAtChanged();
}

void FriendsState::keepQuiet(int start, int end)
{
    m_quietStart = start;
    m_quietEnd = end;
    s.defaults.set(platform::keys::friendsQuietStart, start);
    s.defaults.set(platform::keys::friendsQuietEnd, end);
    emit quietChanged();
}

bool FriendsState::quietNow() const
{
    return friendsrecords::quietEnds(m_quietStart, m_quietEnd, now()).has_value();
}

void FriendsState::save()
{
    const Records& r = *m_records;
    friendsrecords::Saved{.me = r.me,
                          .friends = r.friends,
                          .incoming = r.incoming,
                          .outgoing = r.outgoing,
                          .waiting = r.waiting,
                          .guestbook = r.guestbook,
                          .sent = r.sentLog,
                          .seenToReport = m_seenToReport}
        .store(s.defaults);
}

void FriendsState::forget()
{
    m_link.closeLive();
    m_link.token().write(std::nullopt);
    ProfileKey::keep(s.keychain, std::nullopt, [](bool) {});
    dropState();
    setStatus({});
    friendsrecords::Saved::remove(s.defaults);
}

void FriendsState::dropState()
{
    setMe(std::nullopt);
    setTrip(std::nullopt);
    dropLists();
}

void FriendsState::dropLists()
{
    setFriends({});
    setIncoming({});
    setOutgoing({});
    setWaiting({});
    setGuestbook({});
    setSentLog({});
    // The old account's seen ids must not go out under a new one, nor what the clients owed.
    m_seenToReport.clear();
    emit listsDropped();
}

void FriendsState::movedAway()
{
    if (!m_records->me)
        return;
    forget();
    s.defaults.set(platform::keys::friendsLeft, true);
    setMovedAt(now());
}

QDateTime FriendsState::now() const
{
    return s.clock.now();
}

double FriendsState::secondsSince(const QDateTime& at) const
{
    if (!at.isValid())
        return std::numeric_limits<double>::infinity();
    return double(at.msecsTo(now())) / 1000.0;
}

void FriendsState::later(QObject* context, std::chrono::milliseconds after, std::function<void()> work)
{
    platform::Alarm* alarm = s.alarms.make(context);
    connect(alarm, &platform::Alarm::fired, context, [alarm, work = std::move(work)] {
        alarm->deleteLater();
        work();
    });
    alarm->start(after);
}
