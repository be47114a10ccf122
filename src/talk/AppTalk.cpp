#include "talk/AppTalk.h"

#include <memory>
#include <mutex>

namespace {

std::mutex tableLock;

std::shared_ptr<const QList<AppTalk::Entry>>& table()
{
    static std::shared_ptr<const QList<AppTalk::Entry>> rows = std::make_shared<const QList<AppTalk::Entry>>();
    return rows;
}

std::shared_ptr<const QList<AppTalk::Entry>> rows()
{
    std::lock_guard guard(tableLock);
    return table();
}

} // namespace

void AppTalk::setEntries(QList<Entry> entries)
{
    auto next = std::make_shared<const QList<Entry>>(std::move(entries));
    std::lock_guard guard(tableLock);
    table() = std::move(next);
}

std::optional<AppTalk::Entry> AppTalk::entry(const QString& id, const std::optional<QString>& name)
{
    const auto entries = rows();
    const auto listing = [&](const QString& wanted, bool byName) -> std::optional<Entry> {
        for (const Entry& entry : *entries)
            for (const QString& known : byName ? entry.names : entry.ids)
                if (known.compare(wanted, Qt::CaseInsensitive) == 0)
                    return entry;
        return std::nullopt;
    };
    QString lowered = id.toLower();
    while (!lowered.isEmpty()) {
        if (auto found = listing(lowered, false))
            return found;
        const qsizetype dot = lowered.lastIndexOf(u'.');
        if (dot < 0)
            break;
        lowered.truncate(dot);
    }
    if (name && !name->isEmpty())
        return listing(name->toLower(), true);
    return std::nullopt;
}
