#pragma once
#include "activity/BodyClock.h"
#include "activity/SleepWindow.h"
#include "app/Muting.h"
#include "app/NotificationQueue.h"
#include "app/WorkSession.h"
#include "platform/Notifications.h"
#include "watchers/LidWatch.h"
#include "watchers/ScreenDimmer.h"
#include "watchers/SoundWatch.h"

#include <QDateTime>
#include <QObject>

#include <optional>

class KeyHistory;
class KeyStore;
class ComputerNews;
class MascotNews;
class ModelParts;
class Reminders;
class Settings;
class Tiredness;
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

// The central observable state of the app: the user at the computer, the tiredness model,
// reminders and notifications, muting, the watchers' news, the learned sleep rhythm and the
// permissions. Views read its fields and re-read on `changed()`; the work is done by the pieces
// it fronts (see ModelParts), which the heartbeat drives once a second.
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
    // Held presses into the day records, now.
    void commit(const QDateTime& now);

    KeyStore& store() const { return m_store; }
    const KeyHistory& history() const;
    // The computer's news waiting to be told.
    ComputerNews& computerNews() const;

    // --- published state ---
    bool hasPermission() const;
    bool isListening() const;
    bool launchesAtLogin() const;
    bool loginItemNeedsApproval() const;
    platform::Notifications::Authorization notificationStatus() const;
    bool chimesAtMilestones() const;
    std::optional<QDateTime> sessionStart() const;
    bool isAway() const;
    bool isResting() const;
    double fatigue() const;
    std::optional<QDateTime> celebrateUntil() const;
    int pendingPresses() const;
    qint64 countedAndHeld() const;  // today's presses, recorded and still held
    std::optional<QDateTime> thousandAt() const;
    bool wantsSettings() const { return m_wantsSettings; }
    void setWantsSettings(bool wants);
    const std::optional<SleepWindow>& sleepWindow() const;
    const std::optional<BodyClock::Sleep>& lastSleep() const;
    const std::optional<BodyClock::Fingers>& fingers() const;
    std::optional<double> brightness() const;
    const std::optional<ScreenDimmer::Report>& dimNote() const;
    std::optional<int> flashNote() const;
    bool screenRecordingAllowed() const;
    bool onCall() const;
    const std::optional<SoundWatch::News>& soundNews() const;
    const std::optional<LidWatch::News>& lidNews() const;
    double freshness() const;
    const std::optional<Return>& returned() const;
    std::optional<QDateTime> mutedUntil() const;
    const std::optional<Mute::Sulk>& sulk() const;
    bool isMuted() const;
    int sulkLevel(const QDateTime& at) const;
    // The mascot's state for the moment `now` (the live mascot asks on every animation tick); the
    // streak as the caller has it. Reads fields only.
    MascotState mascotNow(const QDateTime& now, int streak) const;
    std::optional<int> pastBedtime(const QDateTime& at) const;
    std::optional<ScreenDimmer::Report> dimmedTonight() const;

    // Unrounded internals that rules and tests read.
    double fatigueLevel() const;
    const Tiredness& tiredness() const;
    const Reminders& reminders() const;
    const NotificationQueue& notifications() const;
    // The notices' wording and its memory of the last line per kind, shared by every caller.
    Nudge::Voice& nudgeVoice() const;

    // --- hand-offs, each taken once ---
    std::optional<Return> takeReturn(double withinSeconds);
    std::optional<Unmuted> takeUnmuted();
    std::optional<SoundWatch::News> takeSoundNews(bool call);
    std::optional<LidWatch::News> takeLidNews();
    std::optional<int> takeFlashNote();
    std::optional<ScreenDimmer::Report> takeDimNote();

    // --- what the user and the desktop ask ---
    // Every notification of the app passes here.
    void send(const Nudge& nudge, NotificationQueue::Completion completion = {});
    void mute(std::optional<int> minutes);  // nothing: the rest of the day
    void endMute();
    void endSulk();
    void persistFatigue(const QDateTime& now);
    // The last save of a run: days, tiredness and the mascot's last sighting.
    void saveAtQuit(const QDateTime& now);
    // Another app came to the front (nothing: none known).
    void frontAppChanged(const std::optional<QString>& app, double idle);
    void setLaunchesAtLogin(bool on);
    void refreshPermissions();
    void requestNotifications();
    void setChimesAtMilestones(bool on);
    // Asks for key capture; where the user must act (join the input group), says how.
    void openPermissionSettings();
    // Screen sampling needs no grant on this system: nothing to open.
    void openScreenRecordingSettings() {}
    // The desktop's own notification settings, where it has a program that opens on them.
    bool canOpenNotificationSettings() const;
    void openNotificationSettings();

signals:
    void changed();
    // Presence for friends, told only on change.
    void restingChanged(bool resting);
    void awayChanged(bool away);
    // What the user must do to let the app count keys; shown by the view that asked.
    void permissionHelp(const QString& explanation);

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
