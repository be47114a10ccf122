#include "friends-screen/ComposerModel.h"

#include "friends/FriendsSending.h"
#include "friends/FriendsState.h"
#include "friends/FriendsVisits.h"
#include "economy/Inventory.h"
#include "friends-screen/FriendPanelState.h"
#include "friends-screen/OwnCardTexts.h"
#include "friends/PersonRecord.h"
#include "friends/SendRequest.h"
#include "friends/SentRecord.h"
#include "friends/ServerLink.h"
#include "friends/SocialCircle.h"
#include "mascot/MascotActBus.h"
#include "platform/Bound.h"
#include "platform/Clock.h"
#include "platform/DefaultsKey.h"
#include "platform/ReferenceDate.h"
#include "talk/SocialTalk.h"
#include "text/Fmt.h"
#include "ui/Chime.h"
#include "ui/ModalPresenter.h"

#include <QJsonObject>

namespace {

using Step = composer::Step;
using Mode = composer::Mode;

// What a send started with: the choices of the moment of the press.
struct Snapshot {
    Mode mode = Mode::hello;
    friendsrecords::Person person;
    std::optional<Costume> gift;
    std::optional<Note> note;
    Visitor::Place place = Visitor::Place::bottomRight;
    MascotAct move = MascotAct::wink;
    Entrance entrance = Entrance::beam;
};

// Hellos (not gifts) in the sent log to that friend on the local day of `now`.
qint64 hellosToday(const FriendsState& friends, const QString& to, const platform::Clock& clock)
{
    const QDate today = clock.local(clock.now()).date();
    qint64 count = 0;
    for (const friendsrecords::Sent& sent : friends.sentLog())
        if (sent.to == to && !sent.costume && clock.local(ReferenceDate::date(sent.at)).date() == today)
            ++count;
    return count;
}

} // namespace

struct ComposerModel::Chosen {
    std::optional<friendsrecords::Person> person;
};

ComposerModel::ComposerModel(Services services, FriendPanelState& panel, QObject* parent)
    : QObject(parent), s(std::move(services)), m_panel(panel), m_chosen(std::make_unique<Chosen>())
{
    // A send told as out of reach may have gone all the same: once its late reply has settled it in
    // the log, "Can't reach the server" is no longer true.
    connect(&s.friends, &FriendsState::sentLogChanged, this, [this] {
        if (!m_problem || !m_problemSent || !m_chosen->person)
            return;
        const double since = ReferenceDate::seconds(*m_problemSent) - 1;
        const QList<friendsrecords::Sent>& log = s.friends.sentLog();
        if (std::none_of(log.cbegin(), log.cend(),
                         [&](const friendsrecords::Sent& sent) {
                             return sent.to == m_chosen->person->id && sent.at >= since && !sent.unsettled();
                         }))
            return;
        m_problem.reset();
        m_problemSent.reset();
        emit changed();
    });
    connect(&m_panel, &FriendPanelState::modeChanged, this, [this] {
        m_problem.reset();
        m_step.reset();
        if (mode() == Mode::hello || m_gift)
            ++m_take;
        touched();
    });
    connect(&m_panel, &FriendPanelState::changed, this, &ComposerModel::changed);
    // The stored choices are shared with every other view that writes them.
    connect(&s.defaults, &platform::Defaults::changed, this, [this](const QString& key) {
        if (key == platform::keys::friendsMove.name || key == platform::keys::friendsEntrance.name ||
            key == platform::keys::friendsPlace.name || key == platform::keys::language.name)
            emit changed();
    });
    connect(&s.inventory, &Inventory::changed, this, &ComposerModel::changed);
    connect(&s.inventory, &Inventory::ownedChanged, this, &ComposerModel::changed);
    connect(&s.inventory, &Inventory::serverBackedChanged, this, &ComposerModel::changed);
}

ComposerModel::~ComposerModel() = default;

const std::optional<friendsrecords::Person>& ComposerModel::person() const
{
    return m_chosen->person;
}

ComposerModel::Mode ComposerModel::mode() const
{
    return m_panel.mode();
}

