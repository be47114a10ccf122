#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

class MascotMemory;
class ScreenBrightness;
namespace platform {
class Clock;
class Defaults;
class Random;
}

// The evening dimmer: lowers the backlight in steps too small and too irregular to notice towards a
// level that suits the hour, backs off when the user turns it back up, brings it up again in the
// morning, and gives one report a night. It has no timer: the model asks it once a second and
// right after each app or workspace switch. Main thread only.
class ScreenDimmer {
public:
    // The evening's dimming, once it has settled: brightness levels in whole percent.
    struct Report {
        int from = 0;
        int to = 0;
        bool operator==(const Report&) const = default;
    };

    // The night's state, kept as JSON under "screenDimmer". Levels are fractions 0...1.
    struct Saved {
        std::optional<double> own;          // the user's own level
        std::optional<double> set;          // the level the dimmer set last; none while not in control
        std::optional<QDateTime> pausedUntil;
        std::optional<QString> night;       // the day key of nine hours earlier
        int raises = 0;                     // the user's raises against the dimmer this night
        std::optional<double> from;         // the level before the first downward step
        std::optional<QDateTime> settled;   // when a step first landed on the target
        bool reported = false;

        QByteArray encode() const;
        static std::optional<Saved> decode(const QByteArray& data);
        // Worth writing: anything but a move of the own level under 0.005.
        bool differs(const Saved& other) const;
    };

    struct Services {
        ScreenBrightness& brightness;
        platform::Defaults* defaults = nullptr;
        platform::Random& random;
        const platform::Clock& clock;  // the local time zone
        MascotMemory* memory = nullptr;
    };

    explicit ScreenDimmer(const Services& services);

    QDateTime maskedUntil;  // the short window after an app or workspace switch; written by the model
    const Saved& saved() const { return m_saved; }

    // One decision; a report at most once a night.
    std::optional<Report> update(const QDateTime& now, bool present, bool enabled);

private:
    void handBack();
    void persist();
    void persistIfChanged(const Saved& before);
    double uniform(double low, double high);
    QString nightOf(const QDateTime& now) const;

    Services m_services;
    Saved m_saved;
    QDateTime m_nextCheck;
    QDateTime m_nextStep;
    std::optional<QDateTime> m_lastStep;
    bool m_here = false;
    QDateTime m_heldUntil;
};
