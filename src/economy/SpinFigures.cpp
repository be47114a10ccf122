#include "economy/SpinFigures.h"

#include "activity/KeyStore.h"
#include "economy/Inventory.h"
#include "text/Fmt.h"
#include "text/Rendering.h"

#include <algorithm>

namespace spinfigures {

namespace {
constexpr qint64 price = Inventory::spinPrice;
constexpr qint64 presses = 10000;
constexpr int sureAfter = 9;
} // namespace

DayPoints today(const KeyStore& store, const Inventory& inventory)
{
    const QString key = store.todayKey();
    const auto found = store.days().find(key);
    // The day's record is read where it is kept: the counter asks at every paint of it.
    static const DayRecord none;
    const DayRecord& record = found != store.days().end() && found->second ? *found->second : none;
    return DayPoints::of(record, presses, daypoints::streakEndingOn(store.days(), key),
                         inventory.breaksCredited(key));
}

NextSpin nextSpin(qint64 points, bool allFound, bool serverSet)
{
    NextSpin out;
    out.spins = std::max<qint64>(points, 0) / price;
    const qint64 into = std::max<qint64>(points, 0) % price;
    out.fraction = double(into) / double(price);
    const qint64 toNext = price - into;
    if (allFound)
        out.status = Phrase("Everything's found.");
    else if (out.spins < 1 && !serverSet)
        out.status = Phrase::of(price - points, " points to a spin · they need a server");
    else if (out.spins < 1)
        out.status = Phrase::of(price - points, " points to the next spin · they come in every hour");
    else if (out.spins == 1)
        out.status = Phrase::of("1 spin ready · ", toNext, " points to the next");
    else
        out.status = Phrase::of(out.spins, " spins ready · ", toNext, " points to the next");
    return out;
}

EpicMeter epicMeter(qint64 spinsSinceEpic, bool epicFindable)
{
    EpicMeter out;
    if (!epicFindable) {
        out.anyLeft = false;
        out.text = Phrase("Nothing comes up twice");
        return out;
    }
    out.lit = int(std::clamp<qint64>(spinsSinceEpic, 0, sureAfter));
    out.sure = spinsSinceEpic >= sureAfter;
    out.text = out.sure ? Phrase("Next spin: epic or better, for sure")
                        : Phrase::of(std::max<qint64>(1, 10 - spinsSinceEpic),
                                     " spins to a sure epic · nothing comes up twice");
    return out;
}

SpinStatus spinStatus(qint64 points, bool serverBacked, bool anythingFindable)
{
    if (serverBacked && points >= price && anythingFindable)
        return {true, Phrase("a spin's waiting")};
    return {false, Phrase::of(price - points % price, " to a spin")};
}

Phrase balancePhrase(const QString& figure)
{
    // A no-break space ties the word to its number; it also keeps the wallet's key apart from the
    // duel's score ("{0} points"), which some languages word differently.
    return Phrase::of(figure, "\u00a0points");
}

Balance balance(qint64 points, Language language, Translations& translations, Words& words)
{
    const QString figure = Fmt(language, translations, words).integer(points);
    Balance out;
    out.said = translated(balancePhrase(figure), language, translations, words);
    const qsizetype at = out.said.indexOf(figure);
    if (at < 0) {
        out.after = out.said.trimmed();
        return out;
    }
    out.before = out.said.left(at).trimmed();
    out.figure = figure;
    out.after = out.said.mid(at + figure.size()).trimmed();
    return out;
}

qint64 interest(qint64 points)
{
    return qint64(double(std::min<qint64>(points, 500)) * 0.1);
}

QList<Row> breakdown(const DayPoints& today, qint64 points)
{
    return {
        {Phrase("Keys"), Phrase("1 per 100 · half past 20k"), today.keys},
        {Phrase("Clicks"), Phrase("1 per 40"), today.clicks},
        {Phrase("Time at the computer"), Phrase("1 per 10 min"), today.active},
        {Phrase("Daily goal"), Phrase("10k reached"), today.goal},
        {Phrase("Streak"), Phrase("5 a day in a row, up to 50"), today.streak},
        {Phrase("Breaks"), Phrase::of("10 each, ", today.breaks / 10, " of ", 4), today.breaks},
        {Phrase("Interest (estimated)"), Phrase::of("10% of up to ", 500, " left unspent, by tomorrow"),
         interest(points)},
    };
}

Phrase footnote()
{
    return Phrase::of("Paid in every hour as the day goes, the rest overnight with the interest · ", price,
                      " points a spin · click for the wheel, darts and your collection");
}

DartsHint dartsHint(qint64 points, bool dayDone, qint64 freeTosses, int dartsInHand, std::optional<qint64> net)
{
    const auto result = [&] {
        DartsHint out;
        if (!net)
            return out;
        out.look = DartsHint::Look::result;
        if (*net > 0) {
            out.symbol = QStringLiteral("arrow.up.right");
            out.text = Phrase::of("Up ", *net, " points on darts today");
        } else if (*net < 0) {
            out.symbol = QStringLiteral("arrow.down.right");
            out.text = Phrase::of("Down ", -*net, " points on darts today");
        } else {
            out.symbol = QStringLiteral("equal");
            out.text = Phrase("Broke even on darts today");
        }
        return out;
    };
    if (dayDone)
        return result();
    if (freeTosses > 0)
        return {DartsHint::Look::free, QStringLiteral("scope"), Phrase("Free throw, from the bullseye"), true};
    if (dartsInHand > 0) {
        const qint64 shortBy = Inventory::tossPrice - points;
        if (shortBy <= 0)
            return {DartsHint::Look::paid, QStringLiteral("scope"), Phrase("Pull the dart back, aim, let go"), true};
        return {DartsHint::Look::shortOf, QStringLiteral("scope"), Phrase::of(shortBy, " more points to throw"), false};
    }
    return result();
}

} // namespace spinfigures
