#include "friends-screen/QuickHi.h"

#include "friends/FriendsSending.h"
#include "catalog/MascotAct.h"
#include "catalog/Note.h"
#include "friends-screen/OwnCardTexts.h"
#include "friends/SendRequest.h"
#include "friends/ServerLink.h"
#include "mascot/MascotActBus.h"
#include "platform/Clock.h"
#include "text/Fmt.h"
#include "ui/Chime.h"
#include "ui/ModalPresenter.h"

QuickHi::QuickHi(Services services, friendsrecords::Person person, QObject* parent)
    : QObject(parent), s(std::move(services)), m_person(std::move(person))
{
}

QString QuickHi::helpText() const
{
    return s.texts.rendered(Phrase::of("quick hi: your mascot peeks round the side of their screen · ",
                                       QString::number(price), " points"));
}

void QuickHi::setSending(bool sending)
{
    if (m_sending == sending)
        return;
    m_sending = sending;
    emit sendingChanged(sending);
}

void QuickHi::send()
{
    if (m_sending)
        return;
    setSending(true);
    // What follows the send is told with copies: the row that asked may be rebuilt before it comes.
    const Services services = s;
    const friendsrecords::Person person = m_person;
    auto toast = [services](const QString& text) {
        if (services.modals)
            services.modals->show(text);
    };
    const auto started = services.sending.send({.to = person,
                                                .move = MascotAct::peekIn,
                                                .gift = std::nullopt,
                                                .note = Note(Note::hi),
                                                .place = Visitor::Place::bottomRight,
                                                .entrance = Entrance::beam,
                                                .quick = true,
                                                .replyTo = std::nullopt,
                                                .price = price});
    if (const auto* problem = std::get_if<ServerLink::Problem>(&started)) {
        toast(problem->message);
        return setSending(false);
    }
    FriendsSending::Send* sending = std::get<FriendsSending::Send*>(started);
    connect(sending, &FriendsSending::Send::refused, sending, [toast](const ServerLink::Problem& problem) { toast(problem.message); });
    connect(sending, &FriendsSending::Send::sent, sending, [services, person, toast](const FriendsSending::Delivered& delivered) {
        if (services.acts)
            Mascot::play(MascotAct::wink, *services.acts, std::nullopt, false);
        if (services.sound)
            services.sound(Chime::whoosh);
        toast(arrivalToast(services.texts, services.defaults, services.clock, delivered.arrives,
                           Phrase::of("A quick hi's on its way to ", owncard::isolated(person.nickname))));
    });
    connect(sending, &FriendsSending::Send::refused, this, [this] { setSending(false); });
    connect(sending, &FriendsSending::Send::sent, this, [this] { setSending(false); });
}

QString QuickHi::arrivalToast(const InterfaceText& texts, const platform::Defaults& defaults,
                              const platform::Clock& clock, const QDateTime& arrives, const Phrase& soon)
{
    if (clock.now().msecsTo(arrives) <= soonSeconds * 1000)
        return texts.rendered(soon);
    const Fmt fmt(defaults, texts.translations(), texts.words());
    return texts.rendered(Phrase::of("Quiet hours there: it'll arrive at ", fmt.time(clock.local(arrives))));
}
