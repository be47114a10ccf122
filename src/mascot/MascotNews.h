#pragma once
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

namespace platform {
class Clock;
class Defaults;
class Random;
}

// The queue of things the mascot has to tell, each kept for a while until it is said.
class MascotNews : public QObject {
    Q_OBJECT
public:
    struct Item {
        QString kind;
        QString line;
        QDateTime at;
        double keep = 0;  // seconds
    };

    MascotNews(const platform::Clock& clock, platform::Defaults& defaults, platform::Random& random,
               QObject* parent = nullptr)
        : QObject(parent), m_clock(clock), m_defaults(defaults), m_random(random) {}

    // Queues the news of an update when the running version differs from the last run's.
    void noticeUpdate(const QString& current);
    void tell(const QString& kind, double keep, const QStringList& lines);
    const QList<Item>& items() const { return m_items; }

signals:
    void changed();

private:
    const platform::Clock& m_clock;
    platform::Defaults& m_defaults;
    platform::Random& m_random;
    QList<Item> m_items;
    QHash<QString, QStringList> m_told;  // recently told lines by kind
};
