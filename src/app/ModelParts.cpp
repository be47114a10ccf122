#include "app/ModelParts.h"

#include "app/Brightness.h"
#include "mascot/MascotFeelings.h"
#include "mascot/MascotMemory.h"
#include "mascot/MascotNews.h"
#include "menubar/MenuBarPress.h"
#include "platform/linux/SysfsBacklight.h"
#include "sound/Chimes.h"
#include "sound/Notifier.h"
#include "sound/SystemSounds.h"
#include "sound/TypingSounds.h"
#include "text/Words.h"
#include "watchers/FlashGuard.h"

struct ModelParts::Parts {
    Parts(const platform::Clock& clock, platform::Random& random, platform::Defaults& defaults,
          platform::Notifier& desktop)
        : notifier(desktop), brightness(backlight), news(clock, defaults, random) {}

    platform::native::SysfsBacklight backlight;
    Notifier notifier;
    ScreenBrightness brightness;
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
                                            .words = Words::shared(),
                                            .soundWatch = p.soundWatch, .lidWatch = p.lidWatch,
                                            .dimmer = p.dimmer, .flashGuard = p.flashGuard, .idleSeconds = {}});
}

ModelParts::~ModelParts() = default;

std::unique_ptr<AppModel> ModelParts::makeModel()
{
    return std::make_unique<AppModel>(*m_services);
}
