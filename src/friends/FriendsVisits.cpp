#include "friends/Friends.h"

#include "mascot/MascotNews.h"
#include "platform/Alarm.h"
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

} // namespace

void Friends::later(std::chrono::milliseconds after, std::function<void()> work)
{
    if (!m_life)
        return;
    platform::Alarm* alarm = m_life->alarms.make(this);
    connect(alarm, &platform::Alarm::fired, this, [alarm, work = std::move(work)] {
        alarm->deleteLater();
        work();
    });
    alarm->start(after);
}

bool Friends::fullScreenInFront() const
{
    return m_life && m_life->workspace && m_life->workspace->fullScreenInFront();
}

void Friends::showNextVisit()
{
    if (m_visiting || m_waiting.isEmpty() || !m_model || !m_life)
        return;
    if (const std::optional<QDateTime> muted = m_model->mutedUntil(); muted && *muted > now())
        return;
    if (m_model->isResting() || m_model->onCall() || fullScreenInFront())
        return;
    // A visit that cannot be put on screen stays waiting: taking it would tell its sender that it
    // was seen.
    if (!m_life->visitorReady || !m_life->showVisitor || !m_life->visitorReady())
        return;
    const auto next = std::find_if(m_waiting.cbegin(), m_waiting.cend(), [this](const Hello& h) { return showable(h); });
    if (next == m_waiting.cend())
        return;
    const Hello hello = *next;
    const Shown shown = this->shown(hello);
    m_visiting = true;
    QObject* panel = m_life->showVisitor(hello, shown.outcome, false, shown.shushed, [self = QPointer(this)] {
        if (self)
            self->visitOver();
    });
    if (m_visiting)  // not over at once
        m_visitor = panel;
}

void Friends::visitOver()
{
    m_visiting = false;
    m_visitor = nullptr;
    if (m_heldOnServer)
        poll();
    later(nextVisitAfter, [this] { showNextVisit(); });
}

QStringList Friends::tripLines(const QString& kind, const QString& nickname, const QString& time) const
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

void Friends::setOff(const Person& to, const QString& id, const QDateTime& arrives)
{
    if (now().msecsTo(arrives) < tripAhead) {
        const QStringList lines = tripLines(QStringLiteral("away"), to.nickname);
        QString line;
        if (!lines.isEmpty() && m_life && m_life->random)
            line = lines.at(std::min(qsizetype(m_life->random->unit() * double(lines.size())), lines.size() - 1));
        later(leavesAfter, [this, trip = Trip{to.id, to.nickname, id, line}] {
            setTrip(trip);
            later(tripLength, [this, id = trip.id] { comeBack(id); });
        });
        return;
    }
    if (!m_life || !m_life->news)
        return;
    const QString time = Fmt(s.defaults, s.translations, s.words).time(s.clock.local(arrives));
    m_life->news->tell(QStringLiteral("held"), tripNewsKept, tripLines(QStringLiteral("held"), to.nickname, time));
}

void Friends::comeBack(const QString& id)
{
    if (!m_trip || m_trip->id != id)
        return;  // a later send's trip: not this timer's to end
    const QString name = m_trip->name;
    setTrip(std::nullopt);
    if (m_life && m_life->news)
        m_life->news->tell(QStringLiteral("back"), tripNewsKept, tripLines(QStringLiteral("back"), name));
}

std::optional<Friends::Visit> Friends::lastVisit(const Person& from) const
{
    const auto it = std::find_if(m_guestbook.cbegin(), m_guestbook.cend(),
                                 [&from](const Visit& visit) { return visit.from == from.id; });
    return it == m_guestbook.cend() ? std::nullopt : std::optional(*it);
}
