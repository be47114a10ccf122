// Wires held here: the tray item and its panel (the panel's own through TrayPanelWires), the
// dashboard window's answers (its wires in DashboardWindowWires), the tray's quit and the dashboard
// opener with its askers (their wires in AppWires), the update check's answers (its wires in
// UpdateCheckWires), the quit on SIGTERM, at logout and on a lost display, and the wallet's news, a
// caught visitor and the screenshot keys to the mascot's mind and talk.
#include "app/VantelApp.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/AppWires.h"
#include "app/Appearance.h"
#include "app/DashboardParts.h"
#include "app/DashboardWindowWires.h"
#include "app/Launch.h"
#include "app/ModelParts.h"
#include "app/SettingsWiring.h"
#include "app/TerminationSignal.h"
#include "app/TrayPanelWires.h"
#include "app/UpdateCheckWires.h"
#include "app/ViewSources.h"
#include "dashboard/DashboardView.h"
#include "dashboard/DashboardWindow.h"
#include "dashboard/ShushMenu.h"
#include "economy/Inventory.h"
#include "friends/ProfileMove.h"
#include "mascot/MascotView.h"
#include "menubar/DashboardOpener.h"
#include "menubar/MenuBarItem.h"
#include "menubar/MenuBarView.h"
#include "mascot/SpinWords.h"
#include "platform/DefaultsKey.h"
#include "platform/Saturating.h"
#include "platform/linux/AutostartLoginItem.h"
#include "platform/linux/DBusNotifications.h"
#include "platform/linux/FeedAppUpdates.h"
#include "platform/linux/FileDefaults.h"
#include "platform/linux/PasswdAccount.h"
#include "platform/linux/SecretKeychain.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/SystemRandom.h"
#include "text/Fmt.h"
#include "text/Words.h"
#include "text/InterfaceText.h"
#include "ui/Settings.h"
#include "watchers/Updates.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSessionManager>
#include <QSystemTrayIcon>
#include <QTimer>

#include <malloc.h>

#include <utility>

namespace {

// How long the quit waits for a change of the shared numbers to reach the server.
constexpr std::chrono::milliseconds shareChoiceWait{2000};

} // namespace

VantelApp::VantelApp(std::unique_ptr<platform::SingleInstance> instance, KeyStore::StartedRead history)
    : m_instance(std::move(instance)), m_history(std::move(history))
{
}

