#include "economy-screen/MarketRules.h"

#include "economy/Inventory.h"
#include "friends/PersonRecord.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "text/Fmt.h"
#include "text/InterfaceText.h"

#include <QLocale>
#include <QPointer>

#include <cmath>

BuyCardModel::BuyCardModel(Services services, Collectible item, QObject* parent)
    : QObject(parent), m_s(std::move(services)), m_item(std::move(item))
{
    connect(&m_s.inventory, &Inventory::changed, this, &BuyCardModel::changed);
    connect(&m_s.inventory, &Inventory::ownedChanged, this, &BuyCardModel::changed);
    connect(&m_s.inventory, &Inventory::pricesChanged, this, &BuyCardModel::changed);
}

std::optional<Offer> BuyCardModel::offer() const
{
    return m_s.inventory.offer(m_item);
}

void BuyCardModel::raiseTake()
{
    ++m_take;
    emit changed();
}

void BuyCardModel::buy()
{
    if (m_state != State::offering)
        return;
    m_state = State::buying;
    m_problem.reset();
    emit changed();
    // The inventory finishes the purchase on its own; a card gone by then hears nothing.
    m_s.inventory.buy(m_item, [card = QPointer(this)](std::optional<Inventory::Problem> problem) {
        if (!card)
            return;
        if (problem) {
            card->m_problem = std::move(problem);
            card->m_state = State::offering;
        } else {
            if (card->m_s.play)
                card->m_s.play(Chime::coin);
            card->m_state = State::bought;
            ++card->m_take;
        }
        emit card->changed();
    });
}

std::optional<BuyCardModel::Use> BuyCardModel::use()
{
    Services& s = m_s;
    switch (m_item.kind()) {
    case Collectible::Kind::move: {
        const MascotAct act = std::get<MascotAct>(m_item.payload());
        // Only what the market sells glows; every move it sells does.
        const bool glows = Collectible::find(m_item.id()).has_value();
        const Rarity rarity = m_item.rarity();
        return Use{Phrase("Play it"), [&s, act, glows, rarity] {
                       if (s.act)
                           s.act(act, glows ? std::optional(rarity) : std::nullopt);
                       if (s.treat)
                           s.treat(0.02);
                   }};
    }
    case Collectible::Kind::costume: {
        const Costume costume = std::get<Costume>(m_item.payload());
        return Use{market::isLamp(costume) ? Phrase("Put it up") : Phrase("Wear it"),
                   [&s, costume] { s.inventory.wear(costume, costume.slot()); }};
    }
    case Collectible::Kind::character: {
        const MascotCharacter character = std::get<MascotCharacter>(m_item.payload());
        return Use{Phrase("Make it mine"),
                   [&s, character] { s.defaults.set(platform::keys::mascot, Mascot::rawValue(character)); }};
    }
    case Collectible::Kind::entrance: {
        const Entrance entrance = std::get<Entrance>(m_item.payload());
        return Use{Phrase("Arrive this way"),
                   [&s, entrance] { s.defaults.set(platform::keys::friendsEntrance, entrance.rawValue()); }};
    }
    case Collectible::Kind::note: return std::nullopt;
    }
    return std::nullopt;
}

QString BuyCardModel::message(const Inventory::Problem& problem, const InterfaceText& texts)
{
    if (problem.reason == u"points")
        return texts.rendered(Phrase("Not enough points for it yet."));
    if (problem.reason == u"owned")
        return texts.rendered(Phrase("It's yours already."));
    if (problem.reason == u"offline")
        return texts.rendered(Phrase("Can't reach the market right now."));
    return problem.message;
}

PlayChipModel::PlayChipModel(Services services, MascotAct act, QObject* parent)
    : QObject(parent), m_s(std::move(services)), m_act(act)
{
}

PlayChipModel::~PlayChipModel() { *m_alive = false; }

std::chrono::milliseconds PlayChipModel::litFor(MascotAct act)
{
    return std::chrono::milliseconds(qint64(std::llround(Mascot::length(act) * 1.15 * 1000)));
}

void PlayChipModel::tap()
{
    const Collectible item(m_act);
    if (m_s.act)
        m_s.act(m_act, Mascot::isMove(m_act) ? std::optional(item.rarity()) : std::nullopt);
    if (m_s.treat)
        m_s.treat(0.02);
    const int generation = ++m_generation;
    m_playing = true;
    emit changed();
    if (!m_s.later)
        return;
    m_s.later(litFor(m_act), [this, generation, alive = m_alive] {
        // Only the latest tap's reset ends the light: an earlier one would cut a later performance.
        if (!*alive || generation != m_generation)
            return;
        m_playing = false;
        emit changed();
    });
}

