#include "app/DashboardParts.h"

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "platform/linux/LinuxSystemUpdates.h"
#include "dashboard/DashboardHeader.h"
#include "menubar/ModalPresenter.h"
#include "ui/PressSound.h"

DashboardParts::DashboardParts(AppServices& services, AppModel& model_, platform::Clock& clock_,
                               platform::Random& random_, platform::Defaults& defaults_, const Settings& settings_,
                               Inventory& inventory_)
    : app(services), model(model_), clock(clock_), random(random_), defaults(defaults_), settings(settings_),
      inventory(inventory_), theme(defaults_, scheme), reaction(clock_), talk(services.memory),
      mac(MacTalk::Services{.news = model_.macNews(), .clock = clock_, .random = random_, .defaults = defaults_,
                            .settings = settings_, .words = services.words, .translations = services.translations,
                            .memory = services.memory, .displays = &services.displayWatch,
                            .nights = &services.nightWatch, .updates = &services.updateWatch,
                            .sound = &services.soundWatch, .workspace = &services.workspace,
                            .categories = &services.apps, .system = &services.systemFacts,
                            .osId = platform::native::LinuxSystemUpdates::osId()}),
      game(clock_)
{
}

DashboardServices DashboardParts::services()
{
    return DashboardServices{
        .model = model,
        .theme = theme,
        .defaults = defaults,
        .clock = clock,
        .translations = app.translations,
        .words = app.words,
        .settings = settings,
        .sound = PressSound::through(&app.chimes),
        .makeHeader =
            [this](QObject* parent) {
                return new DashboardHeader(
                    DashboardHeader::Services{model, clock, random, defaults, settings, inventory, app.news,
                                              app.memory, app.feelings, app.words, app.translations,
                                              app.workdayOnly, app.chimes, acts, alarms, app.soundWatch, reaction,
                                              talk, weekdays, mac, game, &app.friends, &app.deviceWatch},
                    parent);
            },
        .game = &game,
        .friends = &app.friends,
    };
}
