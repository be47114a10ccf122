#pragma once
#include <QDateTime>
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
        QString day;  // the day key "yyyy-MM-dd" the log is of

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

    // The latest reading of the hinge.
    struct Motion {
        std::optional<int> angle;       // degrees
        std::optional<QDateTime> readAt;
        double restSeconds = 0;         // how long the lid has rested at its angle
        bool operator==(const Motion&) const = default;
    };
    // What the talk reads; nothing until a sensor is read.
    bool hasLid() const { return m_hasLid; }
    const std::optional<int>& usual() const { return m_usual; }
    const Motion& motion() const { return m_motion; }
    const Day& today() const { return m_today; }
    void setReading(bool hasLid, std::optional<int> usual, Motion motion, Day today)
    {
        m_hasLid = hasLid;
        m_usual = usual;
        m_motion = std::move(motion);
        m_today = std::move(today);
    }

signals:
    void moved(const LidWatch::News& news);  // main thread

protected:
    const ContextSource* m_context = nullptr;
    bool m_hasLid = false;
    std::optional<int> m_usual;
    Motion m_motion;
    Day m_today;
};
