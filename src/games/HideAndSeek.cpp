#include "games/HideAndSeek.h"

#include "activity/DayKey.h"
#include "friends/FriendFinds.h"
#include "friends/FriendsState.h"
#include "friends/PersonRecord.h"
#include "games/VisitorLines.h"
#include "mascot/MascotNews.h"
#include "platform/Alarm.h"
#include "platform/Bound.h"
#include "platform/Clock.h"
#include "platform/DefaultsKey.h"
#include "platform/Random.h"
#include "text/LineTable.h"
#include "ui/Chime.h"

#include <algorithm>
#include <cmath>

namespace {

using SeekLine = LineTable::Entry;
constexpr SeekLine seekKey(const char* key) { return LineTable::deck(key); }

constexpr std::array<SeekLine, 5> seekStartEN{{seekKey("24feb33003d04c1f"), seekKey("0e035098342da20f"),
                                        seekKey("fb7c039217f0038e"), seekKey("f76e3834da236c72"),
                                        seekKey("f5e484dfcced6780")}};
constexpr std::array<SeekLine, 5> seekStartTR{{seekKey("4c9ac4df5d8f1103"), seekKey("bbb3cb994a5dd88b"),
                                        seekKey("0e7c7cac74b44912"), seekKey("d516659ff7ce4046"),
                                        seekKey("a8244f967835d396")}};
constexpr std::array<SeekLine, 5> seekFoundEN{{{"found me! how?"}, seekKey("7f05257da0cc7fbe"), seekKey("9672befd55579761"),
                                        seekKey("c7ad7f3a49ab41b2"), seekKey("bf6a341a5e531eb5")}};
constexpr std::array<SeekLine, 5> seekFoundTR{{{"buldun! nasıl?"}, seekKey("5f0075831f242299"), seekKey("378fd733f718f96d"),
                                        seekKey("93ed7656ccf63aad"), seekKey("c61aec6c98d3fa13")}};
constexpr std::array<SeekLine, 4> seekLostEN{{seekKey("9d80806b4ae5802c"), seekKey("ee0afd05c4c02da2"),
                                       seekKey("4b889a1ff011abbd"), seekKey("ac3613d0fc0547c8")}};
constexpr std::array<SeekLine, 4> seekLostTR{{seekKey("402ccd1bc26500c4"), seekKey("138df8360ec3e808"),
                                       seekKey("2b1687c3d1a0383e"), seekKey("0a6da810f3ae9e5b")}};
constexpr std::array<SeekLine, 5> seekStrollEN{{seekKey("852364de557bc424"), seekKey("0108b3a67dae9322"),
                                         seekKey("cab0a8c508b45d29"), seekKey("91fb7e5471ebea0c"),
                                         seekKey("603a1fbe00182883")}};
constexpr std::array<SeekLine, 5> seekStrollTR{{seekKey("9d2ad6c72263f40b"), seekKey("59eab46addd00b7d"),
                                         seekKey("d9563379736e76f9"), seekKey("5f83ccbddab0ad6e"),
                                         seekKey("cc01c7a05c3db63b")}};
constexpr std::array<SeekLine, 3> seekHomeEN{{seekKey("71eed6c25e9ac8ed"), {"home sweet lamp"}, seekKey("9b16137b8fb3adc3")}};
constexpr std::array<SeekLine, 3> seekHomeTR{{seekKey("3c41de09354f0262"), seekKey("d39ec7232669f99b"),
                                       seekKey("09ad0df577a75fed")}};

constexpr int seekSecond = 1000;
constexpr int seekRevealMs = 2 * seekSecond;
constexpr int seekGloatMs = 5 * seekSecond;
constexpr int seekStrollMs = 25 * seekSecond;
constexpr int seekFoundLeastMs = 5 * seekSecond;
constexpr int seekPaidHoldMs = 4 * seekSecond;
constexpr int seekOtherHoldMs = 2 * seekSecond;
constexpr double seekWalkKeep = 60;

// One of `count` equally likely choices.
int seekDraw(platform::Random& random, int count)
{
    return std::clamp(int(random.unit() * count), 0, count - 1);
}

} // namespace

QList<Phrase> HideAndSeek::Spot::name() const
{
    if (nook)
        return Hiding::name(*nook);
    if (!tab)
        return {Phrase("between the cards at the top")};
    return {Dashboard::title(*tab)};
}

HideAndSeek::HideAndSeek(const platform::Clock& clock, QObject* parent)
    : QObject(parent), m_clock(clock), m_lastStroll(QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc()))
{
}

