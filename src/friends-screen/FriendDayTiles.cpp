#include "friends-screen/FriendDayTiles.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "activity/Typing.h"
#include "friends/SharedStats.h"
#include "platform/Clock.h"
#include "platform/Saturating.h"
#include "text/Fmt.h"
#include "text/InterfaceText.h"
#include "text/Phrase.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace friendday {
namespace {

using friendsrecords::SharedStats;

qint64 sumOf(const HourSlots& hours)
{
    qint64 sum = 0;
    for (const qint64 n : hours)
        sum = saturating::add(sum, n);
    return sum;
}

Fmt fmtOf(const InterfaceText& texts)
{
    return Fmt(texts.defaults(), texts.translations(), texts.words());
}

Tile made(const char* id, const char* icon, QString title, QString value)
{
    Tile tile;
    tile.id = QString::fromLatin1(id);
    tile.icon = QString::fromLatin1(icon);
    tile.title = std::move(title);
    tile.value = std::move(value);
    return tile;
}

// The friend's figure beside the user's: the same measure, both as numbers for the bars.
void compare(Tile& tile, qint64 theirs, qint64 yours, QString yoursText)
{
    tile.theirs = double(theirs);
    tile.yours = double(yours);
    tile.yoursText = std::move(yoursText);
}

// An app's name in lower case, by the Turkish rules where its letters are Turkish.
QString lowerApp(const QString& name)
{
    static const QString turkish = QStringLiteral("İıŞşĞğ");
    const bool isTurkish = std::any_of(turkish.begin(), turkish.end(), [&](QChar c) { return name.contains(c); });
    return QLocale(isTurkish ? QStringLiteral("tr_TR") : QStringLiteral("en_US")).toLower(name);
}

} // namespace

bool shows(const std::optional<SharedStats>& shared)
{
    if (!shared)
        return false;
    const SharedStats& s = *shared;
    return s.keys || s.active || s.streak || s.week || s.peak || s.wpm || s.wpmUsual || s.wpmTop || s.app || s.found;
}

std::optional<QDateTime> takenAt(const SharedStats& shared)
{
    if (!shared.at)
        return std::nullopt;
    return saturating::dateFromMs(*shared.at);
}

QList<Tile> tiles(const SharedStats& s, const Own& own, const platform::Clock& clock, const InterfaceText& texts)
{
    const Fmt fmt = fmtOf(texts);
    const std::optional<QDateTime> taken = takenAt(s);
    const bool sameDay = taken && clock.local(*taken).date() == clock.now().date();
    const KeyStore* store = own.store;
    const std::optional<KeyHistory> history = store ? std::optional<KeyHistory>(std::in_place, *store) : std::nullopt;
    const DayRecord today = store ? store->today() : DayRecord();
    const bool sameDayStore = store && sameDay;
    const auto days = [&](qint64 n) { return texts.rendered(Phrase::of(n, " days")); };
    const auto perMinute = [&](qint64 n) { return texts.rendered(Phrase::of(n, "/min")); };

    QList<Tile> out;
    if (s.keys) {
        Tile tile = made("keys", "keyboard", texts.rendered("Keys today"), fmt.integer(*s.keys));
        tile.more = wordsSaid(*s.keys, s.words, texts);
        if (sameDayStore) {
            const qint64 mine = sumOf(today.hours);
            compare(tile, *s.keys, mine, fmt.compact(mine));
        }
        out.append(tile);
    }
    if (s.active) {
        Tile tile = made("active", "clock", texts.rendered("At the computer"), hours(*s.active, texts));
        if (sameDayStore) {
            const qint64 mine = today.usageSeconds();
            compare(tile, *s.active, mine, hours(mine, texts));
        }
        out.append(tile);
    }
    if (s.streak) {
        Tile tile = made("streak", "flame.fill", texts.rendered("Streak"), days(*s.streak));
        if (history) {
            const int mine = history->streak();
            compare(tile, *s.streak, mine, days(mine));
        }
        out.append(tile);
    }
    if (s.week) {
        Tile tile = made("week", "calendar", texts.rendered("This week"), fmt.compact(*s.week));
        if (sameDayStore) {
            qint64 mine = 0;
            for (const DayPoint& day : history->lastDays(history->weekdayIndex() + 1))
                mine = saturating::add(mine, sumOf(day.data->hours));
            compare(tile, *s.week, mine, fmt.compact(mine));
        }
        out.append(tile);
    }
    if (s.peak) {
        Tile tile = made("peak", "bolt.fill", texts.rendered("Fastest minute"), perMinute(*s.peak));
        if (sameDayStore)
            compare(tile, *s.peak, today.peakKPM, perMinute(today.peakKPM));
        out.append(tile);
    }
    if (s.wpm || s.wpmUsual) {
        const QString record = s.wpmTop ? texts.rendered(Phrase::of(" · record ", *s.wpmTop)) : QString();
        const qint64 theirs = s.wpm ? *s.wpm : *s.wpmUsual;
        Tile tile = made("wpm", "speedometer", (s.wpm ? texts.rendered("Typing") : texts.rendered("Usually")) + record, QString::number(theirs));
        tile.unit = Typing::unit(texts.defaults(), texts.translations(), texts.words());
        const std::optional<int> mine = !history ? std::nullopt
                                        : s.wpm  ? (sameDay ? today.wpm() : std::nullopt)
                                                 : history->usualWPM();
        if (mine)
            compare(tile, theirs, *mine, QString::number(*mine));
        out.append(tile);
    }
    if (s.app)
        out.append(made("app", "macwindow", texts.rendered("In most today"), lowerApp(*s.app)));
    if (s.found && s.total) {
        const QString total = QString::number(*s.total);
        Tile tile = made("found", "star.circle.fill", texts.rendered("Found"), QString::number(*s.found) + u'/' + total);
        compare(tile, *s.found, own.found, QString::number(own.found) + u'/' + total);
        out.append(tile);
    }
    return out;
}