// Everything else is made only once this process is the one that runs: a later launch that hands
// over never reads the day files or the settings of the running instance.
void VantelApp::build()
{
    m_clock = std::make_unique<platform::native::SystemClock>();
    m_random = std::make_unique<platform::native::SystemRandom>();
    m_defaults = std::make_unique<platform::native::FileDefaults>(platform::native::FileDefaults::defaultPath());
    ProfileMove::removeCutShort(*m_defaults);
    m_account = std::make_unique<platform::native::PasswdAccount>();
    m_notifications = std::make_unique<platform::native::DBusNotifications>();
    m_keychain = std::make_unique<platform::native::SecretKeychain>();
    m_loginItem = std::make_unique<platform::native::AutostartLoginItem>(QCoreApplication::applicationFilePath());
    m_services = std::make_unique<AppServices>(*m_clock, *m_random, *m_defaults, *m_notifications, *m_keychain,
                                               *m_account, std::move(m_history));
    AppServices& s = *m_services;
    m_inventory = &s.inventory;
    m_settings = &s.settings;
    m_parts = std::make_unique<ModelParts>(ModelParts::Services{
        .clock = *m_clock, .random = *m_random, .defaults = *m_defaults, .settings = *m_settings,
        .notifications = *m_notifications, .notifier = s.notifier, .loginItem = *m_loginItem,
        .brightness = s.brightness, .inventory = *m_inventory, .typingSounds = s.typingSounds,
        .systemSounds = s.systemSounds, .menuBarPress = s.menuBarPress, .news = s.news, .memory = s.memory,
        .feelings = s.feelings, .words = s.words, .workdayOnly = s.workdayOnly, .soundWatch = s.soundWatch, .lidWatch = s.lidWatch,
        .dimmer = s.dimmer, .flashGuard = s.flashGuard, .store = s.store, .monitor = s.monitor, .input = s.input,
        .appActive = platform::native::appInFront, .deviceWatch = &s.deviceWatch,
        .nightWatch = &s.nightWatch, .updateWatch = &s.updateWatch, .displayWatch = &s.displayWatch,
        .colorScheme = &s.colorScheme, .dealer = &s.dealer, .friends = &s.friends});
    m_model = &m_parts->model;
    // What the mascot wears reaches friends a moment after it changes.
    connect(m_inventory, &Inventory::lookChanged, &s.friends.account, &FriendsAccount::profileChanged);
    s.watchDesktop(*m_parts);
    // Written to disk before the computer sleeps, not on the next turn of the loop.
    connect(&s.session, &platform::Session::aboutToSleep, this, [this] { m_defaults->sync(); });
    m_opener = std::make_unique<DashboardOpener>();
    m_feed = std::make_unique<platform::native::FeedAppUpdates>();
    m_updates = std::make_unique<Updates>(
        Updates::Services{.clock = *m_clock, .defaults = *m_defaults, .feed = *m_feed});
    UpdateCheckWires::wire(*m_updates, {
        // The window the check was asked from (the dashboard, or the tray's panel) comes forward, so
        // that the note that may follow shows over it.
        .comeForward = [this] {
            QWidget* window = QApplication::activeWindow();
            if (!window && m_dashboard && m_dashboard->isVisible())
                window = m_dashboard;
            if (window) {
                window->raise();
                window->activateWindow();
            }
        },
        .openPage = [](const QUrl& page) { QDesktopServices::openUrl(page); },
        .tell = [this](Updates::Note note) {
            const InterfaceText texts(*m_defaults, m_services->translations, m_services->words);
            QMessageBox box;
            box.setTextFormat(Qt::PlainText);
            if (note == Updates::Note::failed) {
                box.setIcon(QMessageBox::Warning);
                box.setText(texts.rendered("Vantel couldn't reach its release feed"));
            } else {
                box.setText(texts.rendered("Vantel is up to date"));
                if (note == Updates::Note::upToDateAgain)
                    box.setInformativeText(texts.rendered("Checked a moment ago: there's nothing newer yet."));
            }
            box.exec();
        },
    });
    m_dashboardParts = std::make_unique<DashboardParts>(s, *m_parts, *m_clock, *m_random, *m_defaults, *m_settings,
                                                        *m_inventory, *m_updates);
    // The mascot remarks on a caught visitor.
    connect(&s.friends.finds, &FriendFinds::caughtPaid, this,
            [&social = m_dashboardParts->social](const QString& nickname) { social.caught(nickname); });
    wireWallet();
    m_settingsWiring = std::make_unique<SettingsWiring>(s, *m_parts, *m_dashboardParts, m_updates.get());
    connect(&s.monitor, &KeyMonitor::screenshotKeys, this, [this] {
        if (m_dashboard && m_dashboard->view())
            m_dashboard->view()->screenshotTaken();
    });
}

