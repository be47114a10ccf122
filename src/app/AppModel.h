#pragma once
#include "activity/BodyClock.h"
#include "activity/SleepWindow.h"
#include "app/Muting.h"
#include "app/NotificationQueue.h"
#include "app/WorkSession.h"
#include "watchers/LidWatch.h"
#include "watchers/ScreenDimmer.h"
#include "watchers/SoundWatch.h"

#include <QDateTime>
#include <QObject>

#include <optional>

class KeyStore;
class MascotNews;
class ModelParts;
class Settings;
class TypingSounds;
namespace platform {
class Clock;
class Defaults;
}

// What is still missing of the grants and settings the app depends on.
struct MissingPermissions {
    bool keyboard = false;
    bool notifications = false;
    bool launchAtLogin = false;
    bool perApp = false;
    bool dimming = false;
    bool screenRecording = false;
    int count() const
    {
        return int(keyboard) + int(notifications) + int(launchAtLogin) + int(perApp) + int(dimming)
               + int(screenRecording);
    }
};

// The coordinator of the model's parts (see ModelParts): it starts them in their fixed order,
// drives the heartbeat, and does what takes several parts at once. A view reads the part it shows
// and follows that part's own signal.
class AppModel : public QObject {
    Q_OBJECT
public:
    using Return = WorkSession::Return;
    using Unmuted = Muting::Unmuted;

    AppModel(ModelParts& parts, const platform::Clock& clock, platform::Defaults& defaults, const Settings& settings,
             KeyStore& store, MascotNews& news, TypingSounds& typingSounds);
    ~AppModel() override;

    // Start-up, in its fixed order, ending with the heartbeat and one immediate tick.
    void start();
    // One beat of the heartbeat; public so that tests drive it.
    void tick();
    // Held presses into the day records, now; the milestone chime keeps quiet through a mute or a call.
    void commit(const QDateTime& now);
    // Another app came to the front (nothing: none known).
    void frontAppChanged(const std::optional<QString>& app, double idle);
    // The grants as the desktop has them now, and whether the flash guard may sample the screen.
    void refreshPermissions();
    void requestNotifications();

    // A request for the settings card, from the tray's panel or the window's menu: the dashboard
    // takes it when it shows.
    bool wantsSettings() const { return m_wantsSettings; }
    void setWantsSettings(bool wants);
    bool takeSettingsRequest();  // true once per request

    // --- still read here by the mascot header, the talk and the sounds ---
    KeyStore& store() const { return m_store; }
    std::optional<QDateTime> mutedUntil() const;
    void mute(std::optional<int> minutes);  // nothing: the rest of the day
    void endMute();
    void endSulk();
    int sulkLevel(const QDateTime& at) const;
    std::optional<Unmuted> takeUnmuted();
    double fatigue() const;
    double freshness() const;
    const std::optional<Return>& returned() const;
    std::optional<Return> takeReturn(double withinSeconds);
    const std::optional<SleepWindow>& sleepWindow() const;
    const std::optional<BodyClock::Sleep>& lastSleep() const;
    const std::optional<BodyClock::Fingers>& fingers() const;
    std::optional<int> pastBedtime(const QDateTime& at) const;
    bool onCall() const;
    const std::optional<SoundWatch::News>& soundNews() const;
    const std::optional<LidWatch::News>& lidNews() const;
    std::optional<SoundWatch::News> takeSoundNews(bool call);
    std::optional<LidWatch::News> takeLidNews();
    const std::optional<ScreenDimmer::Report>& dimNote() const;
    std::optional<int> flashNote() const;
    std::optional<int> takeFlashNote();
    std::optional<ScreenDimmer::Report> takeDimNote();
    // The mascot's state for the moment `now` (the live mascot asks on every animation tick); the
    // streak as the caller has it. Reads fields only.
    MascotState mascotNow(const QDateTime& now, int streak) const;
    // The notices' wording and its memory of the last line per kind, shared by every caller.
    Nudge::Voice& nudgeVoice() const;
    // Every notification of the app passes here.
    void send(const Nudge& nudge, NotificationQueue::Completion completion = {});

signals:
    // Any part's change, for the readers of many parts at once.
    void changed();
    void wantsSettingsChanged();

private:
    ModelParts& m_parts;
    const platform::Clock& m_clock;
    platform::Defaults& m_defaults;
    const Settings& m_settings;
    KeyStore& m_store;
    MascotNews& m_news;
    TypingSounds& m_typingSounds;
    bool m_wantsSettings = false;
};
