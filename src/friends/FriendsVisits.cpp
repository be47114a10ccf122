#include "friends/FriendsVisits.h"

#include "friends/FriendsInbox.h"
#include "friends/FriendsModel.h"
#include "friends/FriendsState.h"
#include "friends/HelloRecord.h"
#include "friends/PersonRecord.h"
#include "friends/VisitorStage.h"
#include "friends/VisitRecord.h"

#include "mascot/MascotNews.h"
#include "platform/Bound.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Workspace.h"
#include "talk/SocialTalk.h"
#include "talk/TripWords.h"
#include "text/Fmt.h"

#include <algorithm>
#include <cmath>

// Showing the waiting hellos on the desktop one at a time, while the user is there to see them,
// and following the user's own mascot on its trips to friends' screens.

namespace {

using namespace std::chrono_literals;

constexpr auto nextVisitAfter = 2000ms;   // the pause after each visit
constexpr auto leavesAfter = 1600ms;      // the mascot sets off a moment after the send
constexpr auto tripLength = 120s;
constexpr qint64 tripAhead = 30'000;      // ms: an arrival this far ahead or more is held
constexpr double tripNewsKept = 600;
constexpr std::chrono::milliseconds homeAfterSeen{6000};

} // namespace

FriendsVisits::FriendsVisits(FriendsState& state, FriendsInbox& inbox, Services services, QObject* parent)
    : QObject(parent), m_state(state), m_inbox(inbox), s(services)
{
    connect(&m_inbox, &FriendsInbox::roundEnded, this, &FriendsVisits::showNextVisit);
    // The friend saw the hello the mascot carried: it comes home a moment later.
    connect(&m_inbox, &FriendsInbox::tripSeen, this,
            [this](const QString& id) { m_state.later(this, homeAfterSeen, [this, id] { comeBack(id); }); });
}

QDateTime FriendsVisits::now() const
{
    return m_state.now();
}

bool FriendsVisits::fullScreenInFront() const
{
    return s.workspace && s.workspace->fullScreenInFront();
}

void FriendsVisits::showNextVisit()
{
    const FriendsModel* model = m_state.model();
    if (m_visiting || m_state.waiting().isEmpty() || !model)
        return;
    if (const std::optional<QDateTime> muted = model->mutedUntil(); muted && *muted > now())
        return;
    if (model->isResting() || model->onCall() || fullScreenInFront())
        return;
    // A visit that cannot be put on screen stays waiting: taking it would tell its sender that it
    // was seen.
    if (!s.stage || !s.stage->ready())
        return;
    const QList<Hello>& waiting = m_state.waiting();
    const auto next = std::find_if(waiting.cbegin(), waiting.cend(), [this](const Hello& h) { return m_inbox.showable(h); });
    if (next == waiting.cend())
        return;
    const Hello hello = *next;
    const FriendsInbox::Shown shown = m_inbox.shown(hello);
    m_visiting = true;
    // The stage outlives the clients: the end of a visit is heard while this lives.
    s.stage->show(hello, shown.outcome, false, shown.shushed, platform::bound<>(this, [this] { visitOver(); }));
}

void FriendsVisits::visitOver()
{
    m_visiting = false;
    if (m_inbox.heldOnServer())
        m_inbox.poll();
    m_state.later(this, nextVisitAfter, [this] { showNextVisit(); });
}

QStringList FriendsVisits::tripLines(const QString& kind, const QString& nickname, const QString& time) const
{
    const TripWords words(s.defaults, s.translations, s.words);
    const SocialTalk::Name name(nickname, Language::mascot(s.defaults));
    const bool turkish = Language::mascot(s.defaults) == Language::turkish;
    if (kind == QLatin1StringView("away"))
        return words.away(name);
    if (kind == QLatin1StringView("held"))
        return words.held(name, time, turkish);
    return words.back(name, turkish);
}

void FriendsVisits::setOff(const Person& to, const QString& id, const QDateTime& arrives)
{
    if (now().msecsTo(arrives) < tripAhead) {
        const QStringList lines = tripLines(QStringLiteral("away"), to.nickname);
        QString line;
        if (!lines.isEmpty() && s.random)
            line = lines.at(std::min(qsizetype(s.random->unit() * double(lines.size())), lines.size() - 1));
        m_state.later(this, leavesAfter, [this, trip = FriendsState::Trip{to.id, to.nickname, id, line}] {
            m_state.setTrip(trip);
            m_state.later(this, tripLength, [this, id = trip.id] { comeBack(id); });
        });
        return;
    }
    if (!s.news)
        return;
    const QString time = Fmt(s.defaults, s.translations, s.words).time(s.clock.local(arrives));
    s.news->tell(QStringLiteral("held"), tripNewsKept, tripLines(QStringLiteral("held"), to.nickname, time));
}

void FriendsVisits::comeBack(const QString& id)
{
    if (!m_state.trip() || m_state.trip()->id != id)
        return;  // a later send's trip: not this timer's to end
    const QString name = m_state.trip()->name;
    m_state.setTrip(std::nullopt);
    if (s.news)
        s.news->tell(QStringLiteral("back"), tripNewsKept, tripLines(QStringLiteral("back"), name));
}

std::optional<FriendsVisits::Visit> FriendsVisits::lastVisit(const Person& from) const
{
    const QList<Visit>& guestbook = m_state.guestbook();
    const auto it = std::find_if(guestbook.cbegin(), guestbook.cend(),
                                 [&from](const Visit& visit) { return visit.from == from.id; });
    return it == guestbook.cend() ? std::nullopt : std::optional(*it);
}

bool FriendsVisits::replay(const Visit& visit)
{
    const QList<Person>& friends = m_state.friends();
    const auto friendOf = std::find_if(friends.cbegin(), friends.cend(), [&visit](const Person& p) { return visit.from == p.id; });
    Hello hello;
    hello.id = QStringLiteral("replay");
    hello.kind = visit.costume ? QStringLiteral("gift") : QStringLiteral("hello");
    hello.sentAt = double(now().toMSecsSinceEpoch());
    if (!visit.costume)
        hello.move = visit.move;
    hello.costume = visit.costume;
    hello.note = visit.note;
    hello.entrance = visit.entrance;
    hello.from.id = visit.from.value_or(QStringLiteral("replay"));
    hello.from.nickname = visit.nickname;
    if (friendOf != friends.cend()) {
        hello.from.character = friendOf->character;
        hello.from.costumes = friendOf->costumes;
        hello.from.lamp = friendOf->lamp;
        hello.from.favorite = friendOf->favorite;
    } else {
        hello.from.character = visit.character;
    }
    if (!s.stage)
        return false;
    const std::optional<GiftOutcome> outcome = visit.costume ? std::optional(GiftOutcome::yours) : std::nullopt;
    return s.stage->show(hello, outcome, true, false, [] {});
}

bool FriendsVisits::watch(const Hello& hello, std::optional<GiftOutcome> outcome, std::function<void()> done)
{
    if (!s.stage || !s.stage->ready()) {
        done();
        return false;
    }
    return s.stage->show(hello, outcome, true, false, std::move(done));
}
