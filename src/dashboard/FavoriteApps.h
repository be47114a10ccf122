#pragma once
#include <QImage>
#include <QList>
#include <QString>

#include <functional>

class AppInfo;
struct DayRecord;
class Fmt;
class Phrase;

// The apps of one day ranked by time in front, for the favourite-app cell and its top-apps card.
namespace FavoriteApps {

struct Ranked {
    QString id;  // desktop-file id
    qint64 seconds = 0;
    qint64 presses = 0;
    bool operator==(const Ranked&) const = default;
};

// One row of the top-apps card, ready to show.
struct Row {
    QString rank;  // "1" to "5"
    QString id;
    QString name;  // lower-cased, the Turkish way when the name holds one of İıŞşĞğ
    QImage icon;
    QString time;  // whole minutes in front: "0m", "1h 5m"
    QString keys;  // "1,234 keys"
    bool first = false;
};

inline constexpr int topCount = 5;

// Every app of the day in front for a minute or more, or with a press: most seconds first, then
// most presses, then the later id in plain code-point order, so the order never wavers.
QList<Ranked> ranked(const DayRecord& day);
// The first five of a ranking.
QList<Ranked> top(const QList<Ranked>& ranked);
// The name an app is shown under in the dashboard's lists. Main thread (it asks `info`).
QString name(const AppInfo& info, const QString& id);
QList<Row> rows(const AppInfo& info, const QList<Ranked>& apps, const Fmt& fmt,
                const std::function<QString(const Phrase&)>& say);

} // namespace FavoriteApps
