#include "games/DartsGame.h"

#include "economy/DartsHand.h"
#include "economy/Inventory.h"
#include "economy/WalletProblem.h"
#include "games/Duels.h"
#include "motion/Fade.h"
#include "platform/Bound.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "text/Fmt.h"
#include "ui/Spring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace std::chrono_literals;

namespace {

constexpr qint64 clearAfterMs = 1900;
constexpr qint64 resultStepMs = 20;
constexpr auto wrongLineFor = 2000ms;
constexpr auto problemLineFor = 2500ms;

// A throw whose game has gone still settles, on the wallet or its duel.
constexpr auto settleWithoutGame = [](auto landing) {
    if (landing.settle)
        landing.settle();
};

double easeOut(double t)
{
    static const motion::Timing curve = motion::Timing::easeOut();
    return curve(t);
}

// Progress of a run started at `since` lasting `ms`, eased out; 1 once over, or when none ran.
double progress(const std::optional<qint64>& since, qint64 at, double ms)
{
    if (!since)
        return 1;
    return easeOut(double(at - *since) / ms);
}

bool running(const std::optional<qint64>& since, qint64 at, double ms)
{
    return since && double(at - *since) < ms;
}

constexpr double shakeMs = 400;
constexpr double refusedMs = 500;
constexpr double standMs = 250;
constexpr double downMs = 200;
constexpr double lineMs = 250;
constexpr double oddsMs = 150;
constexpr double leaveMs = 250;
constexpr double heatMs = 300;
constexpr double bounceMs = 450;

// The springs: the dart let go and the pop-up (quick, a little bouncy), a new board (softer).
struct DartsSpring : Spring {
    double at(qint64 ms) const { return Spring::at(double(ms) / 1000); }
    bool running(const std::optional<qint64>& since, qint64 now) const { return since && now - *since < settleMs(); }
};
const DartsSpring snappy{{0.35, 0.6}};
const DartsSpring glide{{0.5, 0.75}};

} // namespace

DartsGame::Round DartsGame::Round::of(const Inventory::Board& board)
{
    return {.center = QPointF(board.x, board.y),
            .distance = board.distance,
            .radius = board.radius,
            .wind = int(board.wind)};
}

DartsGame::Round DartsGame::Round::random(platform::Random& random)
{
    const auto uniform = [&random](double a, double b) { return a + (b - a) * random.unit(); };
    const double d = std::round(uniform(2, 8) * 10) / 10;
    const double r = 92 * std::pow(2 / d, 0.75);
    const double floor = floorLine(d);
    const double t = std::clamp((floor - 34) / 336, 0.0, 1.0);
    const double s = 1 - t;
    const double a = std::max(133 * s - 40 * t + 0.4 * r, r + 14);
    const double b = std::min(390 * t + 217 * s - 0.4 * r, 336 - r);
    const double x = uniform(std::min(a, b), std::max(a, b));
    const double top = std::min(floor - r - 8, 290 - r);
    const double low = std::min(r + 28, top);
    const double y = uniform(low, top);
    int wind = 0;
    if (random.unit() >= 0.45) {
        static constexpr int winds[] = {-3, -2, -1, 1, 2, 3};
        wind = winds[random.between(0, 5)];
    }
    return {.center = QPointF(x, y), .distance = d, .radius = r, .wind = wind};
}

DartsGame::DartsGame(Services services, std::optional<QString> duel, std::function<void(qint64 won)> landed,
                     QObject* parent)
    : QObject(parent), s(std::move(services)), m_duel(std::move(duel)), m_landed(std::move(landed)),
      m_round(Round::random(s.random))
{
    m_heat = m_heatFrom = s.inventory.dartsHeat();
    connect(&s.inventory, &Inventory::changed, this, [this] {
        heatMoved();
        emit changed();
    });
    if (s.duels)
        connect(s.duels, &Duels::changed, this, &DartsGame::changed);
}

