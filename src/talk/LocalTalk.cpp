#include "talk/LocalTalk.h"

#include "platform/Clock.h"
#include "platform/LunarCalendar.h"
#include "talk/Calendar.h"
#include "talk/WeekdayWords.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>

namespace {

using RuleKind = LocalTalk::Rule::Kind;

// The five dealt languages' codes, which name their pools.
constexpr std::array<Language::Value, 5> withDays{Language::german, Language::spanish, Language::japanese,
                                                  Language::korean, Language::chinese};

struct LocalTables {
    std::array<QList<LocalTalk::Day>, Language::count> days;
    QSet<QString> southern;
};

std::optional<RuleKind> kindOf(const QString& name)
{
    static const QHash<QString, RuleKind> kinds{
        {QStringLiteral("on"), RuleKind::on},         {QStringLiteral("span"), RuleKind::span},
        {QStringLiteral("nth"), RuleKind::nth},       {QStringLiteral("last"), RuleKind::last},
        {QStringLiteral("easter"), RuleKind::easter}, {QStringLiteral("lunar"), RuleKind::lunar},
        {QStringLiteral("lunarEve"), RuleKind::lunarEve},
    };
    const auto it = kinds.constFind(name);
    return it == kinds.constEnd() ? std::nullopt : std::optional(*it);
}

LocalTables readTables()
{
    LocalTables localTables;
    QFile file(QStringLiteral(":/talk/local-days.json"));
    if (!file.open(QIODevice::ReadOnly))
        qWarning("Vantel: could not read the line table local-days");
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue& code : root.value(QStringLiteral("southern")).toArray())
        localTables.southern.insert(code.toString());
    const QJsonObject days = root.value(QStringLiteral("days")).toObject();
    for (const Language::Value language : withDays) {
        QList<LocalTalk::Day>& list = localTables.days[size_t(language)];
        for (const QJsonValue& entry : days.value(Language(language).rawValue()).toArray()) {
            const QJsonObject row = entry.toObject();
            const auto kind = kindOf(row.value(QStringLiteral("rule")).toString());
            if (!kind)
                continue;
            LocalTalk::Day day;
            day.name = row.value(QStringLiteral("name")).toString();
            day.rule.kind = *kind;
            const QJsonArray values = row.value(QStringLiteral("values")).toArray();
            for (qsizetype i = 0; i < values.size() && i < 4; ++i)
                day.rule.values[size_t(i)] = values.at(i).toInt();
            if (row.contains(QStringLiteral("regions"))) {
                QSet<QString> regions;
                for (const QJsonValue& region : row.value(QStringLiteral("regions")).toArray())
                    regions.insert(region.toString());
                day.regions = regions;
            }
            list.append(day);
        }
    }
    return localTables;
}

const LocalTables& localTables()
{
    static const LocalTables read = readTables();  // thread-safe once
    return read;
}

bool lunarOn(const platform::LunarCalendar& lunar, QDate day, int month, int date)
{
    const auto read = lunar.at(day);
    return read && read->month == month && read->day == date && !read->leap;
}

QString codeOf(Language language)
{
    return language.rawValue();
}

} // namespace

const QList<LocalTalk::Day>& LocalTalk::days(Language language)
{
    return localTables().days[size_t(language.id())];
}

const QSet<QString>& LocalTalk::southern()
{
    return localTables().southern;
}

std::optional<QDate> LocalTalk::easter(int year)
{
    // The anonymous Gregorian computus (Meeus/Jones/Butcher).
    const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    const QDate sunday(year, month, day);
    return sunday.isValid() ? std::optional(sunday) : std::nullopt;
}

bool LocalTalk::falls(const Rule& rule, QDate day, const platform::LunarCalendar& lunar)
{
    if (!day.isValid())
        return false;
    const auto& v = rule.values;
    const int month = day.month(), date = day.day(), weekday = WeekdayWords::weekday(day);
    switch (rule.kind) {
    case RuleKind::on:
        return month == v[0] && date == v[1];
    case RuleKind::span: {
        const int today = month * 100 + date, start = v[0] * 100 + v[1], end = v[2] * 100 + v[3];
        return start <= today && today <= end;
    }
    case RuleKind::nth:
        return month == v[0] && weekday == v[1] && (date - 1) / 7 + 1 == v[2];
    case RuleKind::last:
        return month == v[0] && weekday == v[1] && date + 7 > day.daysInMonth();
    case RuleKind::easter: {
        const auto sunday = easter(day.year());
        if (!sunday)
            return false;
        const qint64 diff = sunday->daysTo(day);
        return v[0] <= diff && diff <= v[1];
    }
    case RuleKind::lunar:
        for (int i = 0; i <= v[2]; ++i) {
            const QDate back = day.addDays(-i);
            if (back.isValid() && lunarOn(lunar, back, v[0], v[1]))
                return true;
        }
        return false;
    case RuleKind::lunarEve: {
        const QDate next = day.addDays(1);
        return next.isValid() && lunarOn(lunar, next, 1, 1);
    }
    }
    return false;
}

