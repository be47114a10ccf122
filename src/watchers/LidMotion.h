#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Turns a stream of hinge readings into lid moments. Reads no clock and no device: every reading
// comes with its time and the user's usual angle, so recorded readings drive it as well.
struct LidMotion {
    enum class Zone { nearlyShut, open, upright, reclined };
    enum class Kind { squeezed, opened, lowered, raised, reclined, upright, fiddled, held, slouched };

    // One moment; which payload fields count depends on the kind: the angle squeezed, reclined,
    // set upright, held or slouched at; the angles moved from and to; how long after the dip began
    // the lid opened and whether the computer slept meanwhile; the swings of a fiddle over its
    // seconds; the minutes held or slouched.
    struct Moment {
        Kind kind = Kind::held;
        int angle = 0;
        int from = 0;
        int to = 0;
        double after = 0;
        bool slept = false;
        int swings = 0;
        int seconds = 0;
        int minutes = 0;
        bool operator==(const Moment&) const = default;

        QString kindName() const { return LidMotion::kindName(kind); }
    };
    static QString kindName(Kind kind);

    struct Dip {
        int angle = 0;
        QDateTime since;
        bool slept = false;
        bool operator==(const Dip&) const = default;
    };
    struct Swing {
        QDateTime at;
        int step = 0;
        bool operator==(const Swing&) const = default;
    };

    std::optional<int> angle;
    std::optional<QDateTime> readAt;
    std::optional<int> rest;
    double restSeconds = 0;
    std::optional<Zone> zone;
    double zoneSeconds = 0;
    bool moving = false;
    int shifts = 0;
    std::optional<Dip> dip;
    QList<Swing> swings;
    QList<QDateTime> turns;
    QDateTime fiddledAt;  // invalid: the distant past
    bool heldSaid = false;
    bool slouchSaid = false;

    // One reading: at most one moment.
    std::optional<Moment> read(int degrees, const QDateTime& at, std::optional<int> usual);
    // The computer goes to sleep or the built-in screen went off; `degrees` is one fresh reading.
    void closing(std::optional<int> degrees, const QDateTime& at);
    static Zone zoneOf(int degrees, std::optional<Zone> was, std::optional<int> usual);

private:
    std::optional<Moment> fiddled(const QDateTime& now);
    std::optional<Moment> lingered(std::optional<int> usual);
    std::optional<Moment> moved(std::optional<int> from, int to, const QDateTime& now, std::optional<int> usual);
};
