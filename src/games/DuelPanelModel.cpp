#include "games/DuelPanelModel.h"

#include "mascot/MascotNews.h"
#include "text/Fmt.h"

namespace DuelPanelModel {

namespace {

using State = Duel::State;

// The darts of every duel, as the rules tell them: the texts say five boards, ten seconds and 30
// points whatever one duel's numbers are.
constexpr qint64 rulesPrize = 30;
constexpr qint64 defaultClockSeconds = 10;

} // namespace

bool tooOld(const std::optional<QString>& version)
{
    return version && MascotNews::compareVersions(*version, QStringView(darts)) < 0;
}

Layout layout(const std::optional<Duel>& duel)
{
    return duel && duel->is(State::on) ? Layout::game : Layout::card;
}

bool challenged(const std::optional<Duel>& duel)
{
    return duel && duel->is(State::asked) && !duel->challenger;
}

Phrase status(const Duel& duel, const QString& nickname, const Fmt& fmt)
{
    if (duel.mine.size() >= duel.rounds)
        return Phrase::of("Your five are in. ", nickname, " has thrown ", fmt.integer(duel.theirCount), " of ",
                          fmt.integer(duel.rounds), ".");
    const qint64 seconds = duel.aimFor ? *duel.aimFor / 1000 : defaultClockSeconds;
    return Phrase::of("Your throw: board ", fmt.integer(duel.mine.size() + 1), " of ", fmt.integer(duel.rounds), ", ",
                      fmt.integer(seconds), " seconds a dart. Theirs show as you throw at the same board.");
}

Phrase rules(const Fmt& fmt)
{
    return Phrase::of("Five throws each at the same five boards, whenever you like, but 10 seconds a dart once its "
                      "board is up. Most points wins, and the winner gets ",
                      fmt.integer(rulesPrize), " points, for one duel a day. The throws are free.");
}

Box box(const std::optional<Duel>& duel, const QString& nickname, const Fmt& fmt)
{
    const Phrase open = Phrase("Darts, the two of you");
    if (!duel)
        return {open, rules(fmt)};
    const std::optional<State> state = duel->state();
    if (state == State::asked && duel->challenger)
        return {Phrase::of("Waiting for ", nickname),
                Phrase("They've two days to say yes. The five boards are set: you'll both throw at the same ones."), false,
                true};
    if (state == State::asked)
        return {Phrase::of(nickname, " challenged you to darts"), rules(fmt), true, true};
    if (state == State::declined && duel->challenger)
        return {Phrase::of(nickname, " said not now"), rules(fmt)};
    return {open, rules(fmt)};
}

std::optional<RecordLine> recordLine(const std::optional<Record>& record, const Fmt& fmt)
{
    if (!record || record->games() < 1)
        return std::nullopt;
    RecordLine line{Phrase::of("Between you: ", fmt.integer(record->won), "\u2013", fmt.integer(record->lost)),
                    std::nullopt};
    if (record->drawn > 0)
        line.drawn = Phrase::of(", ", fmt.integer(record->drawn), " drawn");
    return line;
}

std::optional<HeadToHeadUse> headToHead(const std::optional<Duel>& duel, const std::optional<Record>& record)
{
    if (!record || record->games() < 1)
        return std::nullopt;
    if (!duel || !duel->is(State::done))
        return HeadToHeadUse{true, std::nullopt};
    // Under a finished duel's result only the duels before it are listed, when there are any.
    for (const duelrecords::Past& past : record->recent)
        if (past.id != duel->id)
            return HeadToHeadUse{false, duel->id};
    return std::nullopt;
}

Actions actions(const std::optional<Duel>& duel, bool asked, const friendsrecords::Person& person)
{
    using Does = Actions::Does;
    if (duel && asked && !duel->challenger)
        return {{{Phrase("Let's play"), true, Chime::press, Does::accept},
                 {Phrase("Not now"), false, Chime::back, Does::decline}}};
    if (duel && asked)
        return {{{Phrase("Call it off"), false, Chime::back, Does::decline}}};
    if (tooOld(person.version))
        return {{}, true};
    if (duel && duel->is(State::done))
        return {{{Phrase("Rematch"), true, Chime::press, Does::challenge}}};
    return {{{Phrase::of("Challenge ", person.nickname), true, Chime::press, Does::challenge}}};
}

Banner banner(const Duel& duel)
{
    if (duel.is(State::asked))
        return {Phrase("duel"), Phrase("challenged you to a darts duel")};
    return {Phrase("your turn"), Phrase("your throw, in your darts duel")};
}

Phrase updateNotice()
{
    return Phrase("Their Vantel needs an update for darts");
}

} // namespace DuelPanelModel
