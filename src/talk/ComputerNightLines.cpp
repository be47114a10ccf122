#include "talk/ComputerTalk.h"

#include "activity/DayKey.h"
#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "text/Phrase.h"
#include "text/Rendering.h"
#include "text/Words.h"
#include "watchers/NightWatch.h"
#include "watchers/SystemUpdateWatch.h"

#include <algorithm>
#include <array>

namespace {

using Why = PowerLog::Event::Why;

const KeyedLines& nightLines()
{
    return KeyedLines::table(QStringLiteral("mac-nights"));
}

const KeyedLines& noticedNightLines()
{
    return KeyedLines::table(QStringLiteral("mac-noticedNights"));
}

QString digits(qint64 n)
{
    return QString::number(n);
}

// The middle of a list sorted ascending, the upper one of an even count.
template <typename T>
T middleOf(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Which of the name groups a holder's lower-cased name falls in: what keeps a computer awake on purpose,
// sound, a browser, or anything else.
enum class Holding { caffeinate, keepAwake, sound, browser, other };

Holding holdingOf(const QString& low)
{
    static const std::array keepAwake{u"amphetamine", u"keepingyouawake", u"caffeine", u"lungo", u"theine", u"jiggler"};
    static const std::array browsers{u"google chrome", u"safari",         u"firefox", u"arc",
                                     u"brave browser", u"microsoft edge", u"opera",   u"vivaldi", u"zen"};
    const auto among = [&](const auto& names) {
        return std::any_of(names.begin(), names.end(), [&](const char16_t* name) { return low == QStringView(name); });
    };
    if (low == u"caffeinate")
        return Holding::caffeinate;
    if (among(keepAwake))
        return Holding::keepAwake;
    if (low == u"coreaudiod")
        return Holding::sound;
    if (among(browsers))
        return Holding::browser;
    return Holding::other;
}

} // namespace

QString ComputerTalk::written(const char* english, const QString& turkish) const
{
    const Phrase phrase = Phrase::literal(QString::fromUtf8(english));
    if (!s)
        return phrase.written();
    if (auto said = mascotLineIn(phrase, turkish, language(), s->words))
        return *std::move(said);
    return phrase.written();
}

QString ComputerTalk::whenWord(const ComputerNight& night) const
{
    const QDateTime left = local(night.left), back = local(night.back);
    if (left.date() != back.date() || left.time().hour() <= 4)
        return written("last night", QStringLiteral("dün gece"));
    if (left.time().hour() <= 11)
        return written("this morning", QStringLiteral("bu sabah"));
    return written("today", QStringLiteral("bugün"));
}

void ComputerTalk::nightNews(const ComputerNight& night, const KeyHistory& history, const Facts& facts, const QDateTime& now,
                        Pool& pool) const
{
    if (!s)
        return;
    const KeyedLines& keys = nightLines();
    const auto line = [&](QStringList& list, const char* row, const QStringList& values,
                          const std::optional<QStringList>& turkish = std::nullopt) {
        add(list, keys[QString::fromLatin1(row)], values, turkish);
    };

    const QDateTime left = local(night.left), back = local(night.back);
    const QString leftAt = time(left), backAt = time(back);
    const QString sleptAt = night.slept ? time(local(*night.slept)) : QString();
    const qint64 length = night.left.secsTo(night.back);
    const QString span = hours(length);
    const QString asleep = hours(night.asleep);
    const QString dark = night.darkWakes ? digits(*night.darkWakes) : QString();
    const int leftHour = left.time().hour(), leftMinute = left.time().minute(), backHour = back.time().hour();

    if (!night.isNight) {
        if (!night.slept) {
            line(pool.general, "D1", {span});
            keptUp(night, now, pool);
            return;
        }
        if (night.darkWakes && *night.darkWakes >= 1)
            line(pool.general, "D3", {span, dark});
        if (double(night.asleep) >= 0.6 * double(length))
            line(pool.general, "D4", {span});
        if (night.why == Why::lid)
            line(pool.general, "D5", {sleptAt, backAt});
        line(pool.general, "D6", {span});
        return;
    }

    const QString when = whenWord(night);
    if (!night.slept) {
        line(pool.general, "N1", {when, leftAt, backAt});
        line(pool.general, "N2", {span});
        keptUp(night, now, pool);
        const std::optional<UpdateState> state = s->updates ? s->updates->state() : std::nullopt;
        if (state && state->pending && state->pending->putOff >= 1)
            line(pool.specific, "N4", {state->pending->version, updatePath()});
    } else {
        if (!night.darkWakes) {
            line(pool.general, "S1", {sleptAt, backAt, span});
        } else if (night.why == Why::chosen) {
            line(pool.general, "S2", {when, sleptAt, dark, backAt});
        } else if (night.why == Why::idle) {
            line(pool.general, "S3", {when, leftAt, sleptAt, dark, backAt});
        } else if (night.why == Why::lid) {
            line(pool.general, "S4", {when, sleptAt, dark, woke(night, backAt)});
        } else {
            line(pool.general, "S5", {leftAt, sleptAt, dark, backAt});
        }
        if (night.darkWakes)
            line(pool.general, "S6", {asleep, when}, QStringList{when, asleep});
        if (night.why == Why::lid)
            line(pool.specific, "S7", {sleptAt});
        if (night.why == Why::idle)
            line(pool.specific, "S8", {leftAt, sleptAt});
        if (night.why == Why::chosen)
            line(pool.specific, "S9", {sleptAt});
        if (night.darkWakes) {
            const int wakes = *night.darkWakes;
            if (wakes <= 0)
                line(pool.specific, "S10", {});
            if (wakes >= 15)
                line(pool.specific, "S11", {dark});
            if (wakes >= 15 && night.longest >= 1 && night.longest <= 1500)
                line(pool.specific, "S12", {digits(night.longest / 60)});
            if (wakes >= 1)
                line(pool.specific, "S13", {dark});
        }
        if (night.wokenBy == PowerLog::Event::Waker::lid && backHour >= 5 && backHour <= 7)
            line(pool.specific, "S14", {backAt});
    }

    if (leftHour >= 1 && leftHour <= 5)
        line(pool.specific, "E1", {leftAt});
    if (backHour >= 12)
        line(pool.specific, "E2", {backAt});
    lastKey(night, history, pool);
    if (facts.bedtime) {
        const int bedtime = *facts.bedtime;
        const int offset = ((leftHour * 60 + leftMinute - bedtime + 2160) % 1440 + 1440) % 1440 - 720;
        const QString bed = QString::asprintf("%02d:%02d", bedtime / 60, bedtime % 60);
        if (offset >= 90)
            line(pool.specific, "E4", {bed, when, leftAt});
        else if (offset <= -90)
            line(pool.specific, "E5", {leftAt, bed});
    }
    unusual(night, when, now, pool);
}

QString ComputerTalk::woke(const ComputerNight& night, const QString& backAt) const
{
    const KeyedLines& keys = nightLines();
    QStringList said;
    if (night.wokenBy == PowerLog::Event::Waker::lid) {
        const KeyedLines::Keys& lid = keys[QStringLiteral("wokeLid")];
        add(said, lid, {backAt});
        return said.isEmpty() ? deckLine(lid.english, {backAt}, s->words) : said.first();
    }
    // Written in the program in English; the deck words it in Turkish.
    const Phrase phrase = Phrase::of("you woke it at ", backAt);
    const QString turkish = deckLine(keys[QStringLiteral("wokeYou")].turkish, {backAt}, s->words);
    if (auto text = mascotLineIn(phrase, turkish, language(), s->words))
        return *std::move(text);
    return phrase.text(s->words);
}

void ComputerTalk::keptUp(const ComputerNight& night, const QDateTime&, Pool& pool) const
{
    if (!s || night.keptUp.isEmpty())
        return;
    const KeyedLines& keys = nightLines();
    const auto line = [&](const char* row, const QStringList& values) {
        add(pool.specific, keys[QString::fromLatin1(row)], values);
    };
    const QString& name = night.keptUp.first();
    const QString low = name.toLower();
    const QString stayUp = night.isNight ? written("all night", QStringLiteral("bütün gece"))
                                         : written("the whole time", QStringLiteral("bütün o süre"));
    switch (holdingOf(low)) {
    case Holding::caffeinate: {
        std::optional<qint64> held;
        if (s->nights)
            for (const PowerLog::Holder& holder : s->nights->holders())
                if (holder.process == name) {
                    held = holder.hours;
                    break;
                }
        line("K1", {stayUp, digits(held.value_or(night.left.secsTo(night.back) / 3600))});
        line("K2", {});
        break;
    }
    case Holding::keepAwake:
        line("K3", {low, stayUp});
        break;
    case Holding::sound:
        line("K4", {stayUp});
        break;
    case Holding::browser:
        line("K5", {low});
        break;
    case Holding::other:
        line("K6", {stayUp});
        break;
    }
}

void ComputerTalk::lastKey(const ComputerNight& night, const KeyHistory& history, Pool& pool) const
{
    if (!s)
        return;
    DayKey dayKey(s->clock);
    const DayMap& days = history.store().days();
    std::optional<QDateTime> last;
    const QDateTime latest = night.left.addSecs(60);
    for (const QDateTime& candidate : {night.left, night.left.addSecs(-86400)}) {
        const QString key = dayKey.string(candidate);
        const auto record = days.find(key);
        if (record == days.end() || !record->second)
            continue;
        const std::optional<QDateTime> start = dayKey.date(key);
        if (!start)
            continue;
        for (const UsageSpan& use : record->second->usage) {
            const QDateTime end = start->addSecs(use.end);
            if (end <= latest && (!last || end > *last))
                last = end;
        }
        if (last)
            break;
    }
    if (!last)
        return;
    const qint64 minutes = std::max<qint64>(0, last->secsTo(night.left)) / 60;
    const KeyedLines& keys = nightLines();
    if (minutes < 3 && night.why == Why::lid)
        add(pool.specific, keys[QStringLiteral("L1")], {time(local(*last))});
    else if (minutes >= 3 && minutes <= 60)
        add(pool.specific, keys[QStringLiteral("L2")], {time(local(*last)), time(local(night.left)), digits(minutes)});
}

void ComputerTalk::unusual(const ComputerNight& night, const QString& when, const QDateTime& now, Pool& pool) const
{
    if (!s || !s->nights)
        return;
    QList<ComputerNight> earlier = s->nights->week(now);
    earlier.removeIf([&](const ComputerNight& other) { return !(other.back < night.left); });
    if (earlier.size() < 3)
        return;
    const KeyedLines& keys = nightLines();
    const auto line = [&](const char* row, const QStringList& values,
                          const std::optional<QStringList>& turkish = std::nullopt) {
        add(pool.specific, keys[QString::fromLatin1(row)], values, turkish);
    };

    std::vector<int> wakes;
    for (const ComputerNight& other : earlier)
        if (!other.neverSlept() && other.darkWakes)
            wakes.push_back(*other.darkWakes);
    if (night.darkWakes && wakes.size() >= 3) {
        const int usual = middleOf(wakes);
        const int x = *night.darkWakes;
        if (x >= std::max(usual + 10, 2 * usual))
            line("U1", {digits(x), when, digits(usual)}, QStringList{when, digits(x), digits(usual)});
    }

    const qsizetype all = earlier.size();
    const qsizetype sleepless = std::count_if(earlier.begin(), earlier.end(), [](const ComputerNight& other) { return other.neverSlept(); });
    if (!night.neverSlept() && 3 * sleepless >= 2 * all)
        line("U2", {when});
    if (night.neverSlept() && all >= 3 * sleepless)
        line("U3", {when});

    std::vector<double> lengths;
    for (const ComputerNight& other : earlier)
        lengths.push_back(double(other.left.secsTo(other.back)) / 3600.0);
    const double usualLength = middleOf(lengths);
    const qint64 seconds = night.left.secsTo(night.back);
    const double tonight = double(seconds) / 3600.0;
    if (tonight < 4.5 && usualLength >= 6.0)
        line("U4", {hours(seconds), hours(qint64(usualLength * 3600.0))});
    else if (tonight >= usualLength + 3.0)
        line("U5", {hours(seconds)});
}

void ComputerTalk::noticeNights(const Moment&, const Facts&, const QDateTime& now, Pool& pool) const
{
    if (!s || !s->nights)
        return;
    const NightWatch& watch = *s->nights;
    const KeyedLines& keys = noticedNightLines();
    const auto line = [&](QStringList& list, const char* row, const QStringList& values,
                          const std::optional<QStringList>& turkish = std::nullopt) {
        add(list, keys[QString::fromLatin1(row)], values, turkish);
    };

    if (const std::optional<ComputerNight> last = watch.lastNight(18, now)) {
        if (last->darkWakes && *last->darkWakes >= 10)
            line(pool.general, "T1", {digits(*last->darkWakes)});
        if (last->why == Why::lid && last->slept)
            line(pool.general, "T2", {time(local(*last->slept))});
        if (last->neverSlept())
            line(pool.general, "T3", {});
    }

    const QList<ComputerNight> week = watch.week(now);
    int lidSleeps = 0, sleepless = 0, wakes = 0;
    bool anyWakes = false;
    const ComputerNight* longest = nullptr;
    for (const ComputerNight& night : week) {
        lidSleeps += night.lidSleeps;
        sleepless += night.neverSlept() ? 1 : 0;
        if (night.darkWakes) {
            anyWakes = true;
            wakes += *night.darkWakes;
        }
        if (!longest || night.asleep > longest->asleep)
            longest = &night;
    }
    if (lidSleeps >= 2)
        line(pool.general, "W1", {digits(lidSleeps)});
    if (sleepless >= 2)
        line(pool.general, "W2", {digits(sleepless)});
    if (week.size() >= 3 && longest && longest->asleep >= 10800) {
        const QString spoken = hours(longest->asleep), day = weekday(local(longest->back));
        line(pool.general, "W3", {spoken, day}, QStringList{day, spoken});
    }
    if (anyWakes && wakes >= 50)
        line(pool.general, "W4", {digits(wakes)});
    if (anyWakes && wakes >= 1)
        line(pool.general, "W5", {});

    const std::optional<QDateTime>& read = watch.lastRead();
    if (read && read->secsTo(now) < 10800) {
        for (const PowerLog::Holder& holder : watch.holders())
            if (holder.process == u"caffeinate" && holder.hours > 5) {
                line(pool.specific, "C1", {digits(holder.hours + std::max<qint64>(0, read->secsTo(now)) / 3600)});
                break;
            }
    }
}
