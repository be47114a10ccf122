#include "dashboard/ActivityTab.h"

#include "activity/KeyStore.h"
#include "ui/InterfaceText.h"

#include <algorithm>

QList<ActivityBucket::AppSlice> ActivityTab::apps(const QList<ActivityBucket::AppSlice>& entries,
                                                  const QString& ownAppId)
{
    QList<ActivityBucket::AppSlice> kept;
    kept.reserve(entries.size());
    for (const auto& entry : entries) {
        const bool active = entry.presses >= 1 || entry.clicks >= 1 || entry.seconds >= 1;
        if (active && (ownAppId.isEmpty() || entry.id != ownAppId))
            kept.append(entry);
    }
    // Clicks take no part in the order.
    std::sort(kept.begin(), kept.end(), [](const ActivityBucket::AppSlice& a, const ActivityBucket::AppSlice& b) {
        if (a.presses != b.presses)
            return a.presses > b.presses;
        if (a.seconds != b.seconds)
            return a.seconds > b.seconds;
        return a.id < b.id;
    });
    return kept;
}

Phrase ActivityTab::recorded(qsizetype days)
{
    if (days == 1)
        return Phrase("1 day recorded.");
    return Phrase::of(qint64(days), " days recorded.");
}

QString ActivityTab::recorded(const KeyStore& store, const InterfaceText& texts)
{
    return texts.rendered(recorded(qsizetype(store.days().size())));
}
