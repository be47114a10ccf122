#include "friends-screen/QuickHi.h"

#include "friends/FriendsSending.h"
#include "friends/FriendsVisits.h"
#include "economy/Inventory.h"
#include "friends-screen/OwnCardTexts.h"
#include "friends/ServerLink.h"
#include "mascot/MascotActBus.h"
#include "platform/Clock.h"
#include "platform/ReferenceDate.h"
#include "text/Fmt.h"
#include "ui/Chime.h"
#include "ui/ModalPresenter.h"

#include <QPointer>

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
    // What the reply needs is copied: the row that asked may be rebuilt before it comes.
    const Services services = s;
    const friendsrecords::Person person = m_person;
    auto finish = [self = QPointer(this), services](const QString& toast) {
        if (services.modals)
            services.modals->show(toast);
        if (self)
            self->setSending(false);
    };
    if (!services.inventory.serverBacked() || services.inventory.points() < price)
        return finish(services.link.problem(QStringLiteral("points")).message);
    const QJsonObject body{{QStringLiteral("to"), person.id},
                           {QStringLiteral("kind"), QStringLiteral("hello")},
                           {QStringLiteral("move"), QStringLiteral("peekIn")},
                           {QStringLiteral("place"), QStringLiteral("bottomRight")},
                           {QStringLiteral("note"), QStringLiteral("hi")},
                           {QStringLiteral("quick"), true}};
    services.sending.deliver(body, [services, person, finish](std::variant<FriendsSending::Delivered, ServerLink::Problem> answer) {
        if (const auto* problem = std::get_if<ServerLink::Problem>(&answer))
            return finish(problem->message);
        const FriendsSending::Delivered& delivered = std::get<FriendsSending::Delivered>(answer);
        if (delivered.points) {
            services.inventory.setPoints(*delivered.points);
            services.inventory.save();
        }
        const QDateTime now = services.clock.now();
        services.sending.noteSent(friendsrecords::Sent{.to = person.id,
                                                .move = QStringLiteral("peekIn"),
                                                .at = ReferenceDate::seconds(now),
                                                .costume = std::nullopt,
                                                .note = QStringLiteral("hi"),
                                                .id = delivered.id,
                                                .deliveredAt = std::nullopt,
                                                .seenAt = std::nullopt});
        services.visits.setOff(person, delivered.id, delivered.arrives);
        if (services.acts)
            Mascot::play(MascotAct::wink, *services.acts, std::nullopt, false);
        if (services.sound)
            services.sound(Chime::whoosh);
        finish(arrivalToast(services.texts, services.defaults, services.clock, delivered.arrives,
                            Phrase::of("A quick hi's on its way to ", owncard::isolated(person.nickname))));
    });
}

QString QuickHi::arrivalToast(const InterfaceText& texts, const platform::Defaults& defaults,
                              const platform::Clock& clock, const QDateTime& arrives, const Phrase& soon)
{
    if (clock.now().msecsTo(arrives) <= soonSeconds * 1000)
        return texts.rendered(soon);
    const Fmt fmt(defaults, texts.translations(), texts.words());
    return texts.rendered(Phrase::of("Quiet hours there: it'll arrive at ", fmt.time(clock.local(arrives))));
}
