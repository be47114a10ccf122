#include "friends/SharedNumbers.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"

#include <QJsonDocument>

namespace sharednumbers {
namespace {

qint64 sumOf(const HourSlots& hours)
{
    qint64 sum = 0;
    for (const qint64 n : hours)
        sum += n;
    return sum;
}

// The app in front longest today; the first met wins a tie.
std::optional<QString> longestApp(const DayRecord& today)
{
    std::optional<QString> best;
    qint64 most = 0;
    for (const auto& [id, seconds] : today.appSeconds)
        if (!best || seconds > most) {
            best = id;
            most = seconds;
        }
    return best;
}

} // namespace

QJsonObject build(const Sources& sources, const QSet<SharedStat>& chosen)
{
    const KeyStore& store = sources.store;
    const KeyHistory history(store);
    const DayRecord today = store.today();
    QJsonObject shared;
    if (chosen.contains(SharedStat::keys)) {
        shared[QStringLiteral("keys")] = sumOf(today.hours);
        // Space, Return and keypad Enter: about one a word.
        qint64 words = 0;
        for (const qint64 code : {49, 36, 76})
            words += today.keys.value(code);
        shared[QStringLiteral("words")] = words;
    }
    if (chosen.contains(SharedStat::active))
        shared[QStringLiteral("active")] = today.usageSeconds();
    if (chosen.contains(SharedStat::streak))
        shared[QStringLiteral("streak")] = history.streak();
    if (chosen.contains(SharedStat::week)) {
        qint64 week = 0;
        for (const DayPoint& day : history.lastDays(history.weekdayIndex() + 1))
            week += sumOf(day.data->hours);
        shared[QStringLiteral("week")] = week;
    }
    if (chosen.contains(SharedStat::peak))
        shared[QStringLiteral("peak")] = today.peakKPM;
    if (chosen.contains(SharedStat::speed)) {
        if (const std::optional<int> wpm = today.wpm())
            shared[QStringLiteral("wpm")] = *wpm;
        if (today.fastestWPM > 0)
            shared[QStringLiteral("wpmBest")] = today.fastestWPM;
        if (const std::optional<int> usual = history.usualWPM())
            shared[QStringLiteral("wpmUsual")] = *usual;
        if (const auto top = history.fastestEver())
            shared[QStringLiteral("wpmTop")] = top->wpm;
    }
    if (chosen.contains(SharedStat::app) && sources.tracksApps)
        if (const std::optional<QString> app = longestApp(today))
            shared[QStringLiteral("app")] = sources.appName ? sources.appName(*app) : *app;
    if (chosen.contains(SharedStat::collection))
        shared[QStringLiteral("collection")] = true;
    if (chosen.contains(SharedStat::online))
        shared[QStringLiteral("online")] = true;
    if (chosen.contains(SharedStat::coins))
        shared[QStringLiteral("points")] = true;
    if (!shared.isEmpty())
        shared[QStringLiteral("day")] = store.todayKey();
    return shared;
}

QString compared(const QJsonObject& shared)
{
    QJsonObject numbers = shared;
    numbers.remove(QStringLiteral("day"));
    if (numbers.isEmpty())
        return {};
    // QJsonObject keeps its keys sorted, so the text does not depend on the order they were added.
    return QString::fromUtf8(QJsonDocument(numbers).toJson(QJsonDocument::Compact));
}

} // namespace sharednumbers
