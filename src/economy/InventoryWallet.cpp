#include "economy/Inventory.h"
#include "economy/InventorySections.h"

#include "activity/DayKey.h"
#include "activity/KeyStore.h"
#include "catalog/Collectible.h"
#include "economy/DayPoints.h"
#include "economy/Gift.h"
#include "economy/Market.h"
#include "economy/WalletCall.h"
#include "economy/WalletProblem.h"
#include "economy/WalletRecords.h"
#include "economy/WalletServer.h"
#include "platform/DefaultsKey.h"
#include "platform/JsonRecord.h"
#include "platform/Saturating.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

// The wallet as the server keeps it: every request and what its reply changes here. The server
// alone pays, spins, sells and resolves throws; a failed or unreadable reply changes nothing.

namespace walletreplies {

// A reply body as JSON; an empty body reads as {}. Nothing when it is no JSON at all.
std::optional<QJsonValue> parsed(const QByteArray& body)
{
    if (body.trimmed().isEmpty())
        return QJsonValue(QJsonObject());
    QJsonParseError error{};
    // Wrapped, so that a bare null or number reads as well as an object.
    const QJsonDocument document = QJsonDocument::fromJson("[" + body + "]", &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

template <typename T>
std::optional<T> read(const WalletCall::Answer& answer)
{
    const auto* body = std::get_if<QByteArray>(&answer);
    if (!body)
        return std::nullopt;
    const std::optional<QJsonValue> value = parsed(*body);
    return value ? T::fromJson(*value) : std::nullopt;
}

// Whether the reply is a plain JSON null: "nothing", not a failure of the reply.
bool isNull(const WalletCall::Answer& answer)
{
    const auto* body = std::get_if<QByteArray>(&answer);
    const std::optional<QJsonValue> value = body ? parsed(*body) : std::nullopt;
    return value && value->isNull();
}

struct Opened {
    std::optional<Inventory::Wallet> wallet;
    std::optional<bool> canImport;
    std::optional<Inventory::Paid> payout;
    static std::optional<Opened> fromJson(const QJsonValue& value)
    {
        JsonRecord r(value);
        Opened reply{r.optRecord<Inventory::Wallet>(u"wallet"), r.optBoolean(u"canImport"),
                     r.optRecord<Inventory::Paid>(u"payout")};
        return r.ok() ? std::optional(std::move(reply)) : std::nullopt;
    }
};

struct DaysPaid {
    std::optional<Inventory::Paid> payout;
    Inventory::Wallet wallet;
    static std::optional<DaysPaid> fromJson(const QJsonValue& value)
    {
        JsonRecord r(value);
        DaysPaid reply{r.optRecord<Inventory::Paid>(u"payout"), r.record<Inventory::Wallet>(u"wallet")};
        return r.ok() ? std::optional(std::move(reply)) : std::nullopt;
    }
};

struct HourPaid {
    Inventory::Wallet wallet;
    static std::optional<HourPaid> fromJson(const QJsonValue& value)
    {
        JsonRecord r(value);
        HourPaid reply{r.record<Inventory::Wallet>(u"wallet")};
        return r.ok() ? std::optional(std::move(reply)) : std::nullopt;
    }
};

struct Spun {
    QString item;
    qint64 points = 0;
    qint64 spinsSinceEpic = 0;
    static std::optional<Spun> fromJson(const QJsonValue& value)
    {
        JsonRecord r(value);
        Spun reply{r.text(u"item"), r.integer(u"points"), r.integer(u"spinsSinceEpic")};
        return r.ok() ? std::optional(std::move(reply)) : std::nullopt;
    }
};

struct Bought {
    QString item;
    qint64 points = 0;
    static std::optional<Bought> fromJson(const QJsonValue& value)
    {
        JsonRecord r(value);
        Bought reply{r.text(u"item"), r.integer(u"points")};
        return r.ok() ? std::optional(std::move(reply)) : std::nullopt;
    }
};

struct PriceTable {
    Inventory::Prices prices;
    static std::optional<PriceTable> fromJson(const QJsonValue& value)
    {
        JsonRecord r(value);
        const QJsonObject kinds = r.optObject(u"prices").value_or(QJsonObject());
        if (!r.ok() || !value.toObject().value(u"prices").isObject())
            return std::nullopt;
        PriceTable table;
        for (auto kind = kinds.begin(); kind != kinds.end(); ++kind) {
            if (!kind.value().isObject())
                return std::nullopt;
            const QJsonObject rarities = kind.value().toObject();
            for (auto rarity = rarities.begin(); rarity != rarities.end(); ++rarity) {
                const auto points = JsonRecord::exactInteger(rarity.value());
                if (!points)
                    return std::nullopt;
                table.prices[kind.key()][rarity.key()] = *points;
            }
        }
        return table;
    }
};

struct BoardReply {
    Inventory::Board round;
    qint64 tossesLeft = 0;
    std::optional<qint64> darts;
    std::optional<double> nextDartAt;
    std::optional<qint64> freeTosses;
    std::optional<qint64> freeWonToday;
    std::optional<qint64> dartsDayLeft;
    std::optional<qint64> heat;
    qint64 points = 0;
    static std::optional<BoardReply> fromJson(const QJsonValue& value)
    {
        JsonRecord r(value);
        BoardReply reply{r.record<Inventory::Board>(u"round"), r.integer(u"tossesLeft"), r.optInteger(u"darts"),
                         r.optNumber(u"nextDartAt"), r.optInteger(u"freeTosses"), r.optInteger(u"freeWonToday"),
                         r.optInteger(u"dartsDayLeft"), r.optInteger(u"heat"), r.integer(u"points")};
        return r.ok() ? std::optional(reply) : std::nullopt;
    }
};

Inventory::Payout announced(const Inventory::Paid& paid)
{
    const auto small = [](std::optional<qint64> v) { return v ? std::optional(saturating::clampInt(*v)) : std::nullopt; };
    return {.amount = saturating::clampInt(saturating::add(paid.amount, paid.hourly.value_or(0))),
            .keys = saturating::clampInt(paid.keys.value_or(0)),
            .isWelcome = paid.isWelcome.value_or(false),
            .interest = small(paid.interest),
            .bonus = small(paid.bonus),
            .days = small(paid.days),
            .flagged = small(paid.flagged)};
}

} // namespace walletreplies

using namespace walletreplies;

Inventory::Problem Inventory::problem(const QString& reason) const
{
    if (m_server)
        return m_server->problem(reason);
    return Problem{reason, std::nullopt, {}};
}

void Inventory::ask(std::function<WalletCall*(WalletServer&, QObject*)> request,
                    std::function<void(WalletAnswer)> then)
{
    // Heard only while this wallet is still there: the connection goes with it.
    WalletCall* call =
        m_server ? request(*m_server, this) : WalletCall::failing(problem(QStringLiteral("offline")), this);
    connect(call, &WalletCall::finished, this, std::move(then));
}

// ---- taking the server's wallet over ----

void Inventory::apply(const Wallet& wallet)
{
    if (!m_serverBacked) {
        m_serverBacked = true;
        emit serverBackedChanged();
        emit changed();
    }
    setPoints(wallet.points);
    const QSet<QString> listed(wallet.owned.begin(), wallet.owned.end());
    tellUnrevealed(QSet<QString>(m_sections->collection.unrevealed()).intersect(listed));
    setOwned(QSet<QString>(listed).subtract(m_sections->collection.unrevealed()));
    changedIf(m_sections->ledger.setSpinsSinceEpic(wallet.spinsSinceEpic));
    m_sections->ledger.setPaidThrough(wallet.paidThrough);
    applyDarts(m_sections->ledger.points(), wallet.darts, wallet.tossesLeft, wallet.nextDartAt, wallet.freeTosses,
               wallet.freeWonToday, wallet.dartsDayLeft);
    takeOffUnowned();
    save();
    m_heardServer = true;
    ++m_walletsHeard;
}

void Inventory::applyDarts(qint64 points, std::optional<qint64> darts, qint64 tossesLeft,
                           std::optional<double> nextDartAt, std::optional<qint64> freeTosses,
                           std::optional<qint64> freeWonToday, std::optional<qint64> dartsDayLeft)
{
    setPoints(points);
    changedIf(m_sections->hand.setDarts(darts.value_or(tossesLeft)));
    // A refill time means something only beside the darts it refills.
    changedIf(m_sections->hand.setNextDart(darts && nextDartAt ? std::optional(saturating::dateFromMs(*nextDartAt))
                                                               : std::nullopt));
    if (freeTosses)
        changedIf(m_sections->hand.setFreeTosses(*freeTosses));
    if (freeWonToday)
        changedIf(m_sections->hand.setFreeWonToday(*freeWonToday));
    if (dartsDayLeft)
        changedIf(m_sections->hand.setDayLeft(*dartsDayLeft, now()));
}

std::optional<QJsonObject> Inventory::broughtAlong() const
{
    if (m_serverBacked)
        return std::nullopt;
    const std::optional<QString>& paidThrough = m_sections->ledger.paidThrough();
    if (!paidThrough && m_sections->ledger.points() < 1 && m_sections->collection.owned().isEmpty())
        return std::nullopt;
    QStringList owned(m_sections->collection.owned().begin(), m_sections->collection.owned().end());
    std::sort(owned.begin(), owned.end());
    QJsonObject body{{QStringLiteral("points"), m_sections->ledger.points()},
                     {QStringLiteral("owned"), QJsonArray::fromStringList(owned)},
                     {QStringLiteral("spinsSinceEpic"), m_sections->ledger.spinsSinceEpic()},
                     {QStringLiteral("bonusGiven"),
                      m_sections->ledger.bonusGiven() ||
                          (m_defaults && m_defaults->get(platform::keys::welcomeBonusGiven))}};
    if (paidThrough) {
        body.insert(QStringLiteral("paidThrough"), *paidThrough);
        if (m_store)
            body.insert(QStringLiteral("streak"), daypoints::streakEndingOn(m_store->days(), *paidThrough));
    }
    return body;
}

void Inventory::sync(std::function<void()> done)
{
    if (!m_server || !m_server->joined() || m_syncing) {
        if (done)
            done();
        return;
    }
    auto finish = [this, done = std::move(done)] {
        m_syncing = false;
        if (done)
            done();
        if (std::exchange(m_syncAgain, false))
            sync();
    };
    m_syncing = true;
    ask([](WalletServer& server, QObject* maker) { return server.wallet(maker); }, [this, finish](WalletCall::Answer answer) {
        const std::optional<Opened> reply = read<Opened>(answer);
        if (!reply) {
            finish();
            return;
        }
        if (reply->wallet) {
            apply(*reply->wallet);
            payOutDays([finish](PayoutResult) { finish(); });
            return;
        }
        QJsonObject body;
        if (reply->canImport.value_or(false))
            if (const auto along = broughtAlong())
                body.insert(QStringLiteral("import"), *along);
        ask([body](WalletServer& server, QObject* maker) { return server.open(body, maker); }, [this, finish](WalletCall::Answer posted) {
            const std::optional<Opened> opening = read<Opened>(posted);
            if (!opening) {
                finish();
                return;
            }
            if (opening->wallet)
                opened(*opening->wallet, opening->payout);
            payOutDays([finish](PayoutResult) { finish(); });
        });
    });
}

void Inventory::syncAgain()
{
    if (m_syncing)
        m_syncAgain = true;
    else
        sync();
}

// ---- payouts ----

void Inventory::opened(const Wallet& wallet, const std::optional<Paid>& payout)
{
    apply(wallet);
    if (!payout || payout->amount < 1)
        return;
    observe(m_sections->announcement, std::optional(announced(*payout)));
    save();
}

void Inventory::payOutDays(PayoutDone done)
{
    QPointer<Inventory> self(this);
    auto finish = [self, done = std::move(done)](PayoutResult result) {
        if (self && result.succeeded && result.payout)
            self->observe(self->m_sections->announcement, result.payout);
        if (done)
            done(std::move(result));
    };
    if (m_payer) {
        m_payer(std::move(finish));
        return;
    }
    payDaysOnServer(std::move(finish));
}

void Inventory::payDaysOnServer(PayoutDone done)
{
    // Nothing to send counts as paid: the caller need not ask again today.
    const auto nothing = [this, done] { QTimer::singleShot(0, this, [done] { done(PayoutResult{true, std::nullopt}); }); };
    if (!m_serverBacked || !m_store || !m_sections->ledger.paidThrough() || m_paying) {
        nothing();
        return;
    }
    const QString todayKey = m_store->todayKey();
    const std::optional<QDate> today = DayKey::parse(todayKey);
    const QString cutoffKey = DayKey::format((today ? *today : now().date()).addDays(-7));
    QJsonArray days;
    for (const auto& [key, record] : m_store->days())
        if (key < todayKey && *m_sections->ledger.paidThrough() < key && key >= cutoffKey && record)
            days.append(daypoints::dayEntry(key, *record, m_sections->ledger.breaks().value(key)));
    if (days.isEmpty()) {
        nothing();
        return;
    }
    m_paying = true;
    ask([days](WalletServer& server, QObject* maker) { return server.payDays(days, maker); },
        [this, done](WalletCall::Answer answer) {
            const std::optional<DaysPaid> reply = read<DaysPaid>(answer);
            if (!reply) {
                m_paying = false;
                done(PayoutResult{false, std::nullopt});
                return;
            }
            apply(reply->wallet);
            m_sections->ledger.keepBreaksAfter(reply->wallet.paidThrough);
            std::optional<Payout> payout;
            if (reply->payout && saturating::add(reply->payout->amount, reply->payout->hourly.value_or(0)) >= 1) {
                payout = announced(*reply->payout);
                if (reply->payout->flagged.value_or(0) >= 1)
                    emit flagged(*reply->payout->flagged);
            }
            save();
            m_paying = false;
            done(PayoutResult{true, payout});
        });
}

void Inventory::payOutHour()
{
    const QDateTime at = now();
    if (!m_serverBacked || !m_store || m_paying || m_payingHour || m_lastHourly.secsTo(at) < 3000)
        return;
    m_payingHour = true;
    const int hour = at.time().hour();
    const qint64 breaks = m_sections->ledger.breaks().value(m_store->todayKey());
    const QJsonObject today = daypoints::dayEntry(m_store->todayKey(), m_store->today(), breaks, hour);
    ask([today](WalletServer& server, QObject* maker) { return server.payHour(today, maker); },
        [this, at](WalletCall::Answer answer) {
            m_payingHour = false;
            const std::optional<HourPaid> reply = read<HourPaid>(answer);
            if (!reply) {
                m_lastHourly = at.addSecs(-2400);  // again in ten minutes
                return;
            }
            m_lastHourly = at;
            apply(reply->wallet);
        });
}

const std::optional<Inventory::Payout>& Inventory::announcement() const
{
    return m_sections->announcement;
}

std::optional<Inventory::Payout> Inventory::takeAnnouncement()
{
    std::optional<Payout> taken = m_sections->announcement;
    if (taken) {
        observe(m_sections->announcement, std::optional<Payout>());
        save();
    }
    return taken;
}

void Inventory::takeAnnouncement(const Payout& told)
{
    if (m_sections->announcement == told)
        takeAnnouncement();
}

void Inventory::creditBreak(const QString& dayKey)
{
    if (!m_sections->ledger.creditBreak(dayKey))
        return;
    emit changed();
    save();
}

void Inventory::checkPace(const KeyStore& store, const QDateTime& now)
{
    if (m_lastPace.secsTo(now) < 60)
        return;
    m_lastPace = now;
    const QTime time = now.time();
    const DayRecord today = store.today();
    const int h = time.hour();
    const double earlier = h > 0 ? double(60 - time.minute()) * double(today.hours[h - 1]) / 60.0 : 0.0;
    const bool hot = m_serverBacked && double(today.hours[h]) + earlier >= 4000.0;
    observe(m_hot, hot);
    if (hot && m_hotSaid.secsTo(now) > 10800) {
        m_hotSaid = now;
        emit hotNews();
    }
}

// ---- the wheel and the market ----

void Inventory::loadPrices()
{
    if (!m_serverBacked)
        return;
    ask([](WalletServer& server, QObject* maker) { return server.prices(maker); }, [this](WalletCall::Answer answer) {
        const std::optional<PriceTable> table = read<PriceTable>(answer);
        if (!table || table->prices == m_sections->prices)
            return;
        m_sections->prices = table->prices;
        emit pricesChanged();
        emit changed();
    });
}

void Inventory::spin(std::function<void(std::variant<Collectible, Problem>)> done)
{
    if (!m_serverBacked) {
        done(problem(QStringLiteral("offline")));
        return;
    }
    ask([](WalletServer& server, QObject* maker) { return server.spin(maker); },
        [this, done = std::move(done)](WalletCall::Answer answer) {
            if (const auto* failed = std::get_if<Problem>(&answer)) {
                done(*failed);
                return;
            }
            const std::optional<Spun> reply = read<Spun>(answer);
            if (!reply) {
                done(problem(QStringLiteral("offline")));
                return;
            }
            setPoints(reply->points);
            changedIf(m_sections->ledger.setSpinsSinceEpic(reply->spinsSinceEpic));
            setOwned(QSet<QString>(m_sections->collection.owned()).unite({reply->item}));
            save();
            const std::optional<Collectible> prize = Collectible::find(reply->item);
            if (!prize) {
                done(problem(QStringLiteral("update")));
                return;
            }
            emit collected(reply->item);
            emit won(*prize);
            emit treated(0.04);
            done(*prize);
        });
}

void Inventory::buy(const Collectible& item, std::function<void(std::optional<Problem>)> done)
{
    if (!m_serverBacked) {
        done(problem(QStringLiteral("offline")));
        return;
    }
    const QString id = item.id();
    ask([id](WalletServer& server, QObject* maker) { return server.buy(id, maker); },
        [this, id, done = std::move(done)](WalletCall::Answer answer) {
            const std::optional<Bought> reply = read<Bought>(answer);
            if (!reply) {
                // The server may have taken the points after all: show its wallet before the problem.
                const auto* failed = std::get_if<Problem>(&answer);
                const Problem why = failed ? *failed : problem(QStringLiteral("offline"));
                sync([done, why] { done(why); });
                return;
            }
            setPoints(reply->points);
            setOwned(QSet<QString>(m_sections->collection.owned()).unite({reply->item}));
            save();
            emit collected(id);
            emit treated(0.04);
            done(std::nullopt);
        });
}

// ---- darts ----

void Inventory::board(std::function<void(std::optional<Board>)> done)
{
    if (!m_serverBacked) {
        done(std::nullopt);
        return;
    }
    ask([](WalletServer& server, QObject* maker) { return server.board(maker); },
        [this, done = std::move(done)](WalletCall::Answer answer) {
            const std::optional<BoardReply> reply = read<BoardReply>(answer);
            if (!reply) {
                done(std::nullopt);
                return;
            }
            applyDarts(reply->points, reply->darts, reply->tossesLeft, reply->nextDartAt, reply->freeTosses,
                       reply->freeWonToday, reply->dartsDayLeft);
            changedIf(m_sections->hand.setHeat(reply->heat.value_or(0)));
            save();
            done(reply->round);
        });
}

void Inventory::toss(double power, double dx, double dy, std::function<void(std::variant<Thrown, Problem>)> done)
{
    ask([power, dx, dy](WalletServer& server, QObject* maker) { return server.toss(power, dx, dy, maker); },
        [this, done = std::move(done)](WalletCall::Answer answer) {
        if (const auto* failed = std::get_if<Problem>(&answer)) {
            if (failed->reason == QLatin1String("darts_day"))
                changedIf(m_sections->hand.setDayLeft(0, now()));
            done(*failed);
            return;
        }
        const std::optional<Thrown> thrown = read<Thrown>(answer);
        if (!thrown) {
            // The server may well have spent the dart: its wallet tells.
            sync();
            done(problem(QStringLiteral("offline")));
            return;
        }
        if (!thrown->free.value_or(false)) {
            // The deduction shown until the dart lands is no news of spins either way.
            const bool heard = std::exchange(m_heardServer, false);
            setPoints(saturating::add(m_sections->ledger.points(), -tossPrice));
            m_heardServer = heard;
        }
        save();
        done(*thrown);
    });
}

void Inventory::landed(const Thrown& thrown)
{
    // The server's balance replaces the deduction made at the throw: only a balance beyond the one
    // before the throw can pay for a new spin.
    const bool free = thrown.free.value_or(false);
    const qint64 before = m_sections->ledger.points();
    const qint64 beforeThrow = free ? before : saturating::add(before, tossPrice);
    const bool heard = std::exchange(m_heardServer, false);
    applyDarts(thrown.points, thrown.darts, thrown.tossesLeft, thrown.nextDartAt, thrown.freeTosses,
               thrown.freeWonToday, thrown.dartsDayLeft);
    m_heardServer = heard;
    if (heard && beforeThrow / spinPrice < m_sections->ledger.points() / spinPrice)
        emit spinNews(m_sections->ledger.points() / spinPrice);
    changedIf(m_sections->hand.setHeat(thrown.heat.value_or(0)));
    save();
    emit gambled(free ? thrown.won : saturating::add(thrown.won, -tossPrice));
    emit threw(saturating::clampInt(thrown.won), hand(now()).darts, thrown.freeWon.value_or(false), free);
}
