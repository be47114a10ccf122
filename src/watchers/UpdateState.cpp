#include "watchers/UpdateState.h"

#include <QSet>
#include <QVariantList>

#include <algorithm>

namespace {

bool isWholeNumber(const QVariant& value)
{
    const int type = value.typeId();
    return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt
           || type == QMetaType::ULongLong;
}

// A map whose every value has the expected type, else nothing at all.
template <typename Check>
QVariantMap mapOf(const QVariantMap& preferences, const char* key, Check fits)
{
    const QVariant value = preferences.value(QLatin1String(key));
    if (value.typeId() != QMetaType::QVariantMap)
        return {};
    const QVariantMap map = value.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!fits(it.value()))
            return {};
    }
    return map;
}

bool isDate(const QVariant& value)
{
    return value.typeId() == QMetaType::QDateTime && value.toDateTime().isValid();
}

bool flag(const QVariantMap& preferences, const char* key)
{
    const QVariant value = preferences.value(QLatin1String(key));
    return value.typeId() == QMetaType::Bool && value.toBool();
}

QString text(const QVariantMap& entry, const char* key)
{
    const QVariant value = entry.value(QLatin1String(key));
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// The first number of a dotted version; 0 when it is missing or not a number.
qint64 leading(const QString& version)
{
    const QStringList parts = version.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    bool ok = false;
    const qint64 number = parts.isEmpty() ? 0 : parts.first().toLongLong(&ok);
    return ok ? number : 0;
}

// Whole days between two instants, counted by the calendar (a day keeps its wall time across a
// daylight-saving change), toward zero.
int wholeDays(const QDateTime& from, const QDateTime& to, const QTimeZone& zone)
{
    const QDateTime a = from.toTimeZone(zone);
    const QDateTime b = to.toTimeZone(zone);
    qint64 days = a.date().daysTo(b.date());
    if (days > 0 && a.addDays(days) > b)
        --days;
    else if (days < 0 && a.addDays(days) < b)
        ++days;
    return int(days);
}

} // namespace

std::optional<int> PendingUpdate::waiting(const QDateTime& now, const QTimeZone& zone) const
{
    if (!offered)
        return std::nullopt;
    return int(offered->toTimeZone(zone).date().daysTo(now.toTimeZone(zone).date()));
}

std::optional<UpdateState::Key> UpdateState::split(const QString& key)
{
    const QStringList parts = key.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    const qsizetype patch = parts.indexOf(QLatin1String("patch"));
    if (patch <= 0 || patch + 1 >= parts.size())
        return std::nullopt;
    return Key{parts[patch - 1], parts[patch + 1], parts.last() == QLatin1String("major")};
}