void ComposerModel::touched()
{
    m_panel.setDrafting(drafted());
    emit changed();
}

void ComposerModel::setPerson(const friendsrecords::Person& person)
{
    const bool other = !m_chosen->person || m_chosen->person->id != person.id;
    m_chosen->person = person;
    if (other)
        m_problem.reset();
    touched();
}

// ---- the steps

ComposerModel::Step ComposerModel::current() const
{
    return m_step.value_or(defaultStep(mode()));
}

ComposerModel::Step ComposerModel::defaultStep(Mode mode)
{
    return mode == Mode::hello ? Step::note : Step::pick;
}

QList<ComposerModel::Step> ComposerModel::kept(Mode mode)
{
    if (mode == Mode::hello)
        return {Step::pick, Step::way, Step::place};
    return {Step::note, Step::place};
}

void ComposerModel::go(Step step)
{
    if (step == defaultStep(mode()))
        m_step.reset();
    else
        m_step = step;
    touched();
}

QString ComposerModel::stepTitle(Step step) const
{
    switch (step) {
    case Step::pick:
        return s.texts.rendered(mode() == Mode::hello ? Phrase("Move") : Phrase("Gift"));
    case Step::note:
        return s.texts.rendered(Phrase("Message"));
    case Step::way:
        return s.texts.rendered(Phrase("Arrival"));
    case Step::place:
        return s.texts.rendered(Phrase("Where"));
    }
    return {};
}

QString ComposerModel::stepSymbol(Step step, Mode mode)
{
    switch (step) {
    case Step::pick:
        return mode == Mode::hello ? QStringLiteral("hand.wave") : QStringLiteral("gift");
    case Step::note:
        return QStringLiteral("text.bubble");
    case Step::way:
        return QStringLiteral("figure.walk.arrival");
    case Step::place:
        return QStringLiteral("rectangle.inset.bottomright.filled");
    }
    return {};
}

std::optional<QString> ComposerModel::stepDetail(Step step) const
{
    const Language language = s.texts.language();
    Translations& translations = s.texts.translations();
    Words& words = s.texts.words();
    switch (step) {
    case Step::pick:
        if (mode() == Mode::hello)
            return Mascot::title(move(), language, translations, words);
        if (!m_gift)
            return std::nullopt;
        return Collectible(*m_gift).title(language, translations, words);
    case Step::note:
        if (const auto note = saying())
            return note->text(language, translations, words);
        return std::nullopt;
    case Step::way:
        return entrance().title(language, translations, words);
    case Step::place:
        return placeTitle(place());
    }
    return std::nullopt;
}

QString ComposerModel::placeTitle(Visitor::Place place) const
{
    switch (place) {
    case Visitor::Place::topLeft:
        return s.texts.rendered(Phrase("Top left"));
    case Visitor::Place::top:
        return s.texts.rendered(Phrase("Top"));
    case Visitor::Place::topRight:
        return s.texts.rendered(Phrase("Top right"));
    case Visitor::Place::left:
        return s.texts.rendered(Phrase("Left"));
    case Visitor::Place::right:
        return s.texts.rendered(Phrase("Right"));
    case Visitor::Place::bottomLeft:
        return s.texts.rendered(Phrase("Bottom left"));
    case Visitor::Place::bottom:
        return s.texts.rendered(Phrase("Bottom"));
    case Visitor::Place::bottomRight:
        break;
    }
    return s.texts.rendered(Phrase("Bottom right"));
}

// ---- the choices

QString ComposerModel::moveName() const
{
    return s.defaults.get(platform::keys::friendsMove);
}

void ComposerModel::setMoveName(const QString& raw)
{
    s.defaults.set(platform::keys::friendsMove, raw);
}

MascotAct ComposerModel::move() const
{
    const QList<MascotAct> sendable = s.sending.sendable();
    if (const auto stored = Mascot::actFromRaw(moveName()); stored && sendable.contains(*stored))
        return *stored;
    return sendable.isEmpty() ? MascotAct::wink : sendable.first();
}

void ComposerModel::pickMove(MascotAct act)
{
    setMoveName(Mascot::rawValue(act));
    ++m_take;
    m_problem.reset();
    touched();
}

