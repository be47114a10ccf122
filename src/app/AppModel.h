#pragma once
#include "app/BodyClock.h"
#include "app/Mute.h"
#include "app/NotificationQueue.h"
#include "app/Reminders.h"
#include "app/Sleep.h"
#include "activity/KeyMonitor.h"
#include "app/Tiredness.h"
#include "platform/Notifier.h"
#include "watchers/LidWatch.h"
#include "watchers/ScreenDimmer.h"
#include "watchers/SoundWatch.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class Chimes;
class FlashGuard;
struct DayPoint;
class Inventory;
class KeyStore;
class MascotFeelings;
class MascotMemory;
class MascotNews;
class MenuBarPress;
class Notifier;
class ScreenBrightness;
class Settings;
class SystemSounds;
class TypingSounds;
class Words;
class QTimer;
namespace platform {
class Clock;
class Defaults;
class InputTap;
class LoginItem;
class Random;
class Session;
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

// The central observable state of the app and its one-second heartbeat: the user at the
// computer, the tiredness model, reminders and notifications, muting, the watchers' news, the
// learned sleep rhythm and the permissions. Views read its fields and re-read on `changed()`.
class AppModel : public QObject, private NotificationQueue::Host {
    Q_OBJECT
public:
    // Everything the model works with, built by the composition root (fakes in tests).
    struct Services {
        const platform::Clock& clock;
        platform::Random& random;
        platform::Defaults& defaults;
        const Settings& settings;
        platform::Notifier& desktopNotifications;  // the authorization status
        Notifier& notifier;                        // posts notifications
        platform::LoginItem& loginItem;
        ScreenBrightness& brightness;
        Inventory& inventory;
        TypingSounds& typingSounds;
        Chimes& chimes;
        SystemSounds& systemSounds;
        MenuBarPress& menuBarPress;
        MascotNews& news;
        MascotMemory& memory;
        MascotFeelings& feelings;
        Words& words;                              // the phrase deck
        const QSet<quint64>& workdayOnly;          // hashes of the lines that suit only workdays
        SoundWatch& soundWatch;
        LidWatch& lidWatch;
        ScreenDimmer& dimmer;
        FlashGuard& flashGuard;
        KeyStore& store;
        KeyMonitor& monitor;
        platform::InputTap& input;                 // idle time, clicks, pointer motion, access
        // Whether the app is in front or has a key window: presses then reach the store at once.
        std::function<bool()> appActive = [] { return false; };
        std::function<bool()> screenCaptureAllowed = [] { return true; };
        QString ownAppId = QStringLiteral("vantel");  // our own app identifier, never credited
    };

    // The last return to the keys after a rest of 300 s or more.
    struct Return {
        QDateTime at;
        double seconds = 0;
        bool said = false;
        bool operator==(const Return&) const = default;
    };
    struct Unmuted {
        int minutes = 0;
        int level = 0;
    };

    explicit AppModel(Services services, QObject* parent = nullptr);
    ~AppModel() override;

    // Start-up, in its fixed order, ending with the heartbeat and one immediate tick.
    void start();
    // One beat of the heartbeat; public so that tests drive it.
    void tick();

    KeyStore& store() const { return m_s.store; }

