#include "talk/SocialTalk.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "catalog/Collectible.h"
#include "economy/Inventory.h"
#include "platform/Saturating.h"
#include "text/Icu.h"
#include "ui/Settings.h"

SocialTalk::Mine SocialTalk::mine(const KeyHistory& history, const QDateTime& now) const
{
    const DayRecord today = history.store().today();
    Mine mine;
    for (const qint64 presses : today.hours) {
        mine.keys = saturating::add(mine.keys, presses);
        mine.topHour = std::max(mine.topHour, presses);
    }
    for (const UsageSpan& span : today.usage)
        mine.active = saturating::add(mine.active, span.length());
    for (const qint64 clicks : today.leftClicks)
        mine.clicks = saturating::add(mine.clicks, clicks);
    for (const qint64 clicks : today.rightClicks)
        mine.clicks = saturating::add(mine.clicks, clicks);
    mine.streak = history.streak();
    mine.week = history.weekTotal();
    mine.peak = today.peakKPM;
    mine.found = s.inventory.found().size();
    mine.total = Collectible::all().size();
    mine.hour = now.time().hour();
    mine.weekday = history.weekdayIndex();
    mine.points = s.inventory.points();

    if (s.settings.tracksApps()) {
        // The app in front longest today, this one apart; on a tie the first by id.
        const QString* longest = nullptr;
        qint64 most = 0;
        for (const auto& [id, seconds] : today.appSeconds)
            if (id != s.ownAppId && (!longest || seconds > most)) {
                longest = &id;
                most = seconds;
            }
        if (longest)
            mine.app = icu_bridge::lowerName(s.appName ? s.appName(*longest) : *longest);
    }
    return mine;
}
