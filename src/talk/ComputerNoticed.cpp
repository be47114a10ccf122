#include "talk/ComputerTalk.h"

#include "platform/AppCategories.h"
#include "platform/Clock.h"
#include "platform/Workspace.h"
#include "talk/Talk.h"
#include "watchers/DisplayWatch.h"
#include "watchers/NightWatch.h"
#include "watchers/SystemUpdateWatch.h"

namespace {

using Kind = watchers::Display::Kind;

QString noticeNumber(qint64 n)
{
    return QString::number(n);
}

qint64 spanSeconds(const QList<DisplayLog::Span>& spans)
{
    qint64 total = 0;
    for (const DisplayLog::Span& span : spans)
        total += std::max<qint64>(0, span.end - span.start);
    return total;
}

} // namespace

void ComputerTalk::noticeDisplays(const Moment& moment, const Facts& facts, const QDateTime& now, Pool& pool) const
{
    if (!s || !s->displays)
        return;
    const DisplayWatch& watch = *s->displays;
    const DisplayLog& log = watch.log();
    const KeyedLines& keys = KeyedLines::table(QStringLiteral("mac-noticedDisplays"));
    const auto line = [&](QStringList& list, const char* name, const QStringList& values = {},
                          const std::optional<QStringList>& turkish = std::nullopt) {
        add(list, keys[QString::fromLatin1(name)], values, turkish);
    };
    const qint64 big = watch.bigScreenSeconds(std::nullopt, now);
    if (big >= 7200) {
        const QString spoken = Talk::spoken(int(big / 60), language(), s->words);
        line(pool.general, "N1", {spoken});
        line(pool.general, "N2", {spoken});
    }
    if (log.today.connects >= 3)
        line(pool.general, "N3", {noticeNumber(log.today.connects)});
    if (watch.clamshell())
        line(pool.general, "N4");
    if (const auto& typing = facts.typing) {
        if (typing->big >= typing->laptop + 4)
            line(pool.specific, "N5", {noticeNumber(typing->big), noticeNumber(typing->laptop)});
        else if (typing->laptop >= typing->big + 4)
            line(pool.specific, "N6", {noticeNumber(typing->laptop), noticeNumber(typing->big)});
        else
            line(pool.specific, "N7", {noticeNumber(typing->big), noticeNumber(typing->laptop)});
    }
    const auto& displays = watch.displays();
    if (displays.size() >= 2
        && std::any_of(displays.begin(), displays.end(), [](const watchers::Display& d) { return d.mirrored; }))
        line(pool.specific, "N8");
    const int hour = moment.hour;
    for (const watchers::Display& display : watch.externals()) {
        if (display.kind == Kind::monitor && display.hertz >= 100) {
            const QString name = displayName(display);
            line(pool.general, "N9", {noticeNumber(display.hertz), name}, QStringList{name, noticeNumber(display.hertz)});
        } else if (display.kind == Kind::tv && (hour >= 20 || hour <= 2)) {
            line(pool.general, "N10");
        } else if (display.kind == Kind::sidecar) {
            line(pool.general, "N11");
        }
    }
    int bigDays = big > 0 ? 1 : 0;
    for (qsizetype i = std::max<qsizetype>(0, log.days.size() - 6); i < log.days.size(); ++i)
        bigDays += log.days[i].spans.isEmpty() ? 0 : 1;
    if (bigDays >= 4) {
        line(pool.general, "N12", {noticeNumber(bigDays)});
        return;
    }
    // The usual big screen missing on a working afternoon.
    if (big != 0 || !log.hasBuiltIn || !watch.externals().empty() || moment.weekday < 2 || moment.weekday > 6
        || hour < 11 || hour > 17)
        return;
    int deskDays = 0;
    for (qsizetype i = std::max<qsizetype>(0, log.days.size() - 5); i < log.days.size(); ++i)
        deskDays += spanSeconds(log.days[i].spans) >= 3600 ? 1 : 0;
    if (deskDays >= 3)
        line(pool.general, "N13");
}