HideAndSeek::HideAndSeek(Services services, QObject* parent)
    : QObject(parent), s(services), m_clock(services.clock), m_lastStroll(services.clock.now())
{
    m_wait = s->alarms.make(this);
    connect(m_wait, &platform::Alarm::fired, this, [this] {
        if (auto then = std::exchange(m_then, {}))
            then();
    });
    const QString day = s->defaults.get(platform::keys::hideAndSeekDay);
    if (!day.isEmpty())
        m_playedDay = day;
    m_midnight = s->alarms.make(this);
    connect(m_midnight, &platform::Alarm::fired, this, [this] {
        planMidnight();
        emit dayChanged();
        emit changed();
    });
    connect(&m_clock, &platform::Clock::timeZoneChanged, this, [this] {
        planMidnight();
        emit changed();
    });
    planMidnight();
}

HideAndSeek::~HideAndSeek() = default;

void HideAndSeek::planMidnight()
{
    const QDateTime now = m_clock.local(m_clock.now());
    const QDateTime midnight = QDateTime(now.date().addDays(1), QTime(0, 0), m_clock.timeZone());
    // A day without its midnight (a zone that skips it) still ends: at worst an hour late.
    const qint64 ms = std::max<qint64>(now.msecsTo(midnight), seekSecond);
    m_midnight->start(std::chrono::milliseconds(ms));
}

void HideAndSeek::setRound(Round round)
{
    if (round == m_round)
        return;
    m_round = std::move(round);
    emit changed();
}

void HideAndSeek::setPhase(Phase phase)
{
    Round round = m_round;
    round.phase = phase;
    setRound(round);
}

void HideAndSeek::setRevealing(std::optional<Spot> spot)
{
    if (spot == m_revealing)
        return;
    m_revealing = spot;
    emit changed();
}

void HideAndSeek::setTab(DashboardTab tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    emit changed();
}

bool HideAndSeek::playedToday() const
{
    return m_playedDay && *m_playedDay == DayKey(m_clock).string(m_clock.now());
}

void HideAndSeek::played()
{
    const QString today = DayKey(m_clock).string(m_clock.now());
    s->defaults.set(platform::keys::hideAndSeekDay, today);
    if (m_playedDay == today)
        return;
    m_playedDay = today;
    emit changed();
}

void HideAndSeek::chime(Chime chime)
{
    if (s && s->play)
        s->play(chime);
}

void HideAndSeek::cancel()
{
    ++m_generation;
    m_then = {};
    if (m_wait)
        m_wait->stop();
}

void HideAndSeek::wait(int ms, std::function<void()> then)
{
    m_then = std::move(then);
    m_wait->start(std::chrono::milliseconds(ms));
}

HideAndSeek::Pools HideAndSeek::pools(Words& words)
{
    return {LineTable::lines(seekStartEN, seekStartTR, words), LineTable::lines(seekFoundEN, seekFoundTR, words),
            LineTable::lines(seekLostEN, seekLostTR, words), LineTable::lines(seekStrollEN, seekStrollTR, words),
            LineTable::lines(seekHomeEN, seekHomeTR, words)};
}

QStringList HideAndSeek::all(const Lines& pool)
{
    return pool.lines(Language::mascot(s->defaults), m_clock, s->words, {});
}

QString HideAndSeek::pick(const Lines& pool)
{
    return Visitor::pick(all(pool), s->random).value_or(QString());
}

QString HideAndSeek::paidLine(qint64 points, Language language, Words& words)
{
    const QString n = QString::number(points);
    const QString turkish = deckLine(QStringLiteral("be94c9ce9ad15f82"), {n}, words);
    if (auto line = mascotLineIn(Phrase::keyed(QStringLiteral("d13bcd8b31164f5b"), {n}), turkish, language, words))
        return *line;
    return deckLine(QStringLiteral("d13bcd8b31164f5b"), {n}, words);
}

QString HideAndSeek::startLine()
{
    if (!s)
        return {};
    return pick(pools(s->words).start);
}

HideAndSeek::Spot HideAndSeek::choose(platform::Random& random, bool withFriends)
{
    using Side = Spot::Side;
    // One `along` for every candidate, uniform over 0.15 to 0.85 with both ends possible: a whole
    // number from 0 to 2^53 - 1 (every value a draw can give), scaled onto the closed range.
    constexpr double last = 9007199254740991.0;  // 2^53 - 1
    const double r = std::min(std::floor(random.unit() * (last + 1)), last);
    const double along = 0.15 + 0.7 * (r / last);

    QList<Spot> candidates;
    constexpr std::array<Side, 3> tabSides{Side::leading, Side::trailing, Side::bottom};
    for (DashboardTab tab : Dashboard::allTabs)
        candidates.append(Spot(tab, std::nullopt, std::nullopt, tabSides[size_t(seekDraw(random, 3))], along));
    const HidingPlace card = seekDraw(random, 2) == 0 ? HidingPlace::goal : HidingPlace::allTime;
    candidates.append(Spot(std::nullopt, std::nullopt, card, Side::leading, along));
    for (HidingNook nook : Hiding::allNooks) {
        if (nook == HidingNook::friendDarts && !withFriends)
            continue;
        const Side side = Hiding::hidesAtTop(nook) ? Side::top
                                                    : (seekDraw(random, 2) == 0 ? Side::leading : Side::trailing);
        candidates.append(Spot(std::nullopt, nook, std::nullopt, side, along));
    }
    return candidates.at(seekDraw(random, int(candidates.size())));
}