    // --- published state ---
    bool hasPermission() const { return m_hasPermission; }
    bool isListening() const { return m_isListening; }
    bool launchesAtLogin() const { return m_launchesAtLogin; }
    bool loginItemNeedsApproval() const { return m_loginItemNeedsApproval; }
    platform::Notifier::Authorization notificationStatus() const { return m_notificationStatus; }
    bool chimesAtMilestones() const { return m_chimesAtMilestones; }
    std::optional<QDateTime> sessionStart() const { return m_sessionStart; }
    bool isAway() const { return m_isAway; }
    bool isResting() const { return m_isResting; }
    double fatigue() const { return m_fatigue; }
    std::optional<QDateTime> celebrateUntil() const { return m_celebrateUntil; }
    int pendingPresses() const { return m_pendingPresses; }
    std::optional<QDateTime> thousandAt() const { return m_thousandAt; }
    bool wantsSettings() const { return m_wantsSettings; }
    void setWantsSettings(bool wants);
    const std::optional<SleepWindow>& sleepWindow() const { return m_sleepWindow; }
    const std::optional<BodyClock::Sleep>& lastSleep() const { return m_lastSleep; }
    const std::optional<BodyClock::Fingers>& fingers() const { return m_fingers; }
    std::optional<double> brightness() const { return m_brightness; }
    const std::optional<ScreenDimmer::Report>& dimNote() const { return m_dimNote; }
    std::optional<int> flashNote() const { return m_flashNote; }
    bool screenRecordingAllowed() const { return m_screenRecordingAllowed; }
    bool onCall() const override { return m_onCall; }
    const std::optional<SoundWatch::News>& soundNews() const { return m_soundNews; }
    const std::optional<LidWatch::News>& lidNews() const { return m_lidNews; }
    double freshness() const { return m_freshness; }
    const std::optional<Return>& returned() const { return m_returned; }
    std::optional<QDateTime> mutedUntil() const { return m_mute.until(); }
    const std::optional<Mute::Sulk>& sulk() const { return m_mute.sulk(); }
    bool isMuted() const;

    // Unrounded internals that rules and tests read.
    double fatigueLevel() const { return m_tiredness.level(); }
    const Tiredness& tiredness() const { return m_tiredness; }
    const Reminders& reminders() const { return m_reminders; }
    const NotificationQueue& notifications() const { return *m_queue; }

    // --- heartbeat companions ---
    void commit(const QDateTime& now);  // held presses into the day records
    int recordPointer(const QDateTime& now);
    void noteThousands(const QDateTime& now);
    void celebrateStreak(const QDateTime& now);

    // --- tiredness ---
    void updateSession(const QDateTime& now, double idle);
    void persistFatigue(const QDateTime& now);
    void restoreFatigue(const QDateTime& now);
    std::optional<Return> takeReturn(double withinSeconds);

    // --- notifications ---
    void send(const Nudge& nudge, NotificationQueue::Completion completion = {});
    void sendWaiting(const QDateTime& now);
    bool stillMatters(const Nudge& nudge, const QDateTime& since, const QDateTime& now) const override;

    // --- mute and sulk ---
    void restoreMute();
    void mute(std::optional<int> minutes);  // nothing: the rest of the day
    void endMute();
    void endSulk();
    std::optional<Unmuted> takeUnmuted();
    int sulkLevel(const QDateTime& at) const;

    // --- watcher hand-offs ---
    // A reason the flash softener must not run ("asleep", "locked", "away") came or went.
    void setFlashGuardPaused(const QString& reason, bool paused);
    const QSet<QString>& flashGuardPaused() const { return m_flashGuardPaused; }
    // Screens asleep, a locked session and a session switched away each pause the softener.
    void watchScreens(platform::Session& session);
    void updateFlashGuard();
    void callChanged();
    void heard(const SoundWatch::News& news);
    std::optional<SoundWatch::News> takeSoundNews(bool call);
    void lidMoved(const LidWatch::News& news);
    LidWatch::Context lidContext() const;
    std::optional<LidWatch::News> takeLidNews();
    void watchBrightness(bool on);
    std::optional<double> readBrightness();
    void updateDimmer(const QDateTime& now, double idle);
    std::optional<ScreenDimmer::Report> dimmedTonight() const;
    std::optional<int> takeFlashNote();
    // Another app came to the front (nothing: none known).
    void frontAppChanged(const std::optional<QString>& app, double idle);

    // --- sleep rhythm and body clock ---
    void readClock(const QDateTime& now, double idle);
    std::optional<int> pastBedtime(const QDateTime& at) const;
    void tellRhythm(const SleepWindow& window);