bool ComputerTalk::bedtimeNear(std::optional<int> bedtime, const Moment& moment)
{
    if (!bedtime)
        return false;
    const int minutes = ((*bedtime - (moment.hour * 60 + moment.minute)) % 1440 + 1440) % 1440;
    return minutes <= 120;
}

void ComputerTalk::noticeUpdates(const Moment& moment, const Facts& facts, const QDateTime& now, Pool& pool) const
{
    if (!s || !s->updates || !s->updates->state())
        return;
    const UpdateState state = *s->updates->state();
    const QString path = updatePath();
    const KeyedLines& keys = KeyedLines::table(QStringLiteral("mac-noticedUpdates"));
    const auto row = [&](QStringList& list, int r, const QStringList& values,
                         const std::optional<QStringList>& turkish = std::nullopt) {
        add(list, keys[noticeNumber(r)], values, turkish);
    };

    if (!state.pending) {
        if (state.installedOn) {
            const qint64 age = state.installedOn->secsTo(now) / 86400;  // whole days elapsed
            const QString date = dayMonth(*state.installedOn);
            if (age <= 2)
                row(pool.general, 19, {state.installed, date}, QStringList{date, state.installed});
            if (age >= 30)
                row(pool.general, 20, {state.installed, date}, QStringList{date, state.installed});
        }
        row(pool.general, 21, {state.installed, path});
        return;
    }

    const PendingUpdate& p = *state.pending;
    const QString& v = p.version;
    const std::optional<int> days = p.waiting(now, s->clock.timeZone());
    const int d = days.value_or(0);
    if (days && *days >= 2)
        row(pool.general, 1, {v, noticeNumber(*days), path});
    else
        row(pool.general, 2, {v, path});
    if (state.installedOn) {
        const QString date = dayMonth(*state.installedOn);
        row(pool.general, 3, {state.installed, date, v, path}, QStringList{date, state.installed, v, path});
    }
    if (p.putOff >= 1 && p.putOff <= 4)
        row(pool.specific, 4, {v, noticeNumber(p.putOff)});
    else if (p.putOff >= 5)
        row(pool.specific, 5, {noticeNumber(p.putOff), v}, QStringList{v, noticeNumber(p.putOff)});
    if (!state.automatic)
        row(pool.general, 6, {v, path});
    else if (d >= 3)
        row(pool.specific, 7, {v, path});
    if (p.name.toLower().contains(u"release candidate"))
        row(pool.general, 8, {v});
    if (facts.lateNight || bedtimeNear(facts.bedtime, moment))
        row(pool.specific, 9, {path, v});
    if (facts.fatigue >= 1.0)
        row(pool.specific, 10, {v});
    if (facts.upDays >= 7)
        row(pool.specific, 11, {noticeNumber(facts.upDays), v});
    // Where Linux desktops show updates: their settings app or a package manager in front.
    if (const auto front = rawFrontApp(); front && s->categories) {
        const QStringList categories = s->categories->categories(*front);
        if (categories.contains(u"Settings") || categories.contains(u"PackageManager"))
            row(pool.specific, 12, {v});
    }
    if (facts.streak >= 3)
        row(pool.general, 13, {noticeNumber(facts.streak), v, path});
    if (moment.weekday == 7 || moment.weekday == 1)
        row(pool.general, 14, {v, path});
    else if (moment.weekday == 6)
        row(pool.general, 15, {v});
    if (state.lastTook && *state.lastTook >= 5 && d >= 1)
        row(pool.general, 16, {noticeNumber(*state.lastTook), v, noticeNumber(d)});
    if (state.putOffEver >= 10 && state.putOffSince)
        row(pool.general, 17, {monthYear(*state.putOffSince), noticeNumber(state.putOffEver)});
    if (p.putOff >= 1) {
        const auto night = s->nights ? s->nights->lastNight(18, now) : std::nullopt;
        if (night && night->neverSlept())
            row(pool.specific, 18, {v});
    }
}