QStringList LocalTalk::dayPools(QDate day, Language language, const QString& region,
                                const platform::LunarCalendar& lunar)
{
    QStringList pools;
    const QString prefix = QStringLiteral("local.") + codeOf(language) + QStringLiteral(".day.");
    for (const Day& named : days(language)) {
        if (named.regions && !named.regions->contains(region))
            continue;
        if (!falls(named.rule, day, lunar))
            continue;
        QString pool = prefix + named.name;
        if (!pools.contains(pool))
            pools.append(std::move(pool));
    }
    return pools;
}

QStringList LocalTalk::everydayPools(const QDateTime& at, Language language, const QString& region)
{
    const int hour = at.time().hour(), weekday = WeekdayWords::weekday(at.date()), month = at.date().month();
    const QString prefix = QStringLiteral("local.") + codeOf(language) + u'.';
    QStringList pools{prefix + QStringLiteral("any")};

    // Lunch comes later in Spain and takes the place of the part of the day.
    const int lunchFrom = language == Language::spanish ? 13 : 11;
    if (hour >= lunchFrom && hour < lunchFrom + 3)
        pools.append(prefix + QStringLiteral("lunch"));
    else if (hour >= 5 && hour <= 10)
        pools.append(prefix + QStringLiteral("morning"));
    else if (hour >= 11 && hour <= 17)
        pools.append(prefix + QStringLiteral("afternoon"));
    else if (hour >= 18 && hour <= 22)
        pools.append(prefix + QStringLiteral("evening"));
    else
        pools.append(prefix + QStringLiteral("late"));

    if (weekday == 1 || weekday == 7)
        pools.append(prefix + QStringLiteral("weekend"));
    else if (weekday == 2)
        pools.append(prefix + QStringLiteral("monday"));
    else if (weekday == 6 && hour >= 15)
        pools.append(prefix + QStringLiteral("friday"));

    const bool south = southern().contains(region);
    const bool june = month >= 6 && month <= 8, december = month == 12 || month <= 2;
    if (june || december)
        pools.append(prefix + ((june != south) ? QStringLiteral("summer") : QStringLiteral("winter")));
    return pools;
}

QStringList LocalTalk::linesOf(const QStringList& pools, Language language, const Services& services)
{
    QStringList lines;
    for (const QString& pool : pools)
        lines += Lines::pool(pool).lines(language, services.clock, services.words, services.workdayOnly);
    return lines;
}

QStringList LocalTalk::occasions(const QDateTime& now, const Services& services)
{
    const Language language = Language::mascot(services.defaults);
    if (!language.dealsMascot())
        return {};
    const QString region = services.region ? services.region() : QString();
    return linesOf(dayPools(now.date(), language, region, services.lunar), language, services);
}

QStringList LocalTalk::everyday(const QDateTime& now, const Services& services)
{
    const Language language = Language::mascot(services.defaults);
    if (!language.dealsMascot())
        return {};
    const QString region = services.region ? services.region() : QString();
    return linesOf(everydayPools(now, language, region), language, services);
}

QString LocalTalk::region(const std::function<QByteArray(const char*)>& env)
{
    const auto read = env ? env : [](const char* name) { return qgetenv(name); };
    for (const char* name : {"LC_ALL", "LC_TIME", "LANG"}) {
        const QByteArray value = read(name);
        if (value.isEmpty())
            continue;
        // "de_AT.UTF-8@euro": the language and territory before the codeset and the modifier.
        qsizetype cut = value.size();
        for (const char mark : {'.', '@'})
            if (const qsizetype at = value.indexOf(mark); at >= 0)
                cut = std::min(cut, at);
        const QByteArray tag = value.left(cut);
        // A bare language ("de") names no territory of its own, however QLocale would fill one in.
        if (tag == "C" || tag == "POSIX" || !tag.contains('_'))
            return {};
        return Talk::Calendar::regionOf(QLocale(QString::fromLatin1(tag)));
    }
    return Talk::Calendar::regionOf(QLocale::system());
}