    // --- permissions, login item, milestone chime ---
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
    template <typename T>
    void assign(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        emit changed();
    }

    // NotificationQueue::Host
    bool muted() const override { return isMuted(); }
    bool resting() const override { return m_isResting; }
    bool notificationsDenied() const override
    {
        return m_notificationStatus == platform::Notifier::Authorization::denied;
    }
    MascotState mascotNow() const override;

    void publishFatigue();
    void setFreshness(double value);
    void noteRest(double seconds, const QDateTime& now);
    void updateFatigue(bool resting, double idle, double step, double gap, const QDateTime& sleptAt,
                       const QDateTime& now);
    double workFactor(const QDateTime& now);
    double idleNow() const;
    double paceFactor(const QDateTime& now);
    double loadFactor(const QDateTime& now);
    void requestPayout();
    void persistMute();
    void publishMute();
    void ownUp(const ScreenDimmer::Report& report);
    void softenedFlash();
    void makeFlashNote();
    void playMilestone();
    qint64 todayTotal() const;
    static QList<SleepWindow::Day> usageDays(const QList<DayPoint>& points);
    bool checkPermission();

    Services m_s;
    std::unique_ptr<NotificationQueue> m_queue;
    Tiredness m_tiredness;
    Reminders m_reminders;
    Mute m_mute;

    bool m_hasPermission = false;
    bool m_isListening = false;
    bool m_launchesAtLogin = false;
    bool m_loginItemNeedsApproval = false;
    platform::Notifier::Authorization m_notificationStatus = platform::Notifier::Authorization::notDetermined;
    bool m_chimesAtMilestones = true;
    std::optional<QDateTime> m_sessionStart;
    bool m_isAway = false;
    bool m_isResting = false;
    double m_fatigue = 0;
    std::optional<QDateTime> m_celebrateUntil;
    std::vector<KeyMonitor::Press> m_heldPresses;
    struct ClickCounts {
        quint32 left = 0;
        quint32 right = 0;
    };
    std::optional<ClickCounts> m_lastClickCounts;
    struct Live {
        QString day;
        qint64 count = 0;
    };
    std::optional<Live> m_lastLive;
    int m_pendingPresses = 0;
    std::optional<QDateTime> m_thousandAt;
    bool m_wantsSettings = false;
    QTimer* m_timer = nullptr;
    QDateTime m_lastPermissionCheck;  // invalid: the distant past
    QDateTime m_lastSave;
    QDateTime m_lastCommit;
    std::optional<SleepWindow> m_sleepWindow;
    std::optional<QString> m_sleepLearnedOn;
    std::optional<BodyClock::Sleep> m_lastSleep;
    std::optional<BodyClock::Fingers> m_fingers;
    QDateTime m_clockReadAt;
    std::optional<QString> m_paidOn;
    bool m_payoutAsked = false;
    QDateTime m_payoutRetryAt;
    std::optional<double> m_typicalPace;
    QDateTime m_typicalPaceChecked;
    QDateTime m_loadChecked;
    double m_load = 1.0;
    std::optional<QDateTime> m_lastTick;
    QDateTime m_lastBrightnessSample;
    QTimer* m_brightnessWatch = nullptr;
    std::optional<double> m_brightness;
    std::optional<ScreenDimmer::Report> m_dimNote;
    std::optional<int> m_flashNote;
    bool m_flashNoteDue = false;
    bool m_screenRecordingAllowed = true;
    QSet<QString> m_flashGuardPaused;
    std::optional<QString> m_frontApp;
    QDateTime m_frontSince;
    struct OtherApp {
        QString id;
        QDateTime until;
    };
    std::optional<OtherApp> m_lastOtherApp;
    bool m_onCall = false;
    std::optional<SoundWatch::News> m_soundNews;
    QDateTime m_lastSoundSample;
    std::optional<LidWatch::News> m_lidNews;
    double m_freshness = 0;
    std::optional<Return> m_returned;
};
