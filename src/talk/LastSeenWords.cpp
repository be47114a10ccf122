#include "talk/LastSeenWords.h"

#include "platform/Clock.h"
#include "text/Fmt.h"
#include "text/Icu.h"
#include "text/Language.h"
#include "text/Rendering.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array<const char*, LastSeenWords::bucketCount> bucketNames{
    "here", "stepped", "away", "minutes", "hour", "hours", "today", "lastNight", "yesterday", "days", "week", "long"};

constexpr double secondsPerMinute = 60;
constexpr double steppedBelow = 900;       // seconds away that still count as a short break
constexpr double minutesBelow = 900;
constexpr double hourBelow = 3600;
constexpr double hoursBelow = 21600;
constexpr double weekFrom = 604800;        // 7 days
constexpr double longFrom = 2678400;       // 31 days
constexpr double dayAndMonthFrom = 518400; // 6 days: the row names the date, not the weekday

// The bucket's lines, in order.
QList<Phrase> presencePool(LastSeenWords::Bucket bucket, const QString& ago, const QString& time, const QString& day)
{
    using B = LastSeenWords::Bucket;
    switch (bucket) {
    case B::here:
        return {Phrase("at the keys right now"), Phrase("here now: a hello lands at once"), Phrase("active right now"),
                Phrase("online and typing"), Phrase("at their computer right now"), Phrase("here this minute")};
    case B::stepped:
        return {Phrase::of("stepped away ", ago, " ago"), Phrase::of("away from the keys: ", ago),
                Phrase::of("a short break, ", ago, " so far"), Phrase::of("computer's on, they're ", ago, " away"),
                Phrase("a hello waits till they're back")};
    case B::away:
        return {Phrase::of("away from the keys: ", ago), Phrase::of("stepped away ", ago, " ago"),
                Phrase::of("not back yet: ", ago, " away"), Phrase::of("computer's on, they're ", ago, " away"),
                Phrase::of("away ", ago, ". a hello waits for them"), Phrase::of("no keys for ", ago)};
    case B::minutes:
        return {Phrase::of("left ", ago, " ago"), Phrase::of("here ", ago, " ago"), Phrase::of("last key ", ago, " ago"),
                Phrase::of("just missed them: ", ago, " ago"), Phrase::of("only just left, ", ago, " ago")};
    case B::hour:
        return {Phrase::of("last here ", ago, " ago"), Phrase::of("left ", ago, " ago"),
                Phrase::of(ago, " since the last key"), Phrase::of("away for ", ago), Phrase::of("it's been ", ago)};
    case B::hours:
        return {Phrase::of("last here ", ago, " ago"), Phrase::of("left ", ago, " ago, not back yet"),
                Phrase::of(ago, " since the last key"), Phrase::of("away for ", ago), Phrase("a hello waits till they're back")};
    case B::today:
        return {Phrase::of("here at ", time, " today"), Phrase::of("last key today: ", time),
                Phrase::of("left around ", time), Phrase::of("earlier today, around ", time),
                Phrase::of("not back since ", time)};
    case B::lastNight:
        return {Phrase::of("up late, till ", time), Phrase::of("last night, around ", time),
                Phrase::of("last key last night: ", time), Phrase::of("left last night around ", time)};
    case B::yesterday:
        return {Phrase::of("yesterday at ", time), Phrase::of("last here yesterday, ", time), Phrase("not here yet today"),
                Phrase::of("left yesterday around ", time)};
    case B::days:
        return {Phrase::of("last here on ", day), Phrase::of("not since ", day), Phrase::of("seen on ", day),
                Phrase("away a few days")};
    case B::week:
        return {Phrase::of("away for ", ago), Phrase::of("last here ", ago, " ago"), Phrase::of(ago, " since the last key"),
                Phrase::of(ago, " away. send a hello")};
    case B::longGone:
        return {Phrase("over a month away"), Phrase("not seen in a while"), Phrase("long time no see"),
                Phrase("a hello might bring them back")};
    }
    return {};
}

double secondsBetween(const QDateTime& from, const QDateTime& to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

} // namespace

QString LastSeenWords::name(Bucket bucket)
{
    return QString::fromLatin1(bucketNames[std::size_t(bucket)]);
}

QString LastSeenWords::rendered(const Phrase& phrase) const
{
    return translated(phrase, Language::interface(m_defaults), m_translations, m_words);
}

QString LastSeenWords::timeText(const QDateTime& date) const
{
    return Fmt(m_defaults, m_translations, m_words).time(m_clock.local(date));
}