const std::array<HideAndSeek::Spot, 3>& HideAndSeek::strollSpots()
{
    using Side = Spot::Side;
    static const std::array<Spot, 3> spots{Spot(std::nullopt, std::nullopt, HidingPlace::goal, Side::top, 0.12),
                                           Spot(std::nullopt, std::nullopt, HidingPlace::summary, Side::top, 0.95),
                                           Spot(std::nullopt, std::nullopt, HidingPlace::content, Side::top, 0.65)};
    return spots;
}

void HideAndSeek::start()
{
    if (!s || playedToday())
        return;
    cancel();
    chime(Chime::onward);
    count(countFrom);
}

void HideAndSeek::count(int n)
{
    setRound({.phase = Phase::counting, .count = n, .spot = {}, .left = 0, .line = {}, .pay = {}});
    wait(seekSecond, [this, n] {
        if (n > 1)
            return count(n - 1);
        const Spot spot = choose(s->random, s->circle && !s->circle->friends().isEmpty());
        chime(Chime::whoosh);
        hide(spot, length);
    });
}

void HideAndSeek::hide(const Spot& spot, int left)
{
    setRound({.phase = Phase::hiding, .count = 0, .spot = spot, .left = left, .line = {}, .pay = {}});
    wait(seekSecond, [this, spot, left] {
        if (left > 1)
            hide(spot, left - 1);
        else
            lose(spot);
    });
}

void HideAndSeek::lose(const Spot& spot)
{
    played();
    setRound({.phase = Phase::lost, .count = 0, .spot = spot, .left = 0, .line = {}, .pay = {}});
    setRevealing(spot);
    chime(Chime::back);
    wait(seekRevealMs, [this, spot] {
        setRevealing(std::nullopt);
        setRound({.phase = Phase::lost, .count = 0, .spot = spot, .left = 0, .line = pick(pools(s->words).lost), .pay = {}});
        chime(Chime::pop);
        wait(seekGloatMs, [this] { setRound({}); });
    });
}

void HideAndSeek::stop()
{
    cancel();
    setRound({});
    setRevealing(std::nullopt);
}

void HideAndSeek::tapped()
{
    if (!s)
        return;
    if (m_round.phase == Phase::strolling) {
        cancel();
        chime(Chime::back);
        setRound({});
        if (s->news)
            s->news->tell(QStringLiteral("walk"), seekWalkKeep, all(pools(s->words).home));
        return;
    }
    if (m_round.phase != Phase::hiding || !m_round.spot)
        return;
    const int seconds = length - m_round.left;
    cancel();
    played();
    chime(Chime::tada);
    const Round asked{.phase = Phase::found, .count = 0, .spot = m_round.spot, .left = 0,
                      .line = pick(pools(s->words).found), .pay = Pay{Pay::Kind::waiting}};
    setRound(asked);
    // The answer counts only for the find that asked: a stop or a new round since drops it.
    const quint64 generation = m_generation;
    const qint64 askedAt = m_clock.monotonicMs();
    if (!s->finds)
        return answered(generation, asked, Pay{}, askedAt);
    s->finds->seekFound(seconds, platform::bound<Pay>(this, [this, generation, asked, askedAt](Pay pay) {
        answered(generation, asked, pay, askedAt);
    }));
}

void HideAndSeek::answered(quint64 generation, const Round& asked, Pay pay, qint64 askedAt)
{
    if (generation != m_generation || m_round != asked)
        return;
    Round round = asked;
    int hold = seekOtherHoldMs;
    if (pay.kind == Pay::Kind::paid) {
        chime(Chime::coins);
        round.line = paidLine(pay.points, Language::mascot(s->defaults), s->words);
        hold = seekPaidHoldMs;
    }
    round.pay = pay;
    setRound(round);
    const qint64 elapsed = m_clock.monotonicMs() - askedAt;
    wait(int(std::max<qint64>(hold, seekFoundLeastMs - elapsed)), [this] { setRound({}); });
}

void HideAndSeek::stroll()
{
    if (m_round.phase != Phase::idle)
        return;
    m_lastStroll = m_clock.now();
    emit strolled();
    if (!s)
        return;
    cancel();
    const Spot spot = strollSpots()[size_t(seekDraw(s->random, 3))];
    chime(Chime::pop);
    setRound({.phase = Phase::strolling, .count = 0, .spot = spot, .left = 0, .line = {}, .pay = {}});
    wait(seekStrollMs, [this] {
        setRound({});
        if (s->news)
            s->news->tell(QStringLiteral("walk"), seekWalkKeep, all(pools(s->words).stroll));
    });
}
