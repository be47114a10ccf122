// Wires held here: between the long-lived services, where an earlier one must hear of a later one
// (the settings to the sounds and the account, the workspace, session and displays to the watchers
// and the screen's care); no view's.
#include "app/AppServices.h"

#include "app/ModelParts.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/AppAliases.h"
#include "platform/DefaultsKey.h"
#include "platform/linux/SoundModule.h"
#include "sound/SoundQueue.h"
#include "talk/UpdateWords.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWindow>

AppServices::AppServices(const platform::Clock& clock, platform::Random& random, platform::Defaults& defaults,
                         platform::Notifications& notifications, platform::Keychain& keychain,
                         platform::UserAccount& account, KeyStore::StartedRead history)
    : clock(clock), notifier(notifications), brightness(backlight), typingOut(platform::native::makeAudioOut()),
      chimesOut(platform::native::makeAudioOut()),
      typingSounds(TypingSounds::Services{.out = *typingOut, .queue = makeSoundThread("TypingSounds"),
                                          .clock = clock, .defaults = defaults, .random = random,
                                          .soundWatch = &soundWatch, .recording = {}}),
      chimes(Chimes::Services{.out = *chimesOut, .queue = makeSoundThread("Chimes"), .clock = clock,
                              .defaults = defaults, .soundWatch = &soundWatch, .inFront = platform::native::appInFront,
                              .later = {}}),
      systemSounds(&chimes), news(clock, defaults, random,
           {.updated = [this](const QString& version, bool turkish, Language language) {
                return UpdateWords::updated(version, turkish, language, words);
            },
            .whatsNew = [this](Language language) { return UpdateWords::whatsNew(language, words); }}),
      memory(clock, defaults), feelings(clock, defaults, memory),
      // The sound watcher hears the sound server; the lid watcher reads the hinge while the session lets it.
      soundWatch(SoundWatch::Services{
          .clock = &clock, .defaults = &defaults, .audio = &audioDevices, .categories = &desktopApps,
          .memory = &memory, .ownSoundRunning = [this] { return chimes.running() || typingSounds.running(); },
          .tracksApps = [&defaults] { return defaults.get(platform::keys::tracksApps); },
          .ownPid = 0, .ownAppId = platform::ownAppId(), .later = {}}),
      lidWatch(LidWatch::Services{.clock = &clock, .defaults = &defaults, .sensors = &hingeSensors,
                                  .session = &session}),
      dimmer({.brightness = brightness, .defaults = &defaults, .random = random, .clock = clock, .memory = &memory}),
      flashGuard({.brightness = brightness, .sampler = &sampler, .clock = clock, .defaults = &defaults}),
      store(KeyStore::defaultFileName(), clock, std::move(history)),
      monitor(input), clickListener(input, typingSounds, defaults),
      deviceWatch(DeviceWatch::Services{.clock = clock, .defaults = &defaults, .power = power, .cameras = cameras,
                                        .sound = &soundWatch}),
      displayWatch(DisplayWatch::Services{.clock = clock, .defaults = &defaults, .displays = displays,
                                          .sound = &soundWatch, .session = &session}),
      powerLog(clock, &defaults, &session), systemUpdates(clock, &defaults),
      nightWatch(NightWatch::Services{.clock = clock, .defaults = &defaults, .log = powerLog, .session = &session}),
      updateWatch(SystemUpdateWatch::Services{.clock = clock, .defaults = &defaults, .updates = systemUpdates,
                                              .session = &session}),
      link({.keychain = keychain, .defaults = defaults, .translations = translations, .words = words, .clock = clock,
            .alarms = alarms}),
      friendsState(link, {.defaults = defaults, .clock = clock, .keychain = keychain, .alarms = alarms}),
      walletServer(link, friendsState),
      inventory(QFileInfo(KeyStore::defaultFileName()).dir().filePath(QStringLiteral("collection.json")), clock,
                {.server = &walletServer, .store = &store, .defaults = &defaults}),
      settings(defaults, account, inventory),
      // The duels settle a paid prize on the wallet and tell the mascot what changed in them.
      duels(link, friendsState, Duels::Life{.wallet = inventory, .news = news, .words = words, .defaults = defaults}),
      finds(link, inventory),
      theme(defaults, colorScheme, compositing),
      visits(Visitor::Stage{
          .talk = {.defaults = defaults, .translations = translations, .words = words, .clock = clock, .random = random,
                   .report = &finds},
          .theme = theme,
          .window = visitorWindow,
          .play = [this](Chime chime, double after, QWindow* over) { chimes.play(chime, after, over); },
          .babble = [this](const QString& text, MascotCharacter by, double after, QWindow* over) {
              chimes.bubble(text, by, after, over);
          },
          .ownMascot = [this] { return settings.mascot(); }}),
      friends(link, friendsState, finds,
              {.defaults = defaults, .keychain = keychain, .clock = clock, .translations = translations, .words = words,
               .session = session, .inventory = inventory, .settings = settings, .appActive = platform::native::appInFront,
               .duels = &duels, .stage = &visits, .workspace = &workspace, .news = &news, .random = &random,
               .apps = &appInfo, .network = &reachability}),
      dealer(words, DeckDealer::Services{.clock = clock, .defaults = defaults, .keychain = keychain,
                                         .link = link, .friends = friendsState, .reachability = reachability,
                                         .file = DeckDealer::defaultFile(), .ownAppId = platform::ownAppId(),
                                         // Off the main thread: the name comes from the desktop file
                                         // itself, never from the interface's cache.
                                         .appKey = AppTalk::keyOf(
                                             appTalk, [dirs = platform::native::DesktopApps::defaultDataDirs(),
                                                       locale = platform::DesktopEntry::messagesLocale()](
                                                          const QString& id) {
                                                 return platform::native::DesktopApps::nameOf(id, dirs, locale);
                                             })})
{
    // The capture thread tells these of each press as it happens.
    monitor.addObserver(typingSounds);
    input.followLayout(keyLayout);
    monitor.addObserver(menuBarPress);
    // Click sounds follow their settings; the settings screen changes them through the defaults.
    // Only a press that sounds needs the capture to hand it over the moment it happens.
    clickListener.sync();
    input.setPrompt(TypingSounds::enabled(defaults));
    QObject::connect(&defaults, &platform::Defaults::changed, &typingSounds, [this, &defaults](const QString& key) {
        if (key == platform::keys::clickSounds.name || key == platform::keys::typingSounds.name
            || key == platform::keys::sounds.name) {
            clickListener.sync();
            input.setPrompt(TypingSounds::enabled(defaults));
        }
    });
    // The deck follows the languages the user picks; friends hear of the user's new name and favourite move.
    QObject::connect(&defaults, &platform::Defaults::changed, &friends.account, [this](const QString& key) {
        if (key == platform::keys::language.name || key == platform::keys::mascotLanguage.name)
            dealer.languageChanged();
        if (key == platform::keys::userName.name)
            friends.account.nameChanged();
        if (key == platform::keys::favoriteMove.name)
            friends.account.profileChanged();
    });

    // The apps' icons include those of Flatpak and Snap apps when the session's data folders
    // leave them out.
    QStringList iconFolders = QIcon::themeSearchPaths();
    for (const QString& data : platform::native::DesktopApps::defaultDataDirs())
        if (const QString icons = data + QStringLiteral("/icons"); !iconFolders.contains(icons))
            iconFolders.append(icons);
    QIcon::setThemeSearchPaths(iconFolders);
}

