#pragma once
#include "activity/SleepWindow.h"
#include "settings/MissingPermissions.h"

#include <QObject>
#include <QString>

#include <optional>
#include <utility>

// What the settings page shows of the app's model, and what it asks the app to do. The composition
// root keeps the state current and answers the requests; the page only reads the state, follows
// `changed` and asks, so what it decides runs without widgets.
class SettingsPageModel final : public QObject {
    Q_OBJECT
public:
    // Tonight's dimming: the level before it began and the one it last set, in whole percents.
    using Dimming = std::pair<int, int>;

    explicit SettingsPageModel(QObject* parent = nullptr) : QObject(parent) {}

    const MissingPermissions::Facts& facts() const { return m_facts; }
    const std::optional<SleepWindow>& sleepWindow() const { return m_sleepWindow; }
    const std::optional<Dimming>& dimmedTonight() const { return m_dimmedTonight; }
    // Kept current without a signal: today's count changes with every key, so the page reads it,
    // and the milestone chime's switch beside it, when it builds.
    qint64 todayPresses() const { return m_todayPresses; }
    bool chimesAtMilestones() const { return m_chimesAtMilestones; }

    // The composition root's side: each setter emits `changed` only when the value differs.
    void setFacts(const MissingPermissions::Facts& facts);
    void setSleepWindow(const std::optional<SleepWindow>& window);
    void setDimmedTonight(const std::optional<Dimming>& dimming);
    void setDay(qint64 todayPresses, bool chimesAtMilestones);
    // The desktop has no program for its notification settings, or it did not start.
    void notificationSettingsMissing() { emit notificationSettingsUnavailable(); }

    // The page's side.
    // A fresh read of the desktop's answers; the page asks for one as it opens.
    void refresh() { emit refreshRequested(); }
    void askKeyboard() { emit keyboardAccessRequested(); }  // its help comes back as permissionHelp
    void askNotifications() { emit notificationsRequested(); }
    // The notification row's button: the grant while it was never asked for, else the desktop's
    // notification settings, where the user changes an answer given before.
    void allowNotifications();
    void setLaunchesAtLogin(bool on) { emit launchAtLoginChosen(on); }
    void setChimesAtMilestones(bool on) { emit chimesAtMilestonesChosen(on); }
    void updateFlashGuard() { emit flashGuardRequested(); }
    void demoTyping() { emit typingDemoRequested(); }
    void prepareTyping() { emit typingPrepareRequested(); }
    void reveal() { emit revealRequested(); }

signals:
    void changed();
    void permissionHelp(const QString& help);
    void notificationSettingsUnavailable();

    void refreshRequested();
    void keyboardAccessRequested();
    void notificationsRequested();
    void notificationSettingsRequested();
    void launchAtLoginChosen(bool on);
    void chimesAtMilestonesChosen(bool on);
    void flashGuardRequested();
    void typingDemoRequested();
    void typingPrepareRequested();
    void revealRequested();  // the chime of something revealed

private:
    MissingPermissions::Facts m_facts;
    std::optional<SleepWindow> m_sleepWindow;
    std::optional<Dimming> m_dimmedTonight;
    qint64 m_todayPresses = 0;
    bool m_chimesAtMilestones = true;
};
