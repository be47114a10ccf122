#include "app/ModelParts.h"

#include "activity/KeyMonitor.h"
#include "activity/KeyStore.h"

#include "app/Brightness.h"
#include "mascot/MascotFeelings.h"
#include "mascot/MascotMemory.h"
#include "mascot/MascotNews.h"
#include "menubar/MenuBarPress.h"
#include "platform/linux/DBusSession.h"
#include "platform/linux/LinuxInputTap.h"
#include "platform/linux/QtAudioOut.h"
#include "platform/linux/SysfsBacklight.h"
#include "platform/linux/X11Workspace.h"
#include "sound/Chimes.h"
#include "sound/ClickListener.h"
#include "sound/Notifier.h"
#include "sound/SystemSounds.h"
#include "sound/TypingSounds.h"
#include "text/Lines.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "watchers/FlashGuard.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {
// In front: the app is active, or one of its windows (the tray panel too) has the focus.
bool appInFront()
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive || QGuiApplication::focusWindow() != nullptr;
}
} // namespace

struct ModelParts::Parts {
    Parts(const platform::Clock& clock, platform::Random& random, platform::Defaults& defaults,
          platform::Notifier& desktop)
        : notifier(desktop), brightness(backlight),
          typingSounds(TypingSounds::Services{.out = typingOut, .queue = makeSoundThread("TypingSounds"),
                                              .clock = clock, .defaults = defaults, .random = random,
                                              .soundWatch = &soundWatch, .recording = {}}),
          chimes(Chimes::Services{.out = chimesOut, .queue = makeSoundThread("Chimes"), .clock = clock,
                                  .defaults = defaults, .soundWatch = &soundWatch, .inFront = appInFront,
                                  .later = {}}),
          systemSounds(&chimes), news(clock, defaults, random),
          store(KeyStore::defaultFileName(), clock), monitor(input, &typingSounds, &menuBarPress),
          clickListener(input, typingSounds, defaults) {}

    platform::native::SysfsBacklight backlight;
    Notifier notifier;
    ScreenBrightness brightness;
    platform::native::QtAudioOut typingOut;
    platform::native::QtAudioOut chimesOut;
    TypingSounds typingSounds;
    Chimes chimes;
    SystemSounds systemSounds;
    MenuBarPress menuBarPress;
    MascotNews news;
    MascotMemory memory;
    MascotFeelings feelings;
    SoundWatch soundWatch;
    LidWatch lidWatch;
    ScreenDimmer dimmer;
    FlashGuard flashGuard;
    platform::native::LinuxInputTap input;
    KeyStore store;
    KeyMonitor monitor;
    ClickListener clickListener;
    platform::native::X11Workspace workspace;
    platform::Workspace::Watch watch;
    platform::native::DBusSession session;
    Translations translations;
    Words words;
    Lines::WorkdayOnly workdayOnly;  // none until the talk tables give theirs
};

ModelParts::ModelParts(const platform::Clock& clock, platform::Random& random, platform::Defaults& defaults,
                       const Settings& settings, platform::Notifier& desktop, platform::LoginItem& loginItem,
                       Inventory& inventory)
    : m_parts(std::make_unique<Parts>(clock, random, defaults, desktop))
{
    Parts& p = *m_parts;
    m_services.reset(new AppModel::Services{.clock = clock, .random = random, .defaults = defaults,
                                            .settings = settings, .desktopNotifications = desktop,
                                            .notifier = p.notifier, .loginItem = loginItem,
                                            .brightness = p.brightness, .inventory = inventory,
                                            .typingSounds = p.typingSounds, .chimes = p.chimes,
                                            .systemSounds = p.systemSounds, .menuBarPress = p.menuBarPress,
                                            .news = p.news, .memory = p.memory, .feelings = p.feelings,
                                            .words = p.words, .workdayOnly = p.workdayOnly,
                                            .soundWatch = p.soundWatch, .lidWatch = p.lidWatch,
                                            .dimmer = p.dimmer, .flashGuard = p.flashGuard,
                                            .store = p.store, .monitor = p.monitor, .input = p.input,
                                            .appActive = appInFront});
    // Click sounds follow their two settings; the settings screen changes them through the defaults.
    p.clickListener.sync();
    QObject::connect(&defaults, &platform::Defaults::changed, &p.typingSounds, [&p](const QString& key) {
        if (key == QLatin1String("clickSounds") || key == QLatin1String("typingSounds") || key == QLatin1String("sounds"))
            p.clickListener.sync();
    });
}

ModelParts::~ModelParts() = default;

std::unique_ptr<AppModel> ModelParts::makeModel()
{
    auto model = std::make_unique<AppModel>(*m_services);
    AppModel* m = model.get();
    Parts& p = *m_parts;
    p.watch = p.workspace.watch();
    m->frontAppChanged(p.workspace.frontApp(), p.input.secondsSinceInput());
    QObject::connect(&p.workspace, &platform::Workspace::frontAppChanged, m,
                     [m, &p] { m->frontAppChanged(p.workspace.frontApp(), p.input.secondsSinceInput()); });
    m->watchScreens(p.session);
    // A display plugged in or out may change whether the softener can run; quitting gives the backlight back.
    QObject::connect(qApp, &QGuiApplication::screenAdded, m, [m] { m->updateFlashGuard(); });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, m, [m] { m->updateFlashGuard(); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, m, [&p] { p.flashGuard.stop(); });
    // Coming back to the app re-reads what the desktop allows.
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, m, [m](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m->refreshPermissions();
    });
    // Brightness is followed closely while one of our main windows has the focus.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, m, [m](QWindow* window) {
        const bool main = window && (window->type() == Qt::Window || window->type() == Qt::Dialog);
        m->watchBrightness(main);
    });
    return model;
}