// The wallet reaches the server through the friends client and tells the mascot what it won,
// found and can afford.
void VantelApp::wireWallet()
{
    AppServices& s = *m_services;
    Inventory& wallet = *m_inventory;
    const platform::Clock& clock = *m_clock;
    platform::Defaults& defaults = *m_defaults;
    connect(&wallet, &Inventory::spinNews, this, [&s, &defaults](qint64 spins) {
        const bool turkish = Language::mascot(defaults) == Language::turkish;
        s.news.tell(QStringLiteral("spin"), 1800, SpinWords::canSpin(saturating::clampInt(spins), turkish, s.words, defaults));
    });
    connect(&wallet, &Inventory::hotNews, this,
            [&s, &defaults] { s.news.tell(QStringLiteral("hot"), 1200, SpinWords::hot(s.words, defaults)); });
    connect(&wallet, &Inventory::collected, this,
            [&s, &clock](const QString& id) { s.memory.note(MascotMemory::Event::found(id), clock.now()); });
    connect(&wallet, &Inventory::gambled, this,
            [&s, &clock](qint64 net) { s.memory.note(MascotMemory::Event::gambled(net), clock.now()); });
    connect(&wallet, &Inventory::treated, this, [&s, &clock](double size) { s.feelings.treated(size, clock.now()); });
    Reaction& reaction = m_dashboardParts->reaction;
    connect(&wallet, &Inventory::won, this, [&reaction](const Collectible& prize) { reaction.found(prize); });
    connect(&wallet, &Inventory::wore, this,
            [&reaction](std::optional<Costume> costume, Costume::Slot slot) { reaction.wore(costume, slot); });
    connect(&wallet, &Inventory::threw, this, [&reaction](int won, int dartsLeft, bool freeWon, bool free) {
        reaction.threw(won, dartsLeft, freeWon, free);
    });
    // The friends talk tells of days the server flagged.
    connect(&wallet, &Inventory::flagged, this,
            [&social = m_dashboardParts->social](qint64 count) { social.noteFlagged(count); });
}

VantelApp::~VantelApp()
{
    delete m_dashboard;
}

int VantelApp::run()
{
    if (handOffIfRunning())
        return 0;
    // Watched before anything is read: a SIGTERM during a slow start waits in its pipe for the
    // event loop and ends the run cleanly instead of killing it halfway.
    m_termination = std::make_unique<TerminationSignal>();
    connect(m_termination.get(), &TerminationSignal::received, this, &VantelApp::quitForReal);
    build();
    m_launchedAtLogin = Launch::atLogin(QCoreApplication::arguments(), Launch::systemUptime());
    // The interface fonts are registered family by family as they are first asked for.
    Appearance::apply(m_settings->appearance());
    connect(m_defaults.get(), &platform::Defaults::changed, this, [this](const QString& key) {
        if (key == platform::keys::appearance.name)
            Appearance::apply(m_settings->appearance());
    });
    finishLaunching();
    return QApplication::exec();
}

bool VantelApp::handOffIfRunning()
{
    return !m_instance->claim();  // not claimed: handed over to the instance that runs
}

void VantelApp::finishLaunching()
{
    QApplication::setQuitOnLastWindowClosed(false);

    AppServices& s = *m_services;
    m_menuBarItem = std::make_unique<MenuBarItem>(MenuBarItem::Services{
        .store = s.store, .held = ViewSources::held(*m_parts), .defaults = *m_defaults, .clock = *m_clock,
        .scheme = s.colorScheme, .motion = m_dashboardParts->motion, .press = s.menuBarPress,
        .opener = *m_opener, .translations = s.translations, .words = s.words,
        .makePanel = [this] { return makePanel(); }, .trayLook = &s.trayLook});
    AppWires::wire({.tray = *m_menuBarItem, .opener = *m_opener, .notifications = *m_notifications,
                    .instance = *m_instance},
                   {.openDashboard = [this] { openDashboard(); }, .quit = [this] { quitForReal(); }});

    QTimer::singleShot(0, this, &VantelApp::deferredStart);

    // Logging out, restarting or shutting down quits for real; save while the session still waits.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { quitForReal(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &VantelApp::willTerminate);
}

void VantelApp::deferredStart()
{
    m_model->start();
    // Reading years of history leaves freed room behind in the heap; the app runs all day, so the
    // room goes back to the system at once instead of counting against it.
    malloc_trim(0);
    m_updates->start();
    if (!(m_launchedAtLogin && m_parts->permissions.hasPermission()))
        m_opener->request();
}