int UpdateState::compareVersions(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            QStringView x = QStringView(a).mid(i, ei - i);
            QStringView y = QStringView(b).mid(j, ej - j);
            while (x.size() > 1 && x.front() == QLatin1Char('0'))
                x = x.mid(1);
            while (y.size() > 1 && y.front() == QLatin1Char('0'))
                y = y.mid(1);
            if (x.size() != y.size())
                return x.size() < y.size() ? -1 : 1;
            if (const int c = x.compare(y); c != 0)
                return c < 0 ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

UpdateState UpdateState::read(const QVariantMap& preferences, const QString& installed, const QString& build,
                              const std::optional<QDateTime>& systemDate, const QDateTime& now, const QTimeZone& zone,
                              const QString& system)
{
    UpdateState state;
    state.installed = installed;

    const QVariantMap firstOffers = mapOf(preferences, "FirstOfferDateDictionary", isDate);
    const QVariantMap tonight = mapOf(preferences, "FirstInstallTonightDateDictionary", isDate);
    const QVariantMap counts = mapOf(preferences, "DoItLaterTonightAttemptsCount", isWholeNumber);
    const QVariantMap installs = mapOf(preferences, "InstallDateDictionary", isDate);
    state.automatic = flag(preferences, "AutomaticallyInstallMacOSUpdates");
    state.downloads = flag(preferences, "AutomaticDownload");

    QHash<QString, QString> versionOf;  // build to version
    for (const QVariantMap* map : {&firstOffers, &tonight}) {
        for (auto it = map->cbegin(); it != map->cend(); ++it) {
            if (const auto key = split(it.key()))
                versionOf.insert(key->build, key->version);
        }
    }
    QSet<QString> tonightBuilds;
    for (auto it = tonight.cbegin(); it != tonight.cend(); ++it) {
        if (const auto key = split(it.key()))
            tonightBuilds.insert(key->build);
    }
    const auto putOffs = [&](const QSet<QString>& builds) {
        qint64 sum = 0;
        for (const QString& b : builds) {
            const qint64 n = counts.value(b).toLongLong();
            sum += tonightBuilds.contains(b) ? std::max<qint64>(n, 1) : std::max<qint64>(n, 0);
        }
        return sum;
    };
    QSet<QString> allBuilds = tonightBuilds;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        allBuilds.insert(it.key());
    state.putOffEver = putOffs(allBuilds);
    for (auto it = tonight.cbegin(); it != tonight.cend(); ++it) {
        const QDateTime at = it.value().toDateTime();
        if (!state.putOffSince || at < *state.putOffSince)
            state.putOffSince = at;
    }

    state.installedOn = installs.contains(build) ? std::optional(installs.value(build).toDateTime()) : systemDate;

    // The earliest date of a map among the keys of one version.
    const auto earliest = [](const QVariantMap& map, const QString& version) {
        std::optional<QDateTime> first;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            const auto key = split(it.key());
            if (!key || key->version != version)
                continue;
            const QDateTime at = it.value().toDateTime();
            if (!first || at < *first)
                first = at;
        }
        return first;
    };
    if (state.installedOn) {
        if (const auto offered = earliest(firstOffers, installed))
            state.lastTook = std::max(0, wholeDays(*offered, *state.installedOn, zone));
    }

    struct Candidate {
        QString version;
        QString name;
        bool major = false;
    };
    QList<Candidate> candidates;
    bool listed = false;
    const QVariant recommended = preferences.value(QLatin1String("RecommendedUpdates"));
    if (recommended.typeId() == QMetaType::QVariantList) {
        const QVariantList list = recommended.toList();
        listed = !list.isEmpty() && std::all_of(list.cbegin(), list.cend(), [](const QVariant& entry) {
            return entry.typeId() == QMetaType::QVariantMap;
        });
        if (listed) {
            for (const QVariant& value : list) {
                const QVariantMap entry = value.toMap();
                QString product = text(entry, "Product Key");
                if (entry.value(QLatin1String("Product Key")).typeId() != QMetaType::QString)
                    product = text(entry, "Identifier");
                const QString name = text(entry, "Display Name");
                if (!product.startsWith(QLatin1String("MSU_UPDATE_")) && !name.startsWith(QLatin1String("macOS"))) {
                    ++state.others;
                    continue;
                }
                const auto key = split(product);
                const QVariant shown = entry.value(QLatin1String("Display Version"));
                const QString version =
                    shown.typeId() == QMetaType::QString ? shown.toString() : (key ? key->version : QString());
                if (shown.typeId() != QMetaType::QString && !key)
                    continue;
                candidates.append({version, name, key && key->major});
            }
        }
    }
    if (!listed) {
        const QVariant gate = preferences.value(QLatin1String("LastRecommendedUpdatesAvailable"));
        if (isWholeNumber(gate) && gate.toLongLong() >= 1) {
            for (auto it = firstOffers.cbegin(); it != firstOffers.cend(); ++it) {
                const auto key = split(it.key());
                if (key && it.value().toDateTime().msecsTo(now) < 5'184'000'000LL)
                    candidates.append({key->version, {}, key->major});
            }
        }
    }

    std::optional<Candidate> best;
    for (const Candidate& candidate : std::as_const(candidates)) {
        if (compareVersions(candidate.version, installed) <= 0)
            continue;
        if (!best || compareVersions(candidate.version, best->version) > 0)
            best = candidate;
    }
    if (!best)
        return state;

    QSet<QString> builds;
    for (auto it = versionOf.cbegin(); it != versionOf.cend(); ++it) {
        if (it.value() == best->version)
            builds.insert(it.key());
    }
    PendingUpdate pending;
    pending.version = best->version;
    pending.name = !best->name.isEmpty() ? best->name
                   : system.isEmpty()    ? QString()
                                         : system + QLatin1Char(' ') + best->version;
    pending.major = best->major || leading(installed) < leading(best->version);
    const QString lower = pending.name.toLower();
    pending.beta = lower.contains(QLatin1String("beta")) || lower.contains(QLatin1String("release candidate"))
                   || std::any_of(builds.cbegin(), builds.cend(), [](const QString& b) {
                          return !b.isEmpty() && b.back().isLower();
                      });
    pending.offered = earliest(firstOffers, best->version);
    pending.putOff = putOffs(builds);
    pending.firstPutOff = earliest(tonight, best->version);
    state.pending = pending;
    return state;
}