DartsGame::~DartsGame() = default;

// ---- rules ----

double DartsGame::length(QSizeF pull)
{
    return std::hypot(pull.width(), pull.height());
}

QSizeF DartsGame::clamped(QSizeF pull)
{
    const double l = length(pull);
    if (l <= fullPull)
        return pull;
    return QSizeF(pull.width() / l * fullPull, pull.height() / l * fullPull);
}

bool DartsGame::throws(QSizeF pull)
{
    return length(pull) >= shortestThrow && pull.height() > 0;
}

double DartsGame::power(QSizeF pull)
{
    return std::min(length(pull) / fullPull, 1.0);
}

QPointF DartsGame::aimDirection(QSizeF pull)
{
    const double l = length(pull);
    if (l <= 0)
        return QPointF(0, -1);
    return QPointF(-pull.width() / l, -pull.height() / l);
}

double DartsGame::boardScale(double distance)
{
    return 0.32 + 0.38 * (2 / std::max(distance, 1.0));
}

double DartsGame::floorLine(double distance)
{
    return std::min(34 + 290 * std::pow(2 / std::max(distance, 1.0), 0.8), 330.0);
}

bool DartsGame::sticks(QPointF landing, const Round& round)
{
    const QPointF off = landing - round.center;
    return std::hypot(off.x(), off.y()) / round.radius <= 1.08;
}

double DartsGame::stuckAngle(QPointF from, QPointF landing)
{
    return 0.3 * std::atan2(landing.x() - from.x(), from.y() - landing.y());
}

Phrase DartsGame::verdict(double error, int wind, QPointF landing, const Round& round)
{
    const double off = landing.x() - round.center.x();
    if (wind != 0 && std::abs(off) > 0.35 * round.radius && (wind > 0 ? off > 0 : off < 0) && std::abs(error) < 0.04)
        return Phrase("the wind took it");
    if (error < -0.08)
        return Phrase("way too soft");
    if (error < -0.025)
        return Phrase("a touch soft");
    if (error <= 0.025)
        return Phrase("power spot on");
    if (error <= 0.08)
        return Phrase("a touch strong");
    return Phrase("way too strong");
}

QPointF DartsGame::popupCentre(const Score& score)
{
    const int lines = (score.freeWon || score.freeSpent ? 1 : 0) + (score.heat ? 1 : 0);
    const double x = lines == 0 ? std::clamp(score.at.x(), 60.0, 290.0) : std::clamp(score.at.x(), 95.0, 255.0);
    const double y = score.at.x() > 200 && score.at.y() < 100 ? score.at.y() + 28 + 12 * lines
                                                              : score.at.y() - 26 - 11 * lines;
    return QPointF(x, y);
}

Color DartsGame::ringColor(int ring)
{
    static constexpr Color rings[] = {gold, {0x8E44D6, 0xB27AF0}, {0x2F7BE0, 0x5B9BF0}, {0x6F7B87, 0xA3ADB8}};
    return rings[std::clamp(ring, 0, 3)];
}

QColor DartsGame::heatColor(int level)
{
    static constexpr double levels[5][3] = {
        {1.00, 0.74, 0.22}, {1.00, 0.62, 0.20}, {0.98, 0.50, 0.16}, {0.94, 0.38, 0.16}, {0.88, 0.24, 0.18}};
    const auto& c = levels[std::clamp(level, 1, 5) - 1];
    return QColor::fromRgbF(float(c[0]), float(c[1]), float(c[2]));
}

QString DartsGame::pointsText(qint64 points)
{
    return points >= 1 ? QStringLiteral("+") + QString::number(points) : QStringLiteral("0");
}

DartsGame::ClockFace DartsGame::clockFace(qint64 leftMs, int seconds)
{
    const int left = int(std::ceil(double(leftMs) / 1000 - 0.05));
    const int shown = std::max(left, 0);
    const double fill = std::clamp(40.0 * shown / std::max(seconds, 1), 0.0, 40.0);
    return {.shown = shown, .urgent = left <= 3, .fill = fill};
}

