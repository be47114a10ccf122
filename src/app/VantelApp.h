#pragma once
#include "activity/KeyStore.h"

#include <QObject>
#include <QPointer>

#include <memory>

class AppModel;
struct AppServices;
class DashboardOpener;
struct DashboardParts;
class DashboardWindow;
class Inventory;
class MenuBarItem;
class ModelParts;
class Settings;
class SettingsWiring;
class TerminationSignal;
class Updates;
class MenuBarView;
class InterfaceText;
namespace platform {
class Clock;
class Keychain;
class LoginItem;
class Notifications;
class Random;
class SingleInstance;
class UserAccount;
namespace native {
class FeedAppUpdates;
class FileDefaults;
}
}

// The application: builds the real platform services and the models, keeps the program to one
// running instance, lives in the tray, and decides which quit requests really end the process.
class VantelApp final : public QObject {
    Q_OBJECT
public:
    // `instance` keeps the program to one running instance; `history` is the read of the day
    // files that main() started once it held the instance's lock, if it did.
    VantelApp(std::unique_ptr<platform::SingleInstance> instance, KeyStore::StartedRead history);
    ~VantelApp() override;

    // Runs the application; returns the exit status. A later launch hands over and returns 0 at once.
    int run();

    void openDashboard();
    void quitForReal();  // the tray's Quit, SIGTERM, logout: commit, save, end
    // The display went away under the program, which cannot run its loop any more: it saves what a
    // quit saves, at once. Whoever called takes the app down.
    void displayLost();

private:
    bool handOffIfRunning();
    void build();
    void wireWallet();
    void finishLaunching();
    void deferredStart();
    void closeMainWindows();
    void willTerminate();
    MenuBarView* makePanel();

    std::unique_ptr<platform::Clock> m_clock;
    std::unique_ptr<platform::Random> m_random;
    std::unique_ptr<platform::native::FileDefaults> m_defaults;
    std::unique_ptr<platform::UserAccount> m_account;
    std::unique_ptr<platform::Notifications> m_notifications;
    std::unique_ptr<platform::Keychain> m_keychain;
    std::unique_ptr<platform::LoginItem> m_loginItem;
    std::unique_ptr<platform::SingleInstance> m_instance;
    KeyStore::StartedRead m_history;
    Inventory* m_inventory = nullptr;  // the services' own
    Settings* m_settings = nullptr;
    // The parts, the dashboard's parts and the tray hold references into the services and are
    // declared after them, so that they go first; the services stop the capture before the rest.
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<ModelParts> m_parts;
    AppModel* m_model = nullptr;
    std::unique_ptr<DashboardOpener> m_opener;
    std::unique_ptr<platform::native::FeedAppUpdates> m_feed;
    std::unique_ptr<Updates> m_updates;
    std::unique_ptr<MenuBarItem> m_menuBarItem;
    std::unique_ptr<InterfaceText> m_panelTexts;
    std::unique_ptr<TerminationSignal> m_termination;
    QPointer<DashboardWindow> m_dashboard;
    std::unique_ptr<DashboardParts> m_dashboardParts;
    std::unique_ptr<SettingsWiring> m_settingsWiring;  // made with the update check it shows
    bool m_launchedAtLogin = false;
    bool m_quitting = false;
    bool m_terminated = false;
};