namespace market {

bool isFavorite(const platform::Defaults& defaults, MascotAct act)
{
    return defaults.get(platform::keys::favoriteMove) == Mascot::rawValue(act);
}

Chime toggleFavorite(platform::Defaults& defaults, MascotAct act)
{
    const bool was = isFavorite(defaults, act);
    defaults.set(platform::keys::favoriteMove, was ? QString() : Mascot::rawValue(act));
    return was ? Chime::switchOff : Chime::switchOn;
}

bool isArrival(MascotAct act)
{
    return act == MascotAct::peekIn || act == MascotAct::backIn || act == MascotAct::fallIn;
}

QString playTooltip(MascotAct act, const InterfaceText& texts)
{
    QStringList pieces{texts.lower(rarity::name(Collectible(act).rarity(), texts))};
    if (isArrival(act))
        pieces.append(texts.rendered(Phrase("sent to a friend, it comes onto their screen in its own way")));
    pieces.append(texts.rendered(Phrase("tap to watch")));
    return pieces.join(QStringLiteral(" · "));
}

QString heartTooltip(bool favorite, const InterfaceText& texts)
{
    return texts.rendered(favorite ? Phrase("your favorite move: friends see it when they look at you · click to unpick")
                                   : Phrase("make it your favorite: friends see it when they look at you"));
}

GiverNow giverNow(const std::optional<Person>& person, const QDateTime& now)
{
    if (!person)
        return GiverNow::gone;
    return person->quietEnds(now) ? GiverNow::quiet : GiverNow::free;
}

namespace {
QLocale localeOf(const InterfaceText& texts) { return QLocale(texts.language().localeIdentifier()); }
}

QString giftStatus(const std::optional<Person>& person, const QDateTime& now, const InterfaceText& texts)
{
    switch (giverNow(person, now)) {
    case GiverNow::gone: return texts.rendered(Phrase("not friends any more"));
    case GiverNow::quiet: {
        const QDateTime ends = person->quietEnds(now)->toLocalTime();
        const QString time = localeOf(texts).toString(ends.time(), QLocale::ShortFormat);
        return texts.rendered(Phrase::of("in quiet hours now, till ", time));
    }
    case GiverNow::free: return texts.rendered(Phrase("about now: send a hello back?"));
    }
    return {};
}

Phrase giftTitle(const QString& nickname) { return Phrase::of("A gift from ", nickname); }

QString giftDate(const QDateTime& at, const InterfaceText& texts)
{
    // The day, the month's name and the time in the order and words of the interface language.
    return Fmt(texts.language(), texts.translations(), texts.words()).dayMonthTime(at.toLocalTime());
}

bool isLamp(const Costume& costume) { return costume.slot() == Costume::Slot::lamp; }

std::optional<Cue> cue(const Collectible& item, int take, bool celebrating)
{
    if (take < 1)
        return std::nullopt;
    if (celebrating)
        return Cue{MascotAct::bounce, take};
    switch (item.kind()) {
    case Collectible::Kind::move: return Cue{std::get<MascotAct>(item.payload()), take};
    case Collectible::Kind::costume:
        return Cue{isLamp(std::get<Costume>(item.payload())) ? MascotAct::stretchUp : MascotAct::curtsy, take};
    case Collectible::Kind::character: return Cue{MascotAct::hop, take};
    case Collectible::Kind::note: return Cue{MascotAct::wink, take};
    case Collectible::Kind::entrance: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Preview> preview(const Collectible& item, const Inventory& inventory, const platform::Defaults& defaults)
{
    const Entrance chosen = inventory.entrance(defaults);
    switch (item.kind()) {
    case Collectible::Kind::move: return Preview{std::get<MascotAct>(item.payload()), std::nullopt, chosen};
    case Collectible::Kind::note: return Preview{MascotAct::wink, std::get<Note>(item.payload()), chosen};
    case Collectible::Kind::entrance: return Preview{MascotAct::wink, std::nullopt, std::get<Entrance>(item.payload())};
    case Collectible::Kind::costume:
    case Collectible::Kind::character: return std::nullopt;
    }
    return std::nullopt;
}

} // namespace market

ShowcaseModel::ShowcaseModel(Collectible item, Watch watch, QObject* parent)
    : QObject(parent), m_item(std::move(item)), m_watch(std::move(watch))
{
}

ShowcaseModel::~ShowcaseModel()
{
    *m_alive = false;
    if (m_close)
        m_close();
}

bool ShowcaseModel::canWatch() const
{
    const auto kind = m_item.kind();
    return m_watch &&
           (kind == Collectible::Kind::move || kind == Collectible::Kind::note || kind == Collectible::Kind::entrance);
}

void ShowcaseModel::watch(const Inventory& inventory, const platform::Defaults& defaults)
{
    if (m_watching || !canWatch())
        return;
    if (const auto hello = market::preview(m_item, inventory, defaults))
        watch(*hello);
}

void ShowcaseModel::watch(const market::Preview& hello)
{
    if (m_watching || !m_watch)
        return;
    m_watching = true;
    const int visit = ++m_visit;
    emit changed();
    auto close = m_watch(hello, [this, visit, alive = m_alive] {
        if (!*alive || visit != m_visit || !m_watching)
            return;
        m_watching = false;
        m_close = nullptr;
        emit changed();
    });
    if (!m_watching || visit != m_visit)
        return;
    if (close) {
        m_close = std::move(close);
        return;
    }
    // Nothing could show it: the button works again, even if no end of the visit is ever told.
    m_watching = false;
    emit changed();
}

void ShowcaseModel::close()
{
    if (!m_watching)
        return;
    m_watching = false;
    ++m_visit;
    if (auto close = std::exchange(m_close, nullptr))
        close();
    emit changed();
}
