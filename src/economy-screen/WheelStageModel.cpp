#include "economy-screen/WheelStageModel.h"

#include "economy-screen/WheelTurn.h"
#include "economy/Inventory.h"
#include "friends/FriendsState.h"
#include "platform/Random.h"
#include "ui/ServerSetting.h"

#include <algorithm>

using namespace std::chrono_literals;

WheelStageModel::WheelStageModel(Services services, QObject* parent) : QObject(parent), s(std::move(services))
{
    m_special = sure();
    if (s.friends)
        connect(s.friends, &FriendsState::statusChanged, this, [this] {
            if (!s.inventory.serverBacked())
                emit changed();
        });
    if (!s.defaults)
        return;
    m_serverSet = serversetting::isSet(*s.defaults);
    m_hostWritten = serversetting::isWritten(*s.defaults);
    // Told when the spin comes or goes, and when the line in its place changes.
    connect(s.defaults, &platform::Defaults::changed, this, [this](const QString& key) {
        const bool set = serversetting::isSet(*s.defaults);
        const bool written = serversetting::isWritten(*s.defaults);
        if (key != serversetting::key() || (set == m_serverSet && written == m_hostWritten))
            return;
        m_serverSet = set;
        m_hostWritten = written;
        emit changed();
    });
}

WheelStageModel::~WheelStageModel()
{
    *m_alive = false;
}

bool WheelStageModel::sure() const
{
    return s.inventory.spinsSinceEpic() >= 9 && s.inventory.epicFindable();
}

std::span<const Rarity> WheelStageModel::slices() const
{
    return wheel::layout(m_special);
}

void WheelStageModel::setKind(Kind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    m_tossBurst.reset();
    setPrize(std::nullopt);
    emit changed();
}

std::optional<Rarity> WheelStageModel::burst() const
{
    if (m_spinning)
        return std::nullopt;
    if (m_prize)
        return m_prize->rarity();
    if (m_kind == Kind::toss && m_tossBurst)
        return m_tossBurst;
    if (m_sureBurst)
        return Rarity::epic;
    return std::nullopt;
}

Motion WheelStageModel::burstMotion() const
{
    if (m_prize)
        return prizeMotion();
    if (m_kind == Kind::toss && m_tossBurst)
        return tossMotion();
    return specialMotion();
}

bool WheelStageModel::offersSpin() const
{
    return m_serverSet;
}

Phrase WheelStageModel::notice(Qt::LayoutDirection direction) const
{
    return serversetting::notice(s.settingsFile, direction, s.defaults ? s.defaults->get(platform::keys::primaryHost) : QString());
}

std::optional<Phrase> WheelStageModel::serverTrouble() const
{
    // The client's last try told why, in the words of a refused spin's offline line.
    const friendsrecords::Status* status = s.friends ? &s.friends->status() : nullptr;
    if (!offersSpin() || s.inventory.serverBacked() || !status || status->kind != friendsrecords::Status::Kind::offline
        || status->message.isEmpty())
        return std::nullopt;
    return Phrase::literal(status->message);
}

bool WheelStageModel::ready() const
{
    return offersSpin() && s.inventory.serverBacked() && s.inventory.points() >= Inventory::spinPrice
           && !s.inventory.allFound() && !m_spinning;
}

Phrase WheelStageModel::buttonText() const
{
    if (m_refusal)
        return Phrase::literal(*m_refusal);
    if (m_spinning)
        return Phrase("Spinning…");
    if (!s.inventory.serverBacked())
        return Phrase("Connecting…");
    if (s.inventory.allFound())
        return Phrase("All found!");
    if (s.inventory.points() >= Inventory::spinPrice)
        return m_special ? Phrase("Epic spin") : Phrase("Spin");
    return Phrase::of(Inventory::spinPrice - s.inventory.points(), " more points to spin");
}

void WheelStageModel::spin()
{
    if (m_kind != Kind::items || m_spinning || !offersSpin())
        return;
    m_spinning = true;
    m_prize.reset();  // closing the reveal this way skips the sure-epic check...
    // ...so the layout is chosen here, from the count the server last reported: a prize after the
    // epic one that ended a run must not turn on the sure-epic wheel, which has no slice for it.
    setSpecial(sure(), false);
    if (s.effects.warm)
        s.effects.warm();
    emit changed();
    s.inventory.spin([this, alive = m_alive](std::variant<Collectible, Inventory::Problem> result) {
        if (*alive)
            spun(result);
    });
}

