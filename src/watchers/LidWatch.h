#pragma once
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>

// Lid moments from the hinge sensor; none where the computer has no such sensor.
class LidWatch : public QObject {
    Q_OBJECT
public:
    enum class Moment { squeezed, opened, lowered, raised, reclined, upright, fiddled, held, slouched };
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

        int usedMinutes() const;
        bool operator==(const Day&) const = default;
    };
    // The angle at which, going up from the smallest, the minutes first reach half the total;
    // nothing when they add up to less than a minute.
    static std::optional<int> median(const std::map<int, int>& minutes);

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

    ~LidWatch() override = default;
    virtual void start(const ContextSource& context) { m_context = &context; }
    virtual void sample(const QDateTime&, bool) {}
    virtual bool stillTrue(const News&) const { return true; }

    // The lid's usual angle, today's log and the moves of the last hours, as the watcher keeps them.
    const std::optional<int>& usual() const { return m_usual; }
    void setUsual(std::optional<int> angle) { m_usual = angle; }
    const Day& today() const { return m_today; }
    void setToday(Day day) { m_today = std::move(day); }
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
    const QString& todayKey() const { return m_todayKey; }
    void setTodayKey(QString day) { m_todayKey = std::move(day); }

signals:
    void moved(const LidWatch::News& news);  // main thread

protected:
    const ContextSource* m_context = nullptr;
    std::optional<int> m_usual;
    Day m_today;
    QList<QDateTime> m_moves;  // oldest first
    bool m_hasLid = false;
    Motion m_motion;
    QString m_todayKey;
};
