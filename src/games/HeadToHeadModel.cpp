#include "games/HeadToHeadModel.h"

#include "text/Fmt.h"
#include "text/InterfaceText.h"

#include <QTimeZone>

namespace HeadToHeadModel {

Outcome outcome(const Past& past)
{
    const qint64 mine = duelrecords::total(past.mine), theirs = duelrecords::total(past.theirs);
    return mine > theirs ? Outcome::win : mine < theirs ? Outcome::loss : Outcome::draw;
}

QList<Past> filtered(const Record& record, const std::optional<QString>& shown)
{
    QList<Past> list = record.recent;
    if (shown)
        list.removeIf([&](const Past& past) { return past.id == *shown; });
    return list;
}

QList<Past> visible(const QList<Past>& filtered, bool all)
{
    return all ? filtered : filtered.mid(0, listed);
}

std::optional<Phrase> more(const QList<Past>& filtered, bool all, const Fmt& fmt)
{
    if (filtered.size() <= listed)
        return std::nullopt;
    if (all)
        return Phrase("Fewer");
    return Phrase::of(fmt.integer(filtered.size() - listed), " more");
}

Phrase standing(const Record& record, const QString& name, const Fmt& fmt)
{
    if (!record.recent.isEmpty()) {
        const Outcome first = outcome(record.recent.first());
        qsizetype run = 0;
        while (run < record.recent.size() && outcome(record.recent.at(run)) == first)
            ++run;
        if (first == Outcome::win && run >= 2)
            return Phrase::of("You've won the last ", fmt.integer(run));
        if (first == Outcome::loss && run >= 2)
            return Phrase::of(name, " has won the last ", fmt.integer(run));
    }
    if (record.won > record.lost)
        return Phrase("You're ahead");
    if (record.lost > record.won)
        return Phrase::of(name, " is ahead");
    return Phrase("Level");
}

std::optional<Phrase> drawn(const Record& record, const Fmt& fmt)
{
    if (record.drawn < 1)
        return std::nullopt;
    return Phrase::of(" \u00b7 ", fmt.integer(record.drawn), " drawn");
}

QString when(const QDateTime& ended, const QDateTime& now, const Fmt& fmt, const InterfaceText& texts)
{
    const QDateTime local = ended.toTimeZone(now.timeZone());
    const qint64 days = local.date().daysTo(now.date());
    if (days == 0)
        return texts.rendered(Phrase::of("today ", fmt.time(local)));
    if (days == 1)
        return texts.rendered(Phrase::of("yesterday ", fmt.time(local)));
    return fmt.shortDay(local);
}

} // namespace HeadToHeadModel