void WheelStageModel::spun(const std::variant<Collectible, Inventory::Problem>& result)
{
    if (const auto* item = std::get_if<Collectible>(&result)) {
        turnTo(*item);
        return;
    }
    const auto& problem = std::get<Inventory::Problem>(result);
    m_spinning = false;
    m_refusal = problem.message;
    // The server kept the points for a prize this version cannot show: the balance follows it.
    if (problem.reason == QStringLiteral("update"))
        s.inventory.sync();
    emit changed();
    s.later(3s, [this, alive = m_alive] {
        if (!*alive)
            return;
        m_refusal.reset();
        emit changed();
    });
}

void WheelStageModel::turnTo(const Collectible& item)
{
    const Rarity rarity = item.rarity();
    // A common or rare prize always turns on the regular wheel, which has slices of its rarity.
    if (rarity < Rarity::epic)
        setSpecial(false, false);
    const std::span<const Rarity> layout = slices();
    const double angle = 360.0 / double(layout.size());
    const std::vector<int> options = wheel::candidates(layout, rarity);
    double centre = 0.5;
    if (!options.empty()) {
        const auto pick = std::min(size_t(s.random.unit() * double(options.size())), options.size() - 1);
        centre = options[pick] + 0.5;
    }
    const double offset = -0.3 + 0.6 * s.random.unit();
    const double from = m_rotation;
    const double to = wheel::target(from, centre + offset, angle);
    if (s.effects.clapper)
        s.effects.clapper(wheel::ticks(from, to, int(layout.size())));
    m_rotation = to;
    emit turned(from, to);
    emit changed();
    s.later(std::chrono::milliseconds(qint64(wheel::revealSeconds * 1000)), [this, alive = m_alive, item] {
        if (!*alive)
            return;
        m_spinning = false;
        setPrize(item);
        const Rarity won = item.rarity();
        if (s.effects.play)
            s.effects.play(won >= Rarity::epic ? Chime::grandReveal : Chime::reveal, 0);
        if (!s.effects.act)
            return;
        if (const auto* move = std::get_if<MascotAct>(&item.payload()))
            s.effects.act(*move, won);
        else if (const auto happy = s.inventory.happyMove(s.random))
            s.effects.act(*happy, std::nullopt);
    });
}

void WheelStageModel::closePrize()
{
    setPrize(std::nullopt);
}

void WheelStageModel::setPrize(std::optional<Collectible> prize)
{
    if (prize == m_prize) {
        emit changed();
        return;
    }
    m_prize = std::move(prize);
    if (!m_prize && !m_spinning)
        setSpecial(sure(), true);
    emit changed();
}

void WheelStageModel::setSpecial(bool special, bool greet)
{
    if (special == m_special)
        return;
    m_special = special;
    if (special && greet) {
        m_sureBurst = true;
        s.later(2s, [this, alive = m_alive] {
            if (!*alive)
                return;
            m_sureBurst = false;
            emit changed();
        });
    }
}

void WheelStageModel::landed(qint64 won)
{
    if (won < 60)
        return;
    const Rarity rarity = won >= 150 ? Rarity::legendary : Rarity::rare;
    m_tossBurst = rarity;
    if (s.effects.play)
        s.effects.play(won >= 150 ? Chime::grandReveal : Chime::ring, 0.12);
    emit changed();
    s.later(2400ms, [this, alive = m_alive, rarity] {
        if (!*alive || m_tossBurst != rarity)
            return;
        m_tossBurst.reset();
        emit changed();
    });
}

void WheelStageModel::follow(std::optional<HideAndSeek::Nook> nook)
{
    if (m_spinning || !nook)
        return;
    if (*nook == HideAndSeek::Nook::darts)
        setKind(Kind::toss);
    else if (*nook == HideAndSeek::Nook::wheel)
        setKind(Kind::items);
}

void WheelStageModel::leaving()
{
    if (s.effects.stopClapper)
        s.effects.stopClapper();
}
