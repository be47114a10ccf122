#pragma once
#include "platform/ScreenSampler.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QTimer;
class ScreenBrightness;
namespace platform {
class Clock;
class Defaults;
}

// Softens sudden bright flashes, such as a white page opening in a dark room, by dipping the
// backlight for a moment and easing it back. It watches a tiny capture of the display whose
// backlight it controls; `Wince` decides, the guard carries the decisions out. Main thread.
class FlashGuard : public QObject {
    Q_OBJECT
public:
    // The decision logic: recent frame lumas, the running dip and the last flash. Levels and lumas
    // are fractions 0...1; times are wall-clock instants.
    struct Wince {
        struct Home {
            double from = 0;
            QDateTime at;
        };
        struct Dip {
            double baseline = 0;  // the user's level, put back when the dip is over
            double top = 0;       // the level the dip started at
            double low = 0;       // its bottom
            double rest = 0;      // held after the first recovery
            QDateTime began;
            double dark = 0;      // a frame darker than this: the bright content has gone
            double set = 0;       // the level last set
            std::optional<Home> home;  // the early return, once it began
        };
        struct Step {
            enum class Kind { set, restore, drop };
            Kind kind = Kind::set;
            double level = 0;     // set
            double baseline = 0;  // restore
            double left = 0;      // restore: the level the dip last set
            static Step setTo(double level) { return {Kind::set, level, 0, 0}; }
            static Step restore(double baseline, double left) { return {Kind::restore, 0, baseline, left}; }
            static Step drop() { return {Kind::drop, 0, 0, 0}; }
            bool operator==(const Step&) const = default;
        };
        struct Sample {
            QDateTime at;
            double level = 0;
        };
        using Screen = std::function<std::optional<double>()>;

        std::optional<Dip> dip;
        std::vector<Sample> history;  // about half a second of frames, oldest first
        QDateTime lastFlash;          // the last flash past the three-second gate

        Wince();
        // A new frame's luma; `screen` reads the backlight, asked only where needed and at most once.
        std::optional<Step> saw(double luma, const QDateTime& now, const Screen& screen);
        // Time passed: where the running dip should be now.
        std::optional<Step> step(const QDateTime& now, std::optional<double> screen);
        // The phase's level at `now`; nothing once the dip is over.
        static std::optional<double> levelAt(const Dip& dip, const QDateTime& now);
    };

    // Measures frames on the capture's thread: the mean Rec. 709 luma of the stored (gamma-encoded)
    // values, alpha ignored; nothing for a frame that is not a whole new BGRA picture.
    struct Meter {
        static std::optional<double> luminance(const platform::ScreenSampler::Frame& frame);
    };

    struct Services {
        ScreenBrightness& brightness;
        platform::ScreenSampler* sampler = nullptr;  // none: the guard never runs
        const platform::Clock& clock;
        platform::Defaults* defaults = nullptr;      // where a running dip is kept against a crash
    };

    explicit FlashGuard(const Services& services, QObject* parent = nullptr);
    ~FlashGuard() override;

    // On for the display whose backlight is controlled now; for the same display it only settles
    // an owed restore.
    void start();
    // Off: a running dip is put back at once (not reported) and the capture ends.
    void stop();
    bool running() const { return m_display.has_value(); }
    // Whether this desktop lets the screen be captured at all.
    bool canCapture() const { return m_services.sampler && m_services.sampler->isAvailable(); }

    const Wince& wince() const { return m_wince; }
    bool dipping() const { return m_wince.dip.has_value(); }
    QDateTime quietUntil() const { return m_quietUntil; }
    // The backlight is not to be read or stepped while a dip runs or before `quietUntil`.
    bool holdsBacklight(const QDateTime& now) const { return dipping() || now < m_quietUntil; }

    // The course's timer: when it fires next, if pending.
    std::optional<QDateTime> nextTick() const;
    // What the timer does when it fires; tests on a fake clock call it themselves.
    void tick();

signals:
    void softened();  // main thread, once per dip that ends by putting the backlight back

private:
    struct Owed {
        double left = 0;
        double baseline = 0;
        bool report = false;  // a finished dip whose restore failed: told once it is settled
    };

    void saw(double luma, quint64 generation);
    void capturedStopped(quint64 generation);
    void apply(const Wince::Step& step);
    void keepStepping();
    void settleOwed();
    bool putBack(double baseline);
    void keepRecord();
    void loadRecord();

    Services m_services;
    Wince m_wince;
    std::optional<QString> m_display;
    QTimer* m_stepper = nullptr;
    QDateTime m_stepperFire;
    QDateTime m_quietUntil;
    std::optional<Owed> m_owed;
    quint64 m_generation = 0;
    std::optional<Owed> m_recorded;  // what the defaults keep now
};
