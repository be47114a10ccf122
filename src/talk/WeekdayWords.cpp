#include "talk/WeekdayWords.h"

#include "text/Rendering.h"
#include "text/Words.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace {

// The keys of one language's table, by weekday, in the order any, morning, afternoon, evening, night.
using Keys = QMap<int, std::array<QStringList, 5>>;

struct WeekdayTable {
    Keys en;
    Keys tr;
    Lines::WorkdayOnly workdayOnly;
};

Keys keysOf(const QJsonObject& language)
{
    static const std::array<const char*, 5> parts{"any", "morning", "afternoon", "evening", "night"};
    Keys keys;
    for (auto it = language.begin(); it != language.end(); ++it) {
        bool ok = false;
        const int weekday = it.key().toInt(&ok);
        if (!ok)
            continue;
        std::array<QStringList, 5> lists;
        const QJsonObject day = it.value().toObject();
        for (size_t i = 0; i < parts.size(); ++i)
            for (const QJsonValue& key : day.value(QLatin1StringView(parts[i])).toArray())
                lists[i].append(key.toString());
        keys.insert(weekday, lists);
    }
    return keys;
}

const WeekdayTable& weekdayTable()
{
    static const WeekdayTable read = [] {
        WeekdayTable made;
        QFile file(QStringLiteral(":/talk/weekday-lines.json"));
        if (!file.open(QIODevice::ReadOnly))
            qWarning("Vantel: could not read the line table weekday-lines");
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        made.en = keysOf(root.value(QStringLiteral("en")).toObject());
        made.tr = keysOf(root.value(QStringLiteral("tr")).toObject());
        for (const QJsonValue& hex : root.value(QStringLiteral("workdayOnly")).toArray()) {
            bool ok = false;
            const quint64 hash = hex.toString().toULongLong(&ok, 16);
            if (ok)
                made.workdayOnly.insert(hash);
        }
        return made;
    }();
    return read;
}

template <typename Line, typename Make>
QMap<int, WeekdayWords::Day<Line>> build(const Keys& keys, Make make)
{
    QMap<int, WeekdayWords::Day<Line>> days;
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        WeekdayWords::Day<Line> day;
        QList<Line>* lists[] = {&day.any, &day.morning, &day.afternoon, &day.evening, &day.night};
        for (size_t i = 0; i < 5; ++i)
            for (const QString& key : it.value()[i])
                lists[i]->append(make(key));
        days.insert(it.key(), std::move(day));
    }
    return days;
}

// The lists of a day that fit an hour, joined in order; none for a weekday the table lacks.
template <typename Line>
QList<Line> chosen(const QMap<int, WeekdayWords::Day<Line>>& days, int weekday, int hour)
{
    if (hour < 5) {
        weekday = weekday == 1 ? 7 : weekday - 1;  // the small hours belong to the night before
        hour = 22;
    }
    const auto day = days.constFind(weekday);
    if (day == days.constEnd())
        return {};
    if (hour >= 22)
        return day->night;
    return day->any + (hour < 12 ? day->morning : hour < 17 ? day->afternoon : day->evening);
}

} // namespace

QMap<int, WeekdayWords::Day<Phrase>> WeekdayWords::en()
{
    return build<Phrase>(weekdayTable().en, [](const QString& key) { return Phrase::keyed(key); });
}

QMap<int, WeekdayWords::Day<QString>> WeekdayWords::tr(Words& words)
{
    return build<QString>(weekdayTable().tr, [&](const QString& key) { return deckLine(key, {}, words); });
}

const Lines::WorkdayOnly& WeekdayWords::workdayOnly()
{
    return weekdayTable().workdayOnly;
}

QStringList WeekdayWords::lines(int weekday, int hour, bool turkish) const
{
    if (!m_words || !m_defaults)
        return {};
    if (turkish) {
        QStringList texts = chosen(tr(*m_words), weekday, hour);
        texts.removeAll(QString());
        return texts;
    }
    return mascotLinesIn(chosen(en(), weekday, hour), Language::mascot(*m_defaults), *m_words);
}
