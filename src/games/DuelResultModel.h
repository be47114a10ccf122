#pragma once
#include "games/DuelRecords.h"
#include "text/Fmt.h"
#include "text/Language.h"
#include "text/Phrase.h"

#include <QDateTime>
#include <QString>

// The card of a finished duel, apart from its drawing: who won and by how much, and what the
// duel paid the user or why it paid nothing. The outcome comes from the points; the prize is the
// server's.
struct DuelResultModel {
    explicit DuelResultModel(const duelrecords::Duel& duel);

    qint64 mine = 0;
    qint64 theirs = 0;
    qint64 margin = 0;
    qint64 prize = 0;
    bool won() const { return mine > theirs; }
    bool lost() const { return theirs > mine; }

    Phrase title(const QString& nickname, const Fmt& fmt) const;
    // The coin with the prize; the line that one duel a day pays; or nothing (a lost duel that paid
    // its winner).
    enum class PrizeLine { coin, noPoints, none };
    PrizeLine prizeLine() const;
    static Phrase noPoints();
};

// How long ago a moment was, in a language: "just now" under a minute, else the locale's relative
// time with full unit names ("5 minutes ago").
inline QString ago(const QDateTime& then, const QDateTime& now, Language language, const QString& justNow)
{
    return Fmt::ago(then, now, language, justNow);
}