QString wordsSaid(qint64 keys, std::optional<qint64> words, const InterfaceText& texts)
{
    const Fmt fmt = fmtOf(texts);
    // A count below nothing can only come from a faulty app: it reads as nothing.
    const qint64 n = std::max<qint64>(0, words ? *words : keys / 6);
    const double pages = double(n) / 300.0;
    const QString pageText = pages >= 1 ? texts.rendered(Phrase::of("about ", fmt.integer(std::llround(pages)), " pages"))
                                        : texts.rendered("under a page");
    const double novels = double(n) / 90000.0;
    QString novelText;
    if (novels >= 1) {
        novelText = texts.rendered(Phrase::of(fmt.decimal(novels), " novels"));
    } else {
        const qint64 part = novels <= 0.00001 ? 100000 : std::llround(std::max(2.0, 1.0 / novels));
        novelText = texts.rendered(Phrase::of("about 1/", fmt.integer(part), " of a novel"));
    }
    const QString how = words ? texts.rendered("counted from the spaces and returns pressed, about a word each")
                              : texts.rendered("guessed from the keys, about six to a word");
    return texts.rendered(Phrase::of("≈ ", fmt.integer(n), " words · ", pageText, " · ", novelText, "\n", how,
                                     ". what was typed is never known: only how many keys."));
}

QString hours(qint64 seconds, const InterfaceText& texts)
{
    if (seconds < 3600)
        return texts.rendered(Phrase::of(seconds / 60, " min"));
    return texts.rendered(Phrase::of(fmtOf(texts).decimal(double(seconds) / 3600.0), " h"));
}

QString asOf(const QDateTime& date, const platform::Clock& clock, const InterfaceText& texts)
{
    const Fmt fmt = fmtOf(texts);
    const QDateTime now = clock.now();
    const QDateTime local = clock.local(date);
    const QString time = fmt.time(local);
    if (local.date() == now.date())
        return texts.rendered(Phrase::of("as of ", time));
    if (local.date() == now.date().addDays(-1))
        return texts.rendered(Phrase::of("yesterday, ", time));
    return fmt.ago(local, now);
}

std::optional<Bars> bars(const Tile& tile)
{
    if (!tile.theirs || !tile.yours)
        return std::nullopt;
    const double most = std::max({1.0, *tile.theirs, *tile.yours});
    const auto part = [&](double value) { return std::clamp(value / most, 0.0, 1.0); };
    return Bars{part(*tile.theirs), part(*tile.yours)};
}

} // namespace friendday
