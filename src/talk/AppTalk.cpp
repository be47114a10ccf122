#include "talk/AppTalk.h"

#include "activity/KeyHistory.h"
#include "platform/AppAliases.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "talk/AppTips.h"
#include "text/Phrase.h"
#include "text/Rendering.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QDateTime>

#include <algorithm>
#include <mutex>

namespace {

QStringList stringItems(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& item : value.toArray())
        if (item.isString())
            list.append(item.toString());
    return list;
}

// An app of the Mac's own system: its name ("Console", "Calendar", "Photos") is on Linux the name of
// another app altogether, so it is known by its identifiers alone.
bool ofTheMacItself(const AppTalk::Entry& entry)
{
    if (entry.ids.isEmpty())
        return false;
    return std::all_of(entry.ids.begin(), entry.ids.end(),
                       [](const QString& id) { return id.startsWith(QLatin1String("com.apple.")); });
}

} // namespace

const QList<AppTalk::Entry>& AppTalk::catalogue()
{
    static const QList<Entry> entries = [] {
        QList<Entry> read;
        QFile file(QStringLiteral(":/apps/catalogue.json"));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("Vantel: could not read the app catalogue");
            return read;
        }
        const QJsonArray groups = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("groups")).toArray();
        for (const QJsonValue& group : groups)
            for (const QJsonValue& table : group.toObject().value(QLatin1String("tables")).toArray())
                for (const QJsonValue& row : table.toObject().value(QLatin1String("entries")).toArray()) {
                    const QJsonArray cells = row.toArray();
                    Entry entry{stringItems(cells.at(0)), stringItems(cells.at(1)), cells.at(2).toString()};
                    if (!entry.key.isEmpty())
                        read.append(std::move(entry));
                }
        return read;
    }();
    return entries;
}

struct AppTalk::Lazy {
    std::once_flag once;
    std::optional<QList<Entry>> given;  // none: the shipped catalogue
    Table table;
};

AppTalk::AppTalk(QList<Entry> entries) : m_lazy(std::make_shared<Lazy>())
{
    m_lazy->given = std::move(entries);
}

AppTalk::AppTalk() : m_lazy(std::make_shared<Lazy>()) {}

const AppTalk::Table& AppTalk::table() const
{
    std::call_once(m_lazy->once, [lazy = m_lazy.get()] {
        Table& t = lazy->table;
        t.rows = lazy->given ? std::move(*lazy->given) : catalogue();
        lazy->given.reset();
        for (qsizetype i = 0; i < t.rows.size(); ++i) {
            for (const QString& id : std::as_const(t.rows[i].ids))
                if (!t.byId.contains(id))
                    t.byId.insert(id, i);
            if (ofTheMacItself(t.rows[i]))
                continue;
            for (const QString& name : std::as_const(t.rows[i].names))
                if (!t.byName.contains(name))
                    t.byName.insert(name, i);
        }
    });
    return m_lazy->table;
}

std::optional<AppTalk::Entry> AppTalk::byIdSteps(const QString& id) const
{
    // QString::toLower is the same in every locale.
    const QString lowered = id.toLower();
    const Table& t = table();
    if (const auto it = t.byId.constFind(lowered); it != t.byId.constEnd())
        return t.rows[*it];
    QStringList pieces = lowered.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    while (pieces.size() >= 2) {
        pieces.removeLast();
        if (const auto it = t.byId.constFind(pieces.join(QLatin1Char('.'))); it != t.byId.constEnd())
            return t.rows[*it];
    }
    return std::nullopt;
}

std::optional<AppTalk::Entry> AppTalk::byName(const QString& name) const
{
    const Table& t = table();
    if (const auto it = t.byName.constFind(name.toLower()); it != t.byName.constEnd())
        return t.rows[*it];
    return std::nullopt;
}

std::optional<AppTalk::Entry> AppTalk::entry(const QString& id, const NameOf& name) const
{
    if (auto found = byIdSteps(platform::canonicalAppId(id)))
        return found;
    return byName(name ? name(id) : id);
}

std::optional<AppTalk::Entry> AppTalk::entryNamed(const QString& id, const std::optional<QString>& name) const
{
    if (auto found = byIdSteps(platform::canonicalAppId(id)))
        return found;
    return name ? byName(*name) : std::nullopt;
}

AppTalk::KeyOf AppTalk::keyOf(std::shared_ptr<const AppTalk> apps, NameOf name)
{
    return [apps = std::move(apps), name = std::move(name)](const QString& id) -> std::optional<QString> {
        const auto found = apps->entry(id, name);
        return found ? std::optional(found->key) : std::nullopt;
    };
}

std::optional<QString> AppTalk::pick(const std::map<QString, qint64>& weights, platform::Random& random)
{
    qint64 sum = 0;
    for (const auto& [app, weight] : weights)
        sum += weight;
    if (sum < 1)
        return std::nullopt;
    qint64 r = std::min(sum - 1, qint64(random.unit() * double(sum)));
    for (const auto& [app, weight] : weights) {
        if (r < weight)
            return app;
        r -= weight;
    }
    return std::nullopt;
}

QString AppTalk::spoken(qint64 seconds, Language language, Words& words)
{
    const qint64 minutes = seconds < 120 ? 1 : seconds / 60;
    Phrase english = Phrase::of(minutes, " min");
    QString turkish = QString::number(minutes) + QStringLiteral(" dk");
    if (seconds >= 3600) {
        const qint64 hours = minutes / 60, rest = minutes % 60;
        english = rest == 0 ? Phrase::of(hours, " h") : Phrase::of(hours, " h ", rest, " min");
        turkish = rest == 0 ? QString::number(hours) + QStringLiteral(" sa")
                            : QString::number(hours) + QStringLiteral(" sa ") + QString::number(rest) + QStringLiteral(" dk");
    }
    return mascotLineIn(english, turkish, language, words).value_or(english.written());
}

std::optional<QString> AppTalk::line(const KeyHistory& history, const Talking& talking) const
{
    if (auto tip = talking.tips.line(history, talking.clock.now()))
        return tip;
    const QList<DayPoint> days = history.lastDays(3);
    if (days.isEmpty())
        return std::nullopt;
    std::map<QString, qint64> weights;
    for (const DayPoint& day : days)
        for (const auto& [app, seconds] : day.record().appSeconds)
            weights[app] += seconds;
    for (const auto& [app, seconds] : days.last().record().appSeconds)
        weights[app] += seconds;  // today counts twice
    std::erase_if(weights, [&](const auto& weight) {
        return weight.second < 300 || (!talking.ownAppId.isEmpty() && weight.first == talking.ownAppId);
    });
    const Language language = Language::mascot(talking.defaults);
    const QStringList said = talking.said ? talking.said() : QStringList();
    for (int attempt = 0; attempt < 4; ++attempt) {
        const std::optional<QString> app = pick(weights, talking.random);
        if (!app)
            return std::nullopt;
        weights.erase(*app);
        const auto found = entry(*app, talking.appName);
        if (!found)
            continue;
        QStringList lines = Lines::pool(QStringLiteral("apps.") + found->key)
                                .lines(language, talking.clock, talking.words, talking.workdayOnly);
        lines.removeIf([&](const QString& line) { return said.contains(line); });
        if (lines.isEmpty())
            continue;
        QString chosen = lines[talking.random.between(0, int(lines.size()) - 1)];
        return chosen.replace(QLatin1String("{time}"),
                              spoken(days.last().record().appSeconds.value(*app), language, talking.words));
    }
    return std::nullopt;
}