int DartsGame::clockSeconds(const std::optional<qint64>& aimFor)
{
    return aimFor ? int(std::clamp<qint64>(*aimFor / 1000, 0, 3600)) : 10;
}

qint64 DartsGame::waitMinutes(double seconds)
{
    return std::max<qint64>(qint64(std::ceil(seconds / 60 - 0.001)), 1);
}

double DartsGame::refillFill(double seconds)
{
    const double f = 1 - seconds / 3600;
    return f > 0.04 ? 98 * std::min(f, 1.0) : 98 * 0.04;
}

QDateTime DartsGame::timelineStart(const std::optional<QDateTime>& next, const QDateTime& now)
{
    if (!next)
        return now;
    const qint64 ahead = now.msecsTo(*next);
    const qint64 minutes = qint64(std::ceil(double(ahead) / 60000));
    return next->addMSecs(-60000 * minutes);
}

QString DartsGame::beyondDrawn(qint64 count)
{
    return count > mostDrawn ? QStringLiteral("+") + QString::number(count - mostDrawn) : QString();
}

// ---- cards ----

DartsGame::Card DartsGame::startCard(const duelrecords::Duel& duel)
{
    const bool fresh = duel.mine.isEmpty();
    return {.symbol = QStringLiteral("timer"),
            .title = fresh ? Phrase("Ready?") : Phrase::of("Dart ", qint64(duel.mine.size()) + 1, " of ", qint64(duel.rounds)),
            .body = Phrase::of(qint64(clockSeconds(duel.aimFor)),
                               " seconds a dart. The clock starts when the board's up; run out and it's a miss."),
            .button = fresh ? Phrase("Start") : Phrase("Next board")};
}

DartsGame::Card DartsGame::closedCard(bool limit, qint64 waitMinutes, const Fmt& fmt)
{
    if (limit)
        return {.symbol = QStringLiteral("flag.checkered"),
                .title = Phrase("Today's limit reached"),
                .body = Phrase::of("Darts win up to ", fmt.integer(dayCap),
                                   " points a day. The board's back tomorrow, your darts kept."),
                .button = std::nullopt};
    return {.symbol = QStringLiteral("lock.fill"),
            .title = Phrase("Out of darts"),
            .body = Phrase::of("One comes back every hour. The next in ", fmt.duration(waitMinutes)),
            .button = std::nullopt};
}

DartsGame::Card DartsGame::allThrownCard(const duelrecords::Duel& duel)
{
    return {.symbol = QStringLiteral("checkmark.circle.fill"),
            .title = Phrase("Your five are in"),
            .body = Phrase::of(duelrecords::total(duel.mine), " points"),
            .button = std::nullopt};
}

DartsGame::Card DartsGame::heatNote(const Score::Heat& heat)
{
    if (heat.up)
        return {.symbol = QStringLiteral("flame.fill"), .title = Phrase::of("Heating up · level ", qint64(heat.level)),
                .body = std::nullopt, .button = std::nullopt};
    return {.symbol = QStringLiteral("snowflake"),
            .title = heat.level == 0 ? Phrase("Cooled right down") : Phrase::of("Cooling off · level ", qint64(heat.level)),
            .body = std::nullopt, .button = std::nullopt};
}

// ---- state ----

std::optional<duelrecords::Duel> DartsGame::duel() const
{
    if (!m_duel || !s.duels)
        return std::nullopt;
    return s.duels->duel(*m_duel);
}

bool DartsGame::outOfThrows() const
{
    if (m_duel) {
        const auto found = duel();
        return !found || !found->throwsLeft();
    }
    if (s.inventory.dartsDayDone())
        return true;
    if (s.inventory.hand(s.clock.now()).darts >= 1)
        return false;
    return s.inventory.freeTosses() < 1;
}