AppServices::~AppServices()
{
    // Ending the last subscription waits out an event in flight and stops the capture thread.
    clickListener.stop();
    monitor.stop();
}

void AppServices::watchDesktop(ModelParts& parts)
{
    AppModel* m = &parts.model;
    ScreenCare* screen = &parts.screen;
    watch = workspace.watch();
    m->frontAppChanged(workspace.frontApp(), input.secondsSinceInput());
    QObject::connect(&workspace, &platform::Workspace::frontAppChanged, m,
                     [this, m] { m->frontAppChanged(workspace.frontApp(), input.secondsSinceInput()); });
    screen->watchScreens(session);
    // The device log is saved before the computer sleeps; waking reads the power and cameras afresh.
    QObject::connect(&session, &platform::Session::aboutToSleep, &deviceWatch,
                     [this] { deviceWatch.asleep(clock.now()); });
    QObject::connect(&session, &platform::Session::woke, &deviceWatch, [this] { deviceWatch.woke(clock.now()); });
    // A change of the displays may change whether and where the softener can run; quitting gives
    // the backlight back and closes the display log's open period.
    displays.watch();
    QObject::connect(&displays, &platform::Displays::changed, &lidWatch, [this] { lidWatch.screensChanged(); });
    QObject::connect(&displays, &platform::Displays::changed, screen, [screen] { screen->updateFlashGuard(); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, m, [this] { flashGuard.stop(); });
    // A workspace switch, like an app switch, lets the dimmer take its quick step.
    QObject::connect(&workspace, &platform::Workspace::workspaceChanged, screen,
                     [this, screen] { screen->switched(clock.now(), input.secondsSinceInput()); });
    // Coming back to the app re-reads what the desktop allows.
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, m, [m](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m->refreshPermissions();
    });
    // Brightness is followed closely while one of our main windows has the focus.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, screen, [screen](QWindow* window) {
        const bool main = window && (window->type() == Qt::Window || window->type() == Qt::Dialog);
        screen->watchBrightness(main);
    });
}
