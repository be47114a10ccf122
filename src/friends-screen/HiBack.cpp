#include "friends-screen/HiBack.h"

#include "friends-screen/OwnCardTexts.h"
#include "friends/FriendsAccount.h"
#include "friends/FriendsSending.h"
#include "friends/FriendsVisits.h"
#include "friends-screen/QuickHi.h"
#include "friends/ServerLink.h"
#include "mascot/MascotActBus.h"
#include "platform/Bound.h"
#include "platform/Clock.h"
#include "ui/Chime.h"
#include "ui/ModalPresenter.h"

HiBack::HiBack(Services services, friendsrecords::Visit visit, QObject* parent)
    : QObject(parent), s(std::move(services)), m_visit(std::move(visit))
{
}

bool HiBack::offered() const
{
    return !m_answered && m_visit.repliesFree(s.clock.now());
}

QString HiBack::label(bool compact) const
{
    return s.texts.rendered(compact ? Phrase("hi back") : Phrase("hi back · free"));
}

QString HiBack::helpText() const
{
    return s.texts.rendered(Phrase("a hello straight back, free: your mascot's favourite move, saying hi"));
}

void HiBack::setSending(bool sending)
{
    if (m_sending == sending)
        return;
    m_sending = sending;
    emit sendingChanged(sending);
}

void HiBack::send()
{
    if (m_sending)
        return;
    setSending(true);
    // What the answer needs is copied: the view that asked may be gone before it comes.
    const Services services = s;
    const QString nickname = m_visit.nickname;
    const auto settled = platform::bound<bool>(this, [this](bool sent) {
        if (sent)
            m_answered = true;
        setSending(false);
        if (sent)
            emit answered();
    });
    s.sending.reply(m_visit, [services, nickname, settled](std::variant<QDateTime, ServerLink::Problem> outcome) {
        QString toast;
        if (const auto* problem = std::get_if<ServerLink::Problem>(&outcome)) {
            toast = problem->message;
        } else {
            std::optional<MascotAct> move = services.account.favorite();
            if (!move || *move == MascotAct::smooch)
                move = MascotAct::wink;
            if (services.acts)
                Mascot::play(*move, *services.acts, std::nullopt, false);
            if (services.sound)
                services.sound(Chime::whoosh);
            toast = QuickHi::arrivalToast(services.texts, services.defaults, services.clock, std::get<QDateTime>(outcome),
                                          Phrase::of("Hi back to ", owncard::isolated(nickname), ", on the house"));
        }
        if (services.modals)
            services.modals->show(toast);
        settled(std::holds_alternative<QDateTime>(outcome));
    });
}

VisitReplay::VisitReplay(FriendsVisits& visits, Later later, friendsrecords::Visit visit, QObject* parent)
    : QObject(parent), m_visits(visits), m_later(std::move(later)), m_visit(std::move(visit))
{
}

QString VisitReplay::symbol() const
{
    return m_playing ? QStringLiteral("waveform") : QStringLiteral("play.fill");
}

void VisitReplay::setPlaying(bool playing)
{
    if (m_playing == playing)
        return;
    m_playing = playing;
    emit playingChanged(playing);
}

void VisitReplay::replay()
{
    if (m_playing)
        return;
    // The panel hides itself when its visit is over; here it only keeps clicks from starting the
    // visit over while it plays.
    setPlaying(m_visits.replay(m_visit));
    const quint64 round = ++m_round;
    m_later(guard, platform::bound<>(this, [this, round] {
        if (m_round == round)
            setPlaying(false);
    }));
}