bool DartsGame::cantThrow() const
{
    if (m_duel)
        return outOfThrows() || !m_deadline;
    return outOfThrows() || (s.inventory.points() < Inventory::tossPrice && s.inventory.freeTosses() < 1);
}

qint64 DartsGame::now() const
{
    return s.clock.monotonicMs();
}

QString DartsGame::text(const Phrase& phrase) const
{
    return s.say ? s.say(phrase) : phrase.written();
}

// ---- motion ----

double DartsGame::flight(qint64 at) const
{
    if (!m_flewAt)
        return 0;
    return progress(m_flewAt, at, m_flightSeconds * 1000);
}

double DartsGame::shake(qint64 at) const
{
    return progress(m_shookAt, at, shakeMs);
}

double DartsGame::refused(qint64 at) const
{
    return progress(m_refusedAt, at, refusedMs);
}

double DartsGame::popIn(qint64 at) const
{
    if (!m_poppedAt || !snappy.running(m_poppedAt, at))
        return 1;
    return snappy.at(at - *m_poppedAt);
}

QSizeF DartsGame::shownPull(qint64 at) const
{
    if (!snappy.running(m_pullBackAt, at))
        return m_pull;
    const double left = 1 - snappy.at(at - *m_pullBackAt);
    return m_pull + m_pullBack * left;
}

DartsGame::Round DartsGame::shownRound(qint64 at) const
{
    if (!glide.running(m_glideAt, at))
        return m_round;
    const double k = glide.at(at - *m_glideAt);
    const auto between = [k](double a, double b) { return a + (b - a) * k; };
    Round shown = m_round;
    shown.center = m_glideFrom.center + (m_round.center - m_glideFrom.center) * k;
    shown.distance = std::max(between(m_glideFrom.distance, m_round.distance), 0.5);
    shown.radius = std::max(between(m_glideFrom.radius, m_round.radius), 1.0);
    return shown;
}

double DartsGame::leaving(qint64 at) const
{
    return progress(m_leftAt, at, leaveMs);
}

double DartsGame::heatChange(qint64 at) const
{
    return progress(m_heatAt, at, heatMs);
}

double DartsGame::flameBounce(qint64 at) const
{
    return m_heatAt ? std::clamp(double(at - *m_heatAt) / bounceMs, 0.0, 1.0) : 1;
}

bool DartsGame::moving(qint64 at) const
{
    return (m_phase == Phase::flying && running(m_flewAt, at, m_flightSeconds * 1000))
           || running(m_shookAt, at, shakeMs) || running(m_refusedAt, at, refusedMs)
           || (m_score && snappy.running(m_poppedAt, at)) || (m_leaving && running(m_leftAt, at, leaveMs))
           || snappy.running(m_pullBackAt, at) || glide.running(m_glideAt, at) || m_board.running(at)
           || m_line.running(at) || m_fadingLineFade.running(at) || m_odds.running(at)
           || running(m_heatAt, at, std::max(heatMs, bounceMs));
}

void DartsGame::stand(bool standing)
{
    m_standing = standing;
    m_board.go(standing ? 1 : 0, now(), standing ? standMs : downMs);
}

void DartsGame::setRound(const Round& round, bool glides)
{
    if (glides && round != m_round) {
        m_glideFrom = shownRound(now());
        m_glideAt = now();
    } else if (!glides) {
        m_glideAt.reset();
    }
    m_round = round;
}

void DartsGame::springBack()
{
    m_pullBack = shownPull(now());
    m_pullBackAt = now();
    m_pull = QSizeF(0, 0);
}

void DartsGame::heatMoved()
{
    const qint64 heat = s.inventory.dartsHeat();
    if (heat == m_heat)
        return;
    m_heatFrom = m_heat;
    m_heat = heat;
    m_heatAt = now();
}

// ---- the game ----

