#pragma once
#include <QDateTime>
#include <QTimeZone>

#include <optional>

namespace platform {
class Defaults;
}

// Silencing the app for a while, and the mascot's sulk after a long silence. The central model
// adds the consequences (typing sounds, the mascot's memory and feelings) and publishes the fields.
class Mute {
public:
    struct Sulk {
        QDateTime until;
        int level = 0;  // 1 to 3
        bool operator==(const Sulk&) const = default;
    };
    struct Ended {
        QDateTime at;
        int minutes = 0;
        int level = 0;
        bool operator==(const Ended&) const = default;
    };

    std::optional<QDateTime> until() const { return m_until; }
    std::optional<QDateTime> since() const { return m_since; }
    const std::optional<Sulk>& sulk() const { return m_sulk; }

    bool inForce(const QDateTime& now) const { return m_until && *m_until > now; }

    // For `minutes`, or until the start of tomorrow when nothing. A running mute keeps its start.
    void mute(std::optional<int> minutes, const QDateTime& now, const QTimeZone& zone);
    Ended end(const QDateTime& now);
    // The end of the last mute, once, while it is under 600 s old.
    std::optional<Ended> takeUnmuted(const QDateTime& now);
    int sulkLevel(const QDateTime& at, const QDateTime& now) const;
    void endSulk() { m_sulk.reset(); }

    void restore(const platform::Defaults& defaults);
    void persist(platform::Defaults& defaults) const;

    static int levelAfter(int minutes);   // sulk level after a mute of whole minutes
    static int sulkSeconds(int level);

private:
    std::optional<QDateTime> m_until;
    std::optional<QDateTime> m_since;
    std::optional<Sulk> m_sulk;
    std::optional<Ended> m_unmuted;
};