QString LastSeenWords::awayFor(double seconds) const
{
    // Whole minutes, at least one; a length past any real one is held where the sums stay exact.
    const double whole = std::isfinite(seconds) ? std::trunc(seconds / secondsPerMinute) : 0;
    const qint64 m = whole < 2 ? 1 : qint64(std::min(whole, 1.0e15));
    if (m < 60)
        return rendered(Phrase::of(m, " min"));
    if (m < 1440) {
        const qint64 h = m / 60, r = m % 60;
        if (m < 180 && r != 0)
            return rendered(Phrase::of(h, " h ", r, " min"));
        return rendered(Phrase::of(h, " h"));
    }
    if (m < 2880)
        return rendered("1 day");
    return rendered(Phrase::of(m / 1440, " days"));
}

QStringList LastSeenWords::lines(Bucket bucket, const QString& ago, const QString& time, const QString& day) const
{
    QStringList texts;
    for (const Phrase& phrase : presencePool(bucket, ago, time, day))
        texts.append(rendered(phrase));
    return texts;
}

QString LastSeenWords::plain(const Seen& seen, const QDateTime& now) const
{
    if (!seen.presence)
        return rendered("last active: not shared");
    switch (*seen.presence) {
    case Seen::Where::here: return rendered("active now");
    case Seen::Where::away:
        if (seen.awaySince)
            return rendered(Phrase::of("away for ", awayFor(secondsBetween(*seen.awaySince, now))));
        return rendered("away from the keys");
    case Seen::Where::gone: break;
    }
    if (!seen.lastSeen)
        return rendered("last active: a while ago");
    const QDateTime date = m_clock.local(*seen.lastSeen);
    const QDate today = m_clock.local(m_clock.now()).date();
    const Fmt fmt(m_defaults, m_translations, m_words);
    QString when;
    if (date.date() == today)
        when = fmt.time(date);
    else if (date.date() == today.addDays(-1))
        when = rendered(Phrase::of("yesterday ", fmt.time(date)));
    else if (secondsBetween(date, now) >= dayAndMonthFrom)
        when = fmt.shortDay(date);
    else
        when = fmt.weekday(date) + u' ' + fmt.time(date);
    return rendered(Phrase::of("last active: ", when));
}

LastSeenWords::Bucket LastSeenWords::goneBucket(const QDateTime& seen, const QDateTime& now) const
{
    const double e = std::max(0.0, secondsBetween(seen, now));
    if (e < minutesBelow)
        return Bucket::minutes;
    if (e < hourBelow)
        return Bucket::hour;
    if (e < hoursBelow)
        return Bucket::hours;
    const QDateTime date = m_clock.local(seen);
    const int hour = date.time().hour();
    const QDate today = m_clock.local(m_clock.now()).date();
    if (date.date() == today)
        return hour < 6 ? Bucket::lastNight : Bucket::today;
    if (date.date() == today.addDays(-1))
        return hour >= 21 ? Bucket::lastNight : Bucket::yesterday;
    if (e < weekFrom)
        return Bucket::days;
    return e < longFrom ? Bucket::week : Bucket::longGone;
}

std::optional<QString> LastSeenWords::line(const Seen& seen, const QDateTime& now) const
{
    if (!seen.presence)
        return std::nullopt;
    Bucket bucket = Bucket::here;
    std::optional<QDateTime> date;
    switch (*seen.presence) {
    case Seen::Where::here: break;
    case Seen::Where::away:
        if (!seen.awaySince)
            return rendered("away from the keys");
        date = seen.awaySince;
        bucket = secondsBetween(*date, now) < steppedBelow ? Bucket::stepped : Bucket::away;
        break;
    case Seen::Where::gone:
        if (!seen.lastSeen)
            return std::nullopt;
        date = seen.lastSeen;
        bucket = goneBucket(*date, now);
        break;
    }
    QString ago, time, day;
    if (date) {
        const Language shown = Language::interface(m_defaults);
        ago = awayFor(std::max(secondsPerMinute, secondsBetween(*date, now)));
        time = timeText(*date);
        day = icu_bridge::lower(Fmt(m_defaults, m_translations, m_words).fullWeekday(m_clock.local(*date)),
                                shown.localeIdentifier().toUtf8().constData());
    }
    const QStringList candidates = lines(bucket, ago, time, day);
    if (candidates.isEmpty())
        return std::nullopt;
    const qint64 hours = date ? date->toSecsSinceEpoch() / 3600 : 0;
    const QString key = seen.id + u'/' + name(bucket) + u'/' + QString::number(hours);
    return candidates[qsizetype(fnv1a(key) % quint64(candidates.size()))];
}

quint64 LastSeenWords::fnv1a(const QString& text)
{
    quint64 hash = 14695981039346656037ULL;
    for (const char byte : text.toUtf8()) {
        hash ^= quint64(static_cast<unsigned char>(byte));
        hash *= 1099511628211ULL;
    }
    return hash;
}