void DartsGame::say(const std::optional<QString>& line)
{
    ++m_said;
    if (line == m_feedback)
        return;
    // The old line fades out as the new one fades in.
    if (m_feedback) {
        m_fadingLine = m_feedback;
        m_fadingLineFade = motion::Fade::holding(m_line.at(now()));
        m_fadingLineFade.go(0, now(), lineMs);
    }
    m_feedback = line;
    m_line = motion::Fade{};
    if (line)
        m_line.go(1, now(), lineMs);
}

void DartsGame::failed(const QString& message, std::chrono::milliseconds showFor)
{
    say(message);
    const int mine = m_said;
    emit changed();
    s.later(showFor, platform::bound<>(this, [this, mine] {
        if (m_said == mine) {
            say(std::nullopt);
            emit changed();
        }
    }));
}

void DartsGame::setDeadline(std::optional<qint64> deadline)
{
    m_deadline = deadline;
    const int mine = ++m_deadlines;
    if (!deadline)
        return;
    s.later(std::chrono::milliseconds(std::max<qint64>(*deadline - now(), 0)), platform::bound<>(this, [this, mine] {
        if (m_deadlines == mine)
            timeUp();
    }));
}

void DartsGame::setUp()
{
    m_unreachable = false;
    emit changed();
    if (!m_duel) {
        s.inventory.board(platform::bound<std::optional<Inventory::Board>>(this, [this](std::optional<Inventory::Board> board) {
            if (board) {
                setRound(Round::of(*board), false);
                stand(true);
            } else {
                m_unreachable = true;
            }
            emit changed();
        }));
        return;
    }
    const auto found = duel();
    if (found && found->board && found->aimLeft) {
        setRound(Round::of(*found->board), false);
        stand(true);
        setDeadline(now() + *found->aimLeft);
    } else {
        stand(false);
        setDeadline(std::nullopt);
    }
    emit changed();
}

void DartsGame::raise()
{
    const auto found = duel();
    if (!found || !found->throwsLeft() || m_raising)
        return;
    m_raising = true;
    emit changed();
    using Aimed = std::variant<duelrecords::Duel, Duels::Problem>;
    s.duels->aim(*found, platform::bound<Aimed>(this, [this](const Aimed& answer) {
        if (const auto* up = std::get_if<duelrecords::Duel>(&answer)) {
            if (up->board && up->aimLeft) {
                setRound(Round::of(*up->board), true);
                stand(true);
                setDeadline(now() + *up->aimLeft);
            } else {
                setDeadline(std::nullopt);
            }
            m_raising = false;
            emit changed();
            return;
        }
        stand(false);
        say(std::get<Duels::Problem>(answer).message);
        const int mine = m_said;
        emit changed();
        s.later(problemLineFor, platform::bound<>(this, [this, mine] {
            if (m_said == mine)
                say(std::nullopt);
            m_raising = false;
            emit changed();
        }));
    }));
}

void DartsGame::timeUp()
{
    const auto found = duel();
    if (!found || !m_deadline || (m_phase != Phase::ready && m_phase != Phase::aiming))
        return;
    setDeadline(std::nullopt);
    springBack();
    m_phase = Phase::flying;
    emit changed();
    // Once sent, the time-out's verdict settles on the duel whether or not the game is still open.
    Duels* duels = s.duels;
    const auto shown = platform::bound<Landing>(this, [this](Landing landing) { ranOut(std::move(landing)); },
                                                settleWithoutGame);
    const auto refused = platform::bound<const Duels::Problem&>(this, [this](const Duels::Problem& problem) {
        m_phase = Phase::ready;
        stand(false);
        failed(problem.message, problemLineFor);
    });
    duels->timeUp(*found, [duels, shown, refused](std::variant<duelrecords::Thrown, Duels::Problem> answer) {
        if (const auto* thrown = std::get_if<duelrecords::Thrown>(&answer)) {
            Landing landing;
            landing.more = thrown->duel.throwsLeft();
            landing.settle = platform::bound<>(duels, [duels, thrown = *thrown] { duels->landed(thrown); });
            return shown(std::move(landing));
        }
        refused(std::get<Duels::Problem>(answer));
    });
}

