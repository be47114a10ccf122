#include "dashboard/FavoriteApps.h"

#include "activity/DayRecord.h"
#include "talk/AppInfo.h"
#include "text/Fmt.h"
#include "text/Icu.h"
#include "text/Phrase.h"

#include <algorithm>

QList<FavoriteApps::Ranked> FavoriteApps::ranked(const DayRecord& day)
{
    // Both maps are sorted by id: one merge walk forms the union.
    QList<Ranked> apps;
    auto s = day.appSeconds.begin();
    auto p = day.appPresses.begin();
    while (s != day.appSeconds.end() || p != day.appPresses.end()) {
        Ranked app;
        if (p == day.appPresses.end() || (s != day.appSeconds.end() && s->first < p->first)) {
            app = {s->first, s->second, 0};
            ++s;
        } else if (s == day.appSeconds.end() || p->first < s->first) {
            app = {p->first, 0, p->second};
            ++p;
        } else {
            app = {s->first, s->second, p->second};
            ++s;
            ++p;
        }
        if (app.seconds >= 60 || app.presses >= 1)
            apps.append(std::move(app));
    }
    std::sort(apps.begin(), apps.end(), [](const Ranked& a, const Ranked& b) {
        if (a.seconds != b.seconds)
            return a.seconds > b.seconds;
        if (a.presses != b.presses)
            return a.presses > b.presses;
        return a.id.toUcs4() > b.id.toUcs4();  // code points, not the locale: the later id first
    });
    return apps;
}

QList<FavoriteApps::Ranked> FavoriteApps::top(const QList<Ranked>& ranked)
{
    return ranked.mid(0, topCount);
}

QString FavoriteApps::name(const AppInfo& info, const QString& id)
{
    return icu_bridge::lowerName(info.lookup(id).name);
}

QList<FavoriteApps::Row> FavoriteApps::rows(const AppInfo& appInfo, const QList<Ranked>& apps, const Fmt& fmt,
                                            const std::function<QString(const Phrase&)>& say)
{
    QList<Row> rows;
    for (qsizetype i = 0; i < apps.size(); ++i) {
        const Ranked& app = apps[i];
        const AppInfo::Info info = appInfo.lookup(app.id);
        rows.append({fmt.integer(i + 1), app.id, icu_bridge::lowerName(info.name), info.icon,
                     fmt.duration(app.seconds / 60), say(Phrase::of(fmt.integer(app.presses), " keys")), i == 0});
    }
    return rows;
}
