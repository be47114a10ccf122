#pragma once
#include "activity/SleepWindow.h"
#include "platform/DefaultsKey.h"
#include "settings/MissingPermissions.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

// What the settings page shows of the app's model, and what it asks the app to do. The composition
// root keeps the state current and answers the requests (app/SettingsPageWires); the page only reads
// the state and the stored settings, follows `changed` and asks, so it decides and writes nothing.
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
    // The interface language changed from the page.
    void languageChosen() { emit languageChanged(); }

    // The page's side.
    // A setting the user chose, to be stored; what a change sets off is decided where it is stored.
    template <typename T>
    void choose(const platform::DefaultsKey<T>& key, const std::type_identity_t<T>& value)
    {
        emit settingChosen(key.name, QVariant::fromValue(value), QVariant::fromValue(key.fallback));
    }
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
    void languageChanged();  // the card's title follows it

    // `fallback` is what the key reads as while it is absent, of the value's type.
    void settingChosen(const QString& key, const QVariant& value, const QVariant& fallback);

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
