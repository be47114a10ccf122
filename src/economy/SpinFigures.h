#pragma once
#include "economy/DayPoints.h"
#include "text/Language.h"
#include "text/Phrase.h"

#include <QList>
#include <QString>

#include <optional>

class Inventory;
class KeyStore;
class Translations;
class Words;

// What the small views around the wheel say about points and spins: the spin counter, the epic
// meter, the points tooltip and the darts hint. Worked out from plain values; the views draw them.
namespace spinfigures {

// Today's points by source, for the goal of 10,000 presses every user is shown.
DayPoints today(const KeyStore& store, const Inventory& inventory);

// The spin counter under the mascot.
struct NextSpin {
    qint64 spins = 0;
    double fraction = 0;  // of the way to the next spin
    Phrase status = Phrase::literal(QString());
};
// Without a server no points come in, so the counter does not promise them.
NextSpin nextSpin(qint64 points, bool allFound, bool serverSet = true);

// The line under the wheel that counts the spins since the last epic prize.
struct EpicMeter {
    bool anyLeft = true;  // false: only the plain line shows
    int lit = 0;          // of nine segments
    bool sure = false;    // the next spin brings an epic or better
    Phrase text = Phrase::literal(QString());
};
EpicMeter epicMeter(qint64 spinsSinceEpic, bool epicFindable);

// The points tooltip's spin status: gold while a spin waits.
struct SpinStatus {
    bool waiting = false;
    Phrase text = Phrase::literal(QString());
};
SpinStatus spinStatus(qint64 points, bool serverBacked, bool anythingFindable);
// Tomorrow's interest on the balance: a tenth of at most 500 points, rounded down.
qint64 interest(qint64 points);
struct Row {
    Phrase label;
    Phrase rule;
    qint64 amount = 0;
};
// The seven rows of the day's breakdown, the estimated interest last.
QList<Row> breakdown(const DayPoints& today, qint64 points);
Phrase footnote();

// The balance with its word, as the points badge and the points tooltip write it: one counted
// text, so that the word agrees with the number in every language ("1 очко", "5 очков").
// `figure` is the grouped balance, `said` the whole text in the language; `before` and `after`
// are the words around the figure for a view that sets the figure apart in a font of its own.
// Where a language's wording leaves the number out, `figure` is empty and `after` says it all.
struct Balance {
    QString said;
    QString before;
    QString figure;
    QString after;
};
Phrase balancePhrase(const QString& figure);
Balance balance(qint64 points, Language language, Translations& translations, Words& words);

// The line under the darts game.
struct DartsHint {
    enum class Look { free, paid, shortOf, result, empty };
    Look look = Look::empty;
    QString symbol;          // none in the empty look
    std::optional<Phrase> text;
    bool pill = false;       // the 25 pill, struck through on a free throw
};
// `net`: the day's net on darts as the mascot remembered it, none when no throw was recorded.
DartsHint dartsHint(qint64 points, bool dayDone, qint64 freeTosses, int dartsInHand, std::optional<qint64> net);

} // namespace spinfigures