void DartsGame::ranOut(Landing landing)
{
    setDeadline(std::nullopt);
    m_phase = Phase::landed;
    Score score;
    score.at = m_round.center;
    showScore(score);
    say(text(Phrase("time's up")));
    emit changed();
    finish(std::move(landing), 0);
}

void DartsGame::showScore(Score score)
{
    score.id = m_score ? m_score->id + 1 : 1;
    takeDownScore();
    m_score = score;
    m_poppedAt = now();
}

void DartsGame::takeDownScore()
{
    if (!m_score)
        return;
    m_leaving = std::exchange(m_score, std::nullopt);
    m_leftAt = now();
}

void DartsGame::drag(QSizeF translation)
{
    if (!m_standing || (m_duel && !m_deadline) || (m_phase != Phase::ready && m_phase != Phase::aiming))
        return;
    m_phase = Phase::aiming;
    m_pullBackAt.reset();
    m_pull = clamped(translation);
    emit changed();
}

void DartsGame::setShowsOdds(bool shows)
{
    if (m_showsOdds == shows)
        return;
    m_showsOdds = shows;
    m_odds.go(shows ? 1 : 0, now(), oddsMs);
    emit changed();
}

void DartsGame::refuse()
{
    springBack();
    m_refusedAt = now();
    m_phase = Phase::ready;
    emit changed();
}

void DartsGame::release()
{
    if (m_phase != Phase::aiming)
        return;
    if (!throws(m_pull)) {
        springBack();
        m_phase = Phase::ready;
        emit changed();
        return;
    }
    if (!m_standing || (m_duel ? cantThrow() : !s.inventory.canToss())) {
        refuse();
        return;
    }
    setDeadline(std::nullopt);
    const double thrown = power(m_pull);
    const QPointF direction = aimDirection(m_pull);
    const QPointF at = rest + QPointF(m_pull.width(), m_pull.height());
    m_flyingFree = !m_duel && s.inventory.freeTosses() > 0;
    m_from = at;
    m_to = at;
    m_pull = QSizeF(0, 0);
    m_pullBackAt.reset();
    m_flewAt.reset();
    m_phase = Phase::flying;
    emit changed();
    if (s.effects.warm)
        s.effects.warm();
    send(thrown, direction);
}

void DartsGame::send(double power, QPointF direction)
{
    if (m_duel) {
        // A duel throw goes to the duel or nowhere: one the list no longer holds is refused.
        const auto found = duel();
        if (!found) {
            refuse();
            stand(false);
            emit changed();
            return;
        }
        Duels* duels = s.duels;
        const auto flown = platform::bound<Landing>(this, [this, power](Landing landing) { fly(std::move(landing), power); },
                                                    settleWithoutGame);
        const auto refused = platform::bound<const Duels::Problem&>(this, [this](const Duels::Problem& problem) {
            refuse();
            stand(false);
            failed(problem.message, wrongLineFor);
        });
        duels->toss(*found, power, direction, [duels, flown, refused](std::variant<duelrecords::Thrown, Duels::Problem> answer) {
            if (const auto* thrown = std::get_if<duelrecords::Thrown>(&answer)) {
                Landing landing;
                landing.won = thrown->won;
                landing.more = thrown->duel.throwsLeft();
                landing.settle = platform::bound<>(duels, [duels, thrown = *thrown] { duels->landed(thrown); });
                if (thrown->landing)
                    landing.at = QPointF(thrown->landing->x, thrown->landing->y);
                return flown(std::move(landing));
            }
            refused(std::get<Duels::Problem>(answer));
        });
        return;
    }
    Inventory* wallet = &s.inventory;
    const auto flown = platform::bound<Landing>(this, [this, power](Landing landing) { fly(std::move(landing), power); },
                                                settleWithoutGame);
    const auto refused = platform::bound<const Inventory::Problem&>(this, [this](const Inventory::Problem& problem) {
        refuse();
        failed(problem.message, wrongLineFor);
    });
    s.inventory.toss(power, direction.x(), direction.y(),
                     [wallet, flown, refused](std::variant<Inventory::Thrown, Inventory::Problem> answer) {
                         if (const auto* thrown = std::get_if<Inventory::Thrown>(&answer)) {
                             flown(Landing{.at = QPointF(thrown->landing.x, thrown->landing.y),
                                           .won = thrown->won,
                                           .freeWon = thrown->freeWon.value_or(false),
                                           .heat = thrown->heat,
                                           .next = Round::of(thrown->next),
                                           .more = true,
                                           .settle = platform::bound<>(wallet, [wallet, thrown = *thrown] {
                                               wallet->landed(thrown);
                                           })});
                             return;
                         }
                         refused(std::get<Inventory::Problem>(answer));
                     });
}