MenuBarView* VantelApp::makePanel()
{
    AppServices& s = *m_services;
    DashboardParts& parts = *m_dashboardParts;
    // The panel's texts live as long as the app; the view keeps a reference.
    if (!m_panelTexts)
        m_panelTexts = std::make_unique<InterfaceText>(*m_defaults, s.translations, s.words);
    auto* model = new MenuBarViewModel(
        {.store = s.store, .defaults = *m_defaults, .settings = *m_settings, .clock = *m_clock,
         .updates = m_updates.get(), .app = TrayPanelWires::reads(*m_parts),
         .later = [](std::chrono::milliseconds delay, std::function<void()> work) {
             QTimer::singleShot(delay, qApp, std::move(work));
         },
         .compact = [this](qint64 n) {
             return Fmt(*m_defaults, m_services->translations, m_services->words).compact(n);
         }});
    TrayPanelWires::wire(*model, *m_parts, *m_clock,
                         {.opener = *m_opener, .updates = *m_updates,
                          .copyCard = [this](const std::optional<MascotState>& mascot) {
                              return m_dashboardParts->services().copyCard(mascot);
                          },
                          .quit = [this] { m_menuBarItem->quit(); }});
    auto* view = new MenuBarView(
        parts.theme,
        MenuBarView::Services{
            .model = model,
            .texts = *m_panelTexts,
            .sound = Chimes::pressPlayer(&s.chimes),
            .makeMascot = [this](QWidget* parent) -> QWidget* { return m_dashboardParts->makeMascot(parent, 46, false); },
            .statusLine = [this](const QString& name) {
                return m_parts->mascot.at(m_clock->now(), m_parts->history.streak())
                    .line(name, *m_defaults, m_services->translations, m_services->words);
            },
            .openSilenceMenu = [this](QWidget* anchor, const QString& name) {
                auto* silence = ViewSources::silenceMenu(*m_parts, *m_defaults, *m_clock,
                                                         Chimes::pressPlayer(&m_services->chimes), name, nullptr);
                auto* menu = new ShushMenu(silence, *m_panelTexts, anchor, &m_dashboardParts->theme);
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
            },
            .onChange = ViewSources::panelChanges(*m_parts),
            .markSettingsRow = [this](QWidget* row) { m_settingsWiring->markRow(row); }});
    return view;
}

void VantelApp::openDashboard()
{
    if (!m_dashboard) {
        DashboardServices services = m_dashboardParts->services();
        services.updates = m_updates.get();
        services.settingsCard = m_settingsWiring->card();
        // Without a tray the window is the one way back to the app: closing it only minimises it,
        // unless the app is quitting for real.
        services.keptOpen = [this] { return !m_quitting && !QSystemTrayIcon::isSystemTrayAvailable(); };
        m_dashboard = new DashboardWindow(services);
        m_dashboard->setAttribute(Qt::WA_DeleteOnClose, false);
        DashboardWindowWires::wire(*m_dashboard, *m_model,
                                   {.opener = *m_opener, .closeWindows = [this] { closeMainWindows(); }});
    }
    m_dashboard->show();
    m_dashboard->setWindowState((m_dashboard->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_dashboard->raise();
    m_dashboard->activateWindow();
}

void VantelApp::closeMainWindows()
{
    // The ordinary quit only closes the windows; the app stays in the tray.
    if (m_dashboard)
        m_dashboard->close();
}

void VantelApp::quitForReal()
{
    if (m_quitting)
        return;
    m_quitting = true;
    m_instance->release();  // a launch from now on waits for us to end instead of handing over
    // A change of what friends see that still waits goes out while the loop can carry it, and the
    // program ends once it is answered, or after a short wait at most.
    if (!m_services || !m_services->friends.shared.choicePending())
        return QCoreApplication::quit();
    auto ended = std::make_shared<bool>(false);
    const auto quit = [ended] {
        if (!std::exchange(*ended, true))
            QCoreApplication::quit();
    };
    QTimer::singleShot(shareChoiceWait, this, quit);
    m_services->friends.shared.flushShareChoice(quit);
}

void VantelApp::displayLost()
{
    m_quitting = true;
    if (m_model)  // built: there is something to save
        willTerminate();
}

void VantelApp::willTerminate()
{
    if (m_terminated)
        return;
    m_terminated = true;
    m_instance->release();
    m_parts->heartbeat.holdLastPresses(m_clock->now());
    m_model->commit(m_clock->now());
    m_parts->heartbeat.saveAll(m_clock->now());
    m_services->deviceWatch.quitting(m_clock->now());
    m_services->displayWatch.terminating(m_clock->now());
    m_defaults->sync();
}
