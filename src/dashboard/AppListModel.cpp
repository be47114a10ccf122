#include "dashboard/AppListModel.h"

#include "talk/AppInfo.h"
#include "talk/FactsSources.h"
#include "text/Fmt.h"
#include "text/Phrase.h"
#include "text/Rendering.h"

#include <QSet>

#include <algorithm>

QStringList AppListModel::order(const QHash<QString, qint64>& presses, const QHash<QString, qint64>& seconds,
                                int limit, const QString& ownAppId)
{
    QSet<QString> ids;
    for (auto it = presses.cbegin(); it != presses.cend(); ++it)
        ids.insert(it.key());
    for (auto it = seconds.cbegin(); it != seconds.cend(); ++it)
        ids.insert(it.key());
    if (!ownAppId.isEmpty())
        ids.remove(ownAppId);
    QStringList sorted(ids.cbegin(), ids.cend());
    std::sort(sorted.begin(), sorted.end(), [&](const QString& a, const QString& b) {
        const qint64 pa = presses.value(a), pb = presses.value(b);
        if (pa != pb)
            return pa > pb;
        const qint64 sa = seconds.value(a), sb = seconds.value(b);
        if (sa != sb)
            return sa > sb;
        return a < b;
    });
    if (sorted.size() > std::max(0, limit))
        sorted.resize(std::max(0, limit));
    return sorted;
}

QList<AppListModel::Row> AppListModel::rows(const QHash<QString, qint64>& presses,
                                            const QHash<QString, qint64>& seconds, int limit,
                                            const QString& ownAppId, const Texts& texts)
{
    const QStringList ids = order(presses, seconds, limit, ownAppId);
    qint64 scale = 0;
    for (const QString& id : ids)
        scale = std::max(scale, presses.value(id));
    scale = std::max<qint64>(scale, 1);
    QList<Row> list;
    for (const QString& id : ids) {
        const AppInfo::Info info = texts.apps.lookup(id);
        Row row;
        row.id = id;
        row.name = Talk::Facts::Sources::lowerName(info.name);
        row.icon = info.icon;
        row.presses = presses.value(id);
        row.seconds = seconds.value(id);
        row.fraction = double(row.presses) / double(scale);
        row.keys = translated(Phrase::of(texts.fmt.compact(row.presses), " keys"), texts.language, texts.translations,
                              texts.words);
        row.time = texts.fmt.duration(row.seconds / 60);
        list.append(std::move(row));
    }
    return list;
}
