#pragma once
#include "text/Language.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

class AppInfo;
class Fmt;
class Translations;
class Words;

// The rows of a list of apps the user worked in, from finished totals: more presses first, then
// more seconds, then the id; our own app left out; at most `limit` rows. Main thread (it names
// the apps through the texts' AppInfo).
class AppListModel {
public:
    struct Row {
        QString id;
        QString name;       // lower-cased, the Turkish way when the name holds one of İıŞşĞğ
        QImage icon;
        qint64 presses = 0;
        qint64 seconds = 0;
        double fraction = 0;  // presses against the busiest shown app
        QString keys;         // "1.2K keys"
        QString time;         // "1h 5m"
    };
    struct Texts {
        const Fmt& fmt;
        Translations& translations;
        Words& words;
        Language language;  // the interface's
        const AppInfo& apps;  // the apps' names and icons
    };

    // The ids shown, in order.
    static QStringList order(const QHash<QString, qint64>& presses, const QHash<QString, qint64>& seconds, int limit,
                             const QString& ownAppId);
    static QList<Row> rows(const QHash<QString, qint64>& presses, const QHash<QString, qint64>& seconds, int limit,
                           const QString& ownAppId, const Texts& texts);
};