void DartsGame::fly(Landing landing, double power)
{
    if (!landing.at) {
        ranOut(std::move(landing));
        return;
    }
    const QPointF at = *landing.at;
    m_to = at;
    m_flightSeconds = flightSeconds(m_round.distance);
    m_flewAt = now();
    emit changed();
    if (s.effects.play)
        s.effects.play(Chime::dart, 0);
    const auto delay = std::chrono::milliseconds(qint64(std::lround(m_flightSeconds * 1000)) + resultStepMs);
    const auto landed = platform::bound<Landing>(
        this, [this, at, power](Landing flown) { result(at, std::move(flown), power); }, settleWithoutGame);
    s.later(delay, [landed, landing = std::move(landing)]() mutable { landed(std::move(landing)); });
}

void DartsGame::result(QPointF at, Landing landing, double power)
{
    if (sticks(at, m_round)) {
        m_stuck.push_back({at, stuckAngle(m_from, at)});
        m_shookAt = now();
        if (s.effects.play)
            s.effects.play(Chime::thud, 0);
    }
    m_phase = Phase::landed;
    Score score;
    score.points = landing.won;
    score.at = at;
    score.freeWon = landing.freeWon;
    if (!m_duel) {
        score.freeSpent = landing.won >= 150 && !landing.freeWon;
        const qint64 before = s.inventory.dartsHeat();
        if (landing.heat && *landing.heat != before)
            score.heat = Score::Heat{int(std::clamp<qint64>(*landing.heat, 0, 5)), before < *landing.heat};
    }
    showScore(score);
    if (landing.freeWon && s.effects.play)
        s.effects.play(Chime::coin, 0.35);
    say(text(verdict(power - idealPower(m_round.distance), m_round.wind, at, m_round)));
    emit changed();
    const qint64 won = landing.won;
    finish(std::move(landing), won);
}

void DartsGame::finish(Landing landing, qint64 won)
{
    const bool holdBack = m_duel && !landing.more;
    if (!holdBack && landing.settle)
        landing.settle();
    if (m_landed)
        m_landed(won);
    const int line = m_said;
    // The board clears while the game lives; a duel's last throw settles in between, either way.
    const auto cleared = platform::bound<const Landing&>(this, [this, line](const Landing& over) {
        takeDownScore();
        if (m_said == line)
            say(std::nullopt);
        m_stuck.clear();
        if (over.next)
            setRound(*over.next, true);
        m_phase = Phase::ready;
    });
    const auto waiting = platform::bound<const Landing&>(this, [this](const Landing& over) {
        // A duel's next board waits for the user's word (the start card's "Next board"): its clock
        // starts when the user is looking at it, not as the last dart lands.
        if (m_duel && over.more)
            stand(false);
        emit changed();
    });
    s.later(std::chrono::milliseconds(clearAfterMs), [cleared, waiting, landing = std::move(landing), holdBack] {
        cleared(landing);
        if (holdBack && landing.settle)
            landing.settle();
        waiting(landing);
    });
}
