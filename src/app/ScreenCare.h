#pragma once
#include "app/ModelPart.h"
#include "sound/Nudge.h"
#include "watchers/ScreenDimmer.h"

#include <QSet>

#include <optional>

class FlashGuard;
class MascotMemory;
class QTimer;
class ScreenBrightness;
class Settings;
namespace platform {
class Clock;
class Defaults;
class Random;
class Session;
}

// The screen's brightness as the model knows it, the evening dimmer and the flash softener: when
// each may run, and what they have to tell.
class ScreenCare : public ModelPart {
    Q_OBJECT
public:
    ScreenCare(ScreenBrightness& brightness, ScreenDimmer& dimmer, FlashGuard& guard, const platform::Clock& clock,
               platform::Random& random, platform::Defaults& defaults, const Settings& settings,
               MascotMemory& memory, bool screenCaptureAllowed = true);
    ~ScreenCare() override;

    std::optional<double> brightness() const { return m_brightness; }
    const std::optional<ScreenDimmer::Report>& dimNote() const { return m_dimNote; }
    std::optional<int> flashNote() const { return m_flashNote; }
    bool screenRecordingAllowed() const { return m_screenRecordingAllowed; }
    const QSet<QString>& flashGuardPaused() const { return m_flashGuardPaused; }

    // A reason the flash softener must not run ("asleep", "locked", "away") came or went.
    void setFlashGuardPaused(const QString& reason, bool paused);
    // Screens asleep, a locked session and a session switched away each pause the softener.
    void watchScreens(platform::Session& session);
    void updateFlashGuard();

    // Read every 0.5 s while one of our main windows has the focus.
    void watchBrightness(bool on);
    std::optional<double> readBrightness();
    // The heartbeat's sample every 30 s while the user is at the keys: the value to record, if due.
    std::optional<double> sampleBrightness(const QDateTime& now, double idle);

    void updateDimmer(const QDateTime& now, double idle);
    // An app or workspace switch: the dimmer holds still for a second.
    void switched(const QDateTime& now, double idle);
    std::optional<ScreenDimmer::Report> dimmedTonight() const;
    std::optional<int> takeFlashNote();
    // The first flash softened in a day makes a note of the day's count a few minutes later: whether
    // that wait runs, and what its end does (tests on a fake clock end it themselves).
    bool flashNoteDue() const;
    void makeFlashNote();
    // The evening dimming waiting to be told, cleared: told by the mascot, it needs no notification.
    std::optional<ScreenDimmer::Report> takeDimNote();

signals:
    void nudge(const Nudge& nudge);

private:
    void ownUp(const ScreenDimmer::Report& report);
    void softenedFlash();
    QString today() const;

    ScreenBrightness& m_screen;
    ScreenDimmer& m_dimmer;
    FlashGuard& m_guard;
    const platform::Clock& m_clock;
    platform::Random& m_random;
    platform::Defaults& m_defaults;
    const Settings& m_settings;
    MascotMemory& m_memory;
    const bool m_captureAllowed;

    std::optional<double> m_brightness;
    QDateTime m_lastSample;
    QTimer* m_watch = nullptr;
    std::optional<ScreenDimmer::Report> m_dimNote;
    std::optional<int> m_flashNote;
    QTimer* m_flashWait = nullptr;
    bool m_screenRecordingAllowed = true;
    QSet<QString> m_flashGuardPaused;
};