void ComposerModel::setHelloNote(std::optional<Note> note)
{
    m_helloNote = note;
    touched();
}

void ComposerModel::setGiftNote(std::optional<Note> note)
{
    m_giftNote = note;
    touched();
}

std::optional<Note> ComposerModel::saying() const
{
    return mode() == Mode::gift ? m_giftNote : m_helloNote;
}

void ComposerModel::pickGift(Costume costume)
{
    m_gift = costume;
    ++m_take;
    m_problem.reset();
    touched();
}

Visitor::Place ComposerModel::place() const
{
    return Visitor::placeOf(s.defaults.find(platform::keys::friendsPlace));
}

void ComposerModel::setPlace(Visitor::Place place)
{
    s.defaults.set(platform::keys::friendsPlace, Visitor::rawValue(place));
}

QString ComposerModel::entranceName() const
{
    return s.defaults.get(platform::keys::friendsEntrance);
}

void ComposerModel::setEntranceName(const QString& raw)
{
    s.defaults.set(platform::keys::friendsEntrance, raw);
}

Entrance ComposerModel::entrance() const
{
    return s.inventory.entrance(s.defaults);
}

bool ComposerModel::drafted() const
{
    return mode() == Mode::hello ? m_helloNote.has_value() : m_gift.has_value();
}

// ---- the preview

void ComposerModel::replay()
{
    ++m_take;
    emit changed();
}

void ComposerModel::setWatching(bool watching)
{
    m_watching = watching;
    emit changed();
}

// ---- sending

bool ComposerModel::ready() const
{
    if (mode() == Mode::gift)
        return m_gift.has_value();
    return s.inventory.serverBacked() && s.inventory.points() >= price;
}

QString ComposerModel::sendLabel() const
{
    if (m_sent)
        return s.texts.rendered(Phrase("On its way"));
    return s.texts.rendered(mode() == Mode::hello ? Phrase("Send hello") : Phrase("Give it"));
}

QString ComposerModel::sendSymbol() const
{
    if (m_sent)
        return QStringLiteral("checkmark");
    return mode() == Mode::hello ? QStringLiteral("paperplane.fill") : QStringLiteral("gift.fill");
}

QString ComposerModel::sendHelp() const
{
    if (mode() == Mode::hello)
        return ready() ? QString()
                       : s.texts.rendered(Phrase::of("a hello is ", QString::number(price), " points: not enough yet"));
    if (!m_gift)
        return {};
    const QString title =
        Collectible(*m_gift).title(s.texts.language(), s.texts.translations(), s.texts.words());
    return s.texts.rendered(Phrase::of(title, " goes from you to them: you won't have it any more"));
}

qint64 ComposerModel::points() const
{
    return s.inventory.points();
}

void ComposerModel::setSending(bool sending, bool sent)
{
    m_sending = sending;
    m_sent = sent;
    emit changed();
}

