#include "sound/Nudge.h"

namespace {
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

QString capitalised(const QString& name)
{
    return name.isEmpty() ? name : name.left(1).toUpper() + name.mid(1);
}
} // namespace

QString Nudge::key() const
{
    return std::visit(Overloaded{
                          [](const BreakDue&) { return QStringLiteral("break"); },
                          [](const Eyes&) { return QStringLiteral("eyes"); },
                          [](const Streak&) { return QStringLiteral("streak"); },
                          [](const Bedtime&) { return QStringLiteral("bedtime"); },
                          [](const Points&) { return QStringLiteral("points"); },
                          [](const Rested&) { return QStringLiteral("rested"); },
                          [](const Dimmed&) { return QStringLiteral("dimmed"); },
                          [](const Softened&) { return QStringLiteral("softened"); },
                          [](const Hearing&) { return QStringLiteral("hearing"); },
                      },
                      kind);
}

std::pair<QString, QString> Nudge::message(const QString& name) const
{
    const QString who = capitalised(name);
    return std::visit(
        Overloaded{
            [&](const BreakDue& n) {
                return std::pair{QStringLiteral("Time for a break"),
                                 QStringLiteral("%1 minutes of steady typing. Stretch and look away for a bit.")
                                     .arg(n.minutes)};
            },
            [&](const Eyes&) {
                return std::pair{QStringLiteral("Rest your eyes"),
                                 QStringLiteral("Look at something far away for 20 seconds.")};
            },
            [&](const Streak& n) {
                return std::pair{QStringLiteral("%1 days in a row").arg(n.days),
                                 QStringLiteral("%1 is proud of your streak.").arg(who)};
            },
            [&](const Bedtime&) {
                return std::pair{QStringLiteral("Past your bedtime"),
                                 QStringLiteral("%1 is getting sleepy. Time to wind down.").arg(who)};
            },
            [&](const Points& n) {
                return std::pair{QStringLiteral("+%1 points").arg(n.amount),
                                 QStringLiteral("For %1 keys.").arg(n.keys)};
            },
            [&](const Rested& n) {
                return std::pair{QStringLiteral("Welcome back"),
                                 QStringLiteral("%1 hours of rest. %2 feels fresh.").arg(n.hours).arg(who)};
            },
            [&](const Dimmed& n) {
                return std::pair{QStringLiteral("Screen dimmed"),
                                 QStringLiteral("From %1% to %2% for the evening.").arg(n.from).arg(n.to)};
            },
            [&](const Softened& n) {
                return std::pair{QStringLiteral("Flashes softened"),
                                 QStringLiteral("%1 bright flashes softened today.").arg(n.count)};
            },
            [&](const Hearing& n) {
                return std::pair{QStringLiteral("Loud listening"),
                                 QStringLiteral("%1 minutes at %2% volume. Turn it down a little?")
                                     .arg(n.minutes)
                                     .arg(n.percent)};
            },
        },
        kind);
}

MascotState Nudge::mascotState(const MascotState& now) const
{
    MascotState state = now;
    std::visit(Overloaded{
                   [&](const BreakDue& n) {
                       state.fatigue = n.fatigue;
                       state.mood = n.fatigue >= 1.0 ? MascotState::Mood::exhausted : MascotState::Mood::tired;
                   },
                   [&](const Eyes&) {},
                   [&](const Streak&) { state.mood = MascotState::Mood::celebrating; },
                   [&](const Points&) { state.mood = MascotState::Mood::celebrating; },
                   [&](const Bedtime&) {
                       state.mood = MascotState::Mood::tired;
                       state.fatigue = std::max(state.fatigue, 0.9);
                   },
                   [&](const auto&) { state.mood = MascotState::Mood::calm; },
               },
               kind);
    return state;
}

QImage Nudge::picture(MascotCharacter, const MascotState&)
{
    return {};
}
