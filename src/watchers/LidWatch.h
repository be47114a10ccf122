#pragma once
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include "watchers/LidMotion.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace platform {
class Clock;
class Defaults;
class LidSensor;
class LidSensors;
class Session;
}

// Lid moments from the hinge sensor; none where the computer has no such sensor.
class LidWatch : public QObject {
    Q_OBJECT
public:
    using Moment = LidMotion::Kind;
    struct Context {
        std::optional<QString> app;
        bool switched = false;
        bool call = false;
        bool inEars = false;
        bool playing = false;
        std::optional<double> backAfter;
        bool operator==(const Context&) const = default;
    };
    // One day's lid log.
    struct Day {
        std::map<int, int> minutes;  // angle in whole degrees -> minutes spent at it
        int moves = 0;
        int squeezes = 0;
        int fiddles = 0;
        int reclinedMinutes = 0;
        int uprightMinutes = 0;
        QString day{};  // "yyyy-MM-dd"

        int usedMinutes() const;
        bool operator==(const Day&) const = default;
    };
    // The angle at which, going up from the smallest, the minutes first reach half the total;
    // nothing when they add up to less than a minute.
    static std::optional<int> median(const std::map<int, int>& minutes);
    // The usual angle: the median of the summed minutes of the days with at least 30 minutes read,
    // once there are three such days.
    static std::optional<int> usual(const QList<Day>& days);
    // The stored log: today and at most seven earlier days, oldest first.
    struct Saved {
        Day today;
        QList<Day> days;
        QByteArray encode() const;
        static std::optional<Saved> decode(const QByteArray& data, QString* why = nullptr);
    };

    struct News {
        Moment what = Moment::held;
        QDateTime at;
        Context context;
        // The moment's payload, in whole degrees: the angle held, squeezed, reclined, set upright or
        // slouched at, or the angles moved from and to; how long the lid was down before it opened
        // and whether the computer slept; the swings of a fiddle over its seconds; the minutes held.
        int angle = 0;
        int from = 0;
        int to = 0;
        double after = 0;
        bool slept = false;
        int swings = 0;
        int seconds = 0;
        int minutes = 0;
        bool operator==(const News&) const = default;
    };

    // What was going on around a moment: asked when one happens.
    class ContextSource {
    public:
        virtual ~ContextSource() = default;
        virtual Context lidContext() const = 0;
    };

    // Where the watcher reads; without a sensor finder it stays idle and only holds what is set on it.
    struct Services {
        const platform::Clock* clock = nullptr;
        platform::Defaults* defaults = nullptr;
        platform::LidSensors* sensors = nullptr;
        platform::Session* session = nullptr;
    };

    LidWatch();
    explicit LidWatch(Services services, QObject* parent = nullptr);
    // Takes the services and loads the stored log; for a watcher made before its services.
    void attach(Services services);
    ~LidWatch() override;

    // Once: opens the sensor; without one the watcher stays quiet for good.
    virtual void start(const ContextSource& context);
    // From the heartbeat every second: reads the hinge when due and the user is there.
    virtual void sample(const QDateTime& now, bool present);
    // Whether a waiting news still describes the lid.
    virtual bool stillTrue(const News& news) const;
    // The built-in screen may have gone off or come back.
    void screensChanged();

    const QList<Day>& days() const { return m_days; }
    const LidMotion& lidMotion() const { return m_lidMotion; }
    // The hinge's state as a whole, for whoever reads it elsewhere.
    void setLidMotion(LidMotion motion)
    {
        m_lidMotion = std::move(motion);
        m_motion = Motion{m_lidMotion.angle, m_lidMotion.readAt, m_lidMotion.restSeconds};
    }
    const QSet<QString>& paused() const { return m_paused; }

    // The lid's usual angle, today's log and the moves of the last hours, as the watcher keeps them.
    const std::optional<int>& usual() const { return m_usual; }
    void setUsual(std::optional<int> angle) { m_usual = angle; }
    const Day& today() const { return m_today; }
    void setToday(Day day)
    {
        if (day.day.isEmpty())
            day.day = m_today.day;
        m_today = std::move(day);
    }
    // The recorded moves at or between the two times, oldest first.
    QList<QDateTime> moves(const QDateTime& from, const QDateTime& to) const;
    void setMoves(QList<QDateTime> moves) { m_moves = std::move(moves); }
    // The latest reading of the hinge.
    struct Motion {
        std::optional<int> angle;       // degrees
        std::optional<QDateTime> readAt;
        double restSeconds = 0;         // how long the lid has rested at its angle
        bool operator==(const Motion&) const = default;
    };
    // Whether there is a hinge sensor to read, and its latest reading; none until it is read.
    bool hasLid() const { return m_hasLid; }
    void setHasLid(bool hasLid) { m_hasLid = hasLid; }
    const Motion& motion() const { return m_motion; }
    void setMotion(Motion motion) { m_motion = std::move(motion); }
    // The day key "yyyy-MM-dd" today's log is of.
    const QString& todayKey() const { return m_today.day; }
    void setTodayKey(QString day) { m_today.day = std::move(day); }

signals:
    void moved(const LidWatch::News& news);  // main thread

protected:
    const ContextSource* m_context = nullptr;
    std::optional<int> m_usual;
    Day m_today;
    QList<QDateTime> m_moves;  // oldest first
    bool m_hasLid = false;
    Motion m_motion;

private:
    void restore();
    QString dayKey(const QDateTime& at) const;
    void rollOver(const QDateTime& now);
    void persist();
    void happened(const LidMotion::Moment& moment, const QDateTime& now);
    void closing();
    void pause(const QString& reason, bool begins);
    QDateTime now() const;

    Services m_services;
    QList<Day> m_days;
    std::unique_ptr<platform::LidSensor> m_sensor;
    LidMotion m_lidMotion;
    bool m_started = false;
    QSet<QString> m_paused;
    bool m_builtIn = true;
    QDateTime m_lastRead;    // invalid: the distant past
    QDateTime m_lastMinute;  // invalid: the distant past
    int m_failures = 0;
    std::optional<QDateTime> m_lostAt;
    QHash<QString, QDateTime> m_told;
    bool m_dirty = false;
};