void ComposerModel::send()
{
    if (m_sending || m_sent || !m_chosen->person)
        return;
    m_problem.reset();
    setSending(true, false);
    Snapshot snap{.mode = mode(),
                  .person = *m_chosen->person,
                  .gift = m_gift,
                  .note = mode() == Mode::gift ? m_giftNote : m_helloNote,
                  .place = place(),
                  .move = mode() == Mode::gift ? MascotAct::curtsy : move(),
                  .entrance = entrance()};
    // What follows the send is told with copies: the model may be gone before the reply.
    const Services services = s;
    const QDateTime sentAt = services.clock.now();
    auto told = [services, snap](const ServerLink::Problem& problem) {
        if (SocialTalk* talk = services.social)
            talk->refused(problem.reason, talkFriend(snap.person, services.clock.now()), snap.mode == Mode::gift);
    };
    auto shown = [this, sentAt](const ServerLink::Problem& problem) {
        m_problem = problem.message;
        m_problemSent = problem.reason == QLatin1StringView("offline") ? std::optional(sentAt) : std::nullopt;
        emit changed();
        setSending(false, false);
    };
    if (snap.mode == Mode::gift && !snap.gift)
        return setSending(false, false);
    const auto started = services.sending.send({.to = snap.person,
                                                .move = snap.move,
                                                .gift = snap.mode == Mode::gift ? snap.gift : std::nullopt,
                                                .note = snap.note,
                                                .place = snap.place,
                                                .entrance = snap.entrance,
                                                .quick = false,
                                                .replyTo = std::nullopt,
                                                .price = snap.mode == Mode::hello ? std::optional(price) : std::nullopt});
    if (const auto* problem = std::get_if<ServerLink::Problem>(&started)) {
        shown(*problem);
        return told(*problem);
    }
    FriendsSending::Send* sending = std::get<FriendsSending::Send*>(started);
    connect(sending, &FriendsSending::Send::refused, this, shown);
    connect(sending, &FriendsSending::Send::refused, sending, told);
    // Shown whether or not the composer is still there.
    connect(sending, &FriendsSending::Send::sent, sending, [services, snap](const FriendsSending::Delivered& delivered) {
        const QDateTime now = services.clock.now();
        if (services.acts)
            Mascot::play(snap.move, *services.acts, std::nullopt, false);
        if (services.sound)
            services.sound(Chime::whoosh);
        if (SocialTalk* talk = services.social)
            talk->sent(talkFriend(snap.person, now), snap.mode == Mode::gift ? snap.gift : std::nullopt,
                       hellosToday(services.friends, snap.person.id, services.clock));
        if (!services.modals)
            return;
        if (now.msecsTo(delivered.arrives) > soonSeconds * 1000) {
            const Fmt fmt(services.texts.defaults(), services.texts.translations(), services.texts.words());
            const QString at = fmt.time(services.clock.local(delivered.arrives));
            services.modals->show(services.texts.rendered(Phrase::of("Quiet hours there: it'll arrive at ", at)));
        } else if (snap.mode == Mode::gift) {
            const QString title = Collectible(*snap.gift)
                                      .title(services.texts.language(), services.texts.translations(),
                                             services.texts.words());
            services.modals->show(
                services.texts.rendered(Phrase::of(title, " is on its way to ", owncard::isolated(snap.person.nickname))));
        }
    });
    connect(sending, &FriendsSending::Send::sent, this, [this, gift = snap.mode == Mode::gift] {
        setSending(true, true);
        // "On its way" shows a moment before the composer is ready for the next; it may be closed by then.
        auto settle = platform::bound<>(this, [this, gift] {
            if (gift) {
                m_gift.reset();
                m_step.reset();
                m_panel.setDrafting(drafted());
            }
            setSending(false, false);
        });
        if (s.later)
            s.later(onItsWay, settle);
        else
            settle();
    });
}

// ---- on screen

void ComposerModel::appeared()
{
    touched();
    const std::optional<QString> word = s.sendWord ? s.sendWord() : std::nullopt;
    if (!word)
        return;
    m_panel.setTab(PanelTab::send);
    m_panel.setMode(word->startsWith(QLatin1String("gift")) ? Mode::gift : Mode::hello);
    auto open = platform::bound<>(this, [this, word = *word] {
        const QList<Costume> giftable = s.sending.giftable();
        m_gift = giftable.isEmpty() ? std::nullopt : std::optional(giftable.first());
        if (word.endsWith(QLatin1String("note"))) {
            const QList<Note> sayable = s.sending.sayable(Note::Kind::hello);
            m_helloNote = sayable.isEmpty() ? std::nullopt : std::optional(sayable.first());
        }
        if (word.endsWith(QLatin1String("place")))
            m_step = Step::place;
        else if (word.endsWith(QLatin1String("way")))
            m_step = Step::way;
        else if (word.endsWith(QLatin1String("move")))
            m_step = Step::pick;
        else if (word.endsWith(QLatin1String("note")))
            m_step = Step::note;
        else
            m_step.reset();
        touched();
    });
    if (s.later)
        s.later(std::chrono::milliseconds(0), open);
    else
        QMetaObject::invokeMethod(this, open, Qt::QueuedConnection);
}
