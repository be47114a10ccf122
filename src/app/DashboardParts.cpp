// Wires held here: the dashboard window's services (its views' sources through ViewSources, the
// header's talk through HeaderWiring), the friends and economy screens' borrowed views and stages,
// and each live mascot view's following of its window and the wallet.
#include "app/DashboardParts.h"

#include "app/AppServices.h"
#include "app/HeaderWiring.h"
#include "app/Launch.h"
#include "app/ModelParts.h"
#include "app/ViewSources.h"
#include "dashboard/DashboardHeader.h"
#include "dashboard/ShareCard.h"
#include "economy-screen/MarketViews.h"
#include "economy-screen/VantelScreen.h"
#include "economy-screen/WheelViews.h"
#include "economy/Inventory.h"
#include "friends-screen/FriendsTab.h"
#include "friends/HelloRecord.h"
#include "friends/SocialCircle.h"
#include "games/TossGame.h"
#include "games/Visitor.h"
#include "mascot/LampStage.h"
#include "mascot/MascotLayerView.h"
#include "mascot/MascotOnStage.h"
#include "mascot/MascotView.h"
#include "platform/AppAliases.h"
#include "platform/DefaultsKey.h"
#include "platform/linux/FileDefaults.h"
#include "platform/linux/LinuxSystemUpdates.h"
#include "platform/linux/QtWindowState.h"
#include "talk/AppTalk.h"
#include "talk/Calendar.h"
#include "talk/ComputerNews.h"
#include "talk/Today.h"
#include "ui/ModalPresenter.h"
#include "ui/PressSound.h"
#include "ui/Settings.h"
#include "watchers/Updates.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QTimer>
#include <QGuiApplication>
#include <QPointer>

namespace {

// Runs the work on the main thread after a delay.
void onMainLater(std::chrono::milliseconds delay, std::function<void()> work)
{
    QTimer::singleShot(delay, qApp, std::move(work));
}

} // namespace

DashboardParts::DashboardParts(AppServices& services, ModelParts& parts_, platform::Clock& clock_,
                               platform::Random& random_, platform::Defaults& defaults_, const Settings& settings_,
                               Inventory& inventory_, const Updates& updates)
    : app(services), parts(parts_), clock(clock_), random(random_), defaults(defaults_),
      settings(settings_), inventory(inventory_), theme(services.theme), visits(services.visits),
      reaction(Reaction::Services{.clock = clock_, .random = random_, .defaults = defaults_, .words = services.words,
                                  .translations = services.translations, .memory = services.memory,
                                  .sound = services.soundWatch, .lid = services.lidWatch, .categories = services.desktopApps,
                                  .workdayOnly = services.workdayOnly, .friendsWaiting = [&friends = services.friendsState] { return friends.anyWaiting(); },
                                  .userName = [&settings_] { return settings_.userName(); },
                                  .senses = &senses}),
      // What the mascot senses of the computer, and its answer to device events.
      senses(SenseTalk::Services{
          .clock = clock_, .random = random_, .defaults = defaults_, .words = services.words,
          .memory = services.memory, .workdayOnly = services.workdayOnly, .device = &services.deviceWatch,
          .sound = &services.soundWatch, .workspace = &services.workspace, .categories = &services.desktopApps,
          .appInfo = &services.appInfo,
          .model = [&parts_] {
              return std::optional(SenseTalk::Model{.fatigue = parts_.session.fatigue(),
                                                    .brightness = parts_.screen.brightness(),
                                                    .sessionStart = parts_.session.sessionStart(),
                                                    .resting = parts_.session.isResting(),
                                                    .sleepWindow = parts_.rhythm.sleepWindow()});
          },
          .tracksApps = [&settings_] { return settings_.tracksApps(); },
          .character = [&settings_] { return settings_.mascot(); }}),
      keyLayout(services.keyLayout), keyNames(keyLayout, defaults_, services.translations, services.words),
      fmt(defaults_, services.translations, services.words),
      tips(AppTips::Services{.words = services.words, .fmt = fmt, .defaults = defaults_, .random = random_,
                             .keyNames = keyNames, .apps = *services.appTalk,
                             .said = [&services] { return services.memory.said(); },
                             .frontApp = [&services] { return services.workspace.frontApp(); },
                             .ownAppId = platform::ownAppId(), .appName = appName()}),
      neighbours(TalkNeighbours::Services{
          .senses = Talk::Senses{keyNames, services.desktopApps, services.displays, platform::ownAppId()},
          .sound = services.soundWatch,
          .categories = services.desktopApps,
          .settings = settings_,
          .memory = services.memory,
          .random = random_,
          .voice = [this] { return Talk::Voice{Language::mascot(defaults), app.words, fmt}; },
          .facts = [this] {
              return Talk::Facts::gather(parts.history, clock.local(clock.now()), factsSources());
          },
          .brightness = [&services] { return services.brightness.current(); },
          .frontApp = [&services] { return services.workspace.frontApp(); },
          .region = Talk::Calendar::localRegion(),
          .apps = [this](const KeyHistory& history) {
              return app.appTalk->line(history, AppTalk::Talking{.tips = tips, .words = app.words,
                                                               .defaults = defaults, .clock = clock,
                                                               .random = random, .workdayOnly = app.workdayOnly,
                                                               .said = [this] { return app.memory.said(); },
                                                               .ownAppId = platform::ownAppId(),
                                                               .appName = appName()});
          },
          .localDays = [this](const QDateTime& now) { return LocalTalk::occasions(now, localTalk()); },
          .everyday = [this](const QDateTime& now) { return LocalTalk::everyday(now, localTalk()); },
          .offlineSince = [&services] { return services.dealer.offlineSince(); },
          .toldOffline = [&services] { return services.dealer.toldOffline(); },
          .setToldOffline = [&services] { services.dealer.setToldOffline(true); }}),
      social(SocialTalk::Services{.clock = clock_, .random = random_, .defaults = defaults_, .words = services.words,
                                  .memory = services.memory, .settings = settings_, .inventory = inventory_,
                                  .appName = appName(), .ownAppId = platform::ownAppId(),
                                  .circle = [&friends = services.friendsState, &defaults = defaults_, &clock = clock_] {
                                      return socialCircle(friends, defaults, clock.now());
                                  },
                                  .versions = [&updates] { return SocialTalk::Versions{updates.current(), updates.available()}; },
                                  .translations = &services.translations}),
      talk(ChatLine::Services{.random = random_, .clock = clock_, .defaults = defaults_, .words = services.words,
                              .fmt = fmt, .memory = services.memory, .workdayOnly = services.workdayOnly,
                              .settings = settings_, .inventory = inventory_, .neighbours = neighbours,
                              .social = social,
                              .body = [&rhythm = parts_.rhythm] {
                                  return std::optional(Talk::Body{rhythm.fingers(), rhythm.sleepWindow(),
                                                                  rhythm.lastSleep()});
                              }},
           &senses),
      weekdays(services.words, defaults_),
      notices(parts_.voice),
      // The news lines are bound to the system facts built further down; they ask them only later.
      mac(ComputerTalk::Services{.news = parts_.computerNews, .clock = clock_, .random = random_,
                            .defaults = defaults_, .settings = settings_, .words = services.words,
                            .translations = services.translations,
                            .memory = services.memory, .displays = &services.displayWatch,
                            .nights = &services.nightWatch, .updates = &services.updateWatch,
                            .sound = &services.soundWatch, .workspace = &services.workspace,
                            .categories = &services.desktopApps, .system = &system,
                            .osId = platform::native::LinuxSystemUpdates::osId(),
                            .sleepWindow = [&parts_] { return parts_.rhythm.sleepWindow(); },
                            .pastBedtime = [&parts_](const QDateTime& at) { return parts_.rhythm.pastBedtime(at); },
                            .fatigue = [&parts_] { return parts_.session.fatigue(); },
                            .onCall = [&parts_] { return parts_.watchers.onCall(); }}),
      game({.clock = clock_, .alarms = alarms, .random = random_, .defaults = defaults_, .words = services.words,
            .circle = &services.friendsState, .finds = &services.friends.finds, .news = &services.news,
            .play = [&chimes = services.chimes](Chime chime) { chimes.play(chime); }}),
      duelGames({.inventory = inventory_,
                 .duels = &services.duels,
                 .clock = clock_,
                 .random = random_,
                 .later = onMainLater,
                 .effects = {.warm = [&chimes = services.chimes] { chimes.warm(); },
                             .play = [&chimes = services.chimes](Chime chime, double after) { chimes.play(chime, after); }},
                 .say = [texts = InterfaceText(defaults_, services.translations, services.words)](const Phrase& phrase) {
                     return texts.rendered(phrase);
                 }}),
      // The count of open apps from the window manager's client list.
      system(QStringLiteral("/proc/stat"), [&services] { return services.workspace.openApps().count; }),
      lastSeen(defaults_, services.translations, services.words, clock_),
      friendPrefix(Launch::friendPrefix(QCoreApplication::arguments()))
{
}

AppTalk::NameOf DashboardParts::appName() const
{
    return [&info = app.appInfo](const QString& id) { return info.lookup(id).name; };
}

LocalTalk::Services DashboardParts::localTalk()
{
    return LocalTalk::Services{.words = app.words, .clock = clock, .defaults = defaults,
                               .workdayOnly = app.workdayOnly, .lunar = lunar,
                               .region = [] { return LocalTalk::region(); }};
}

Talk::Facts::Sources DashboardParts::factsSources() const
{
    return Talk::Facts::Sources{.language = Language::mascot(defaults),
                                .zoneId = QString::fromUtf8(clock.timeZone().id()),
                                .ownAppId = platform::ownAppId(),
                                .appName = [&info = app.appInfo](const QString& id) {
                                    return std::optional(info.lookup(id).name);
                                },
                                .power = &app.power,
                                .system = &system,
                                .lid = &app.lidWatch,
                                .darkMode = theme.shade() == Shade::dark,
                                .senses = [this] { return senses.gather(parts.history, clock.now()); },
                                .mac = [this] { return mac.gather(parts.history, clock.now()); },
                                .computerNoticed = [this](const ComputerTalk::Facts& facts, const ComputerTalk::Moment& moment,
                                                     const QDateTime& now) { return mac.noticed(facts, moment, now); }};
}

DashboardServices DashboardParts::services()
{
    return DashboardServices{
        .store = app.store,
        .history = parts.history,
        .theme = theme,
        .defaults = defaults,
        .clock = clock,
        .translations = app.translations,
        .words = app.words,
        .settings = settings,
        .apps = app.appInfo,
        .sound = Chimes::pressPlayer(&app.chimes),
        .makeHeader =
            [this](QObject* parent) {
                HeaderTalk::Services talking{
                    .clock = clock, .random = random, .defaults = defaults, .words = app.words,
                    .workdayOnly = app.workdayOnly, .memory = app.memory, .feelings = app.feelings,
                    .news = app.news, .inventory = inventory, .store = app.store, .history = parts.history, .sound = app.soundWatch,
                    .reaction = reaction, .talk = talk, .weekdays = weekdays, .weekdaySaid = weekdaySaid,
                    .computer = mac, .notices = notices, .model = told,
                    .character = [this] { return settings.mascot(); },
                    .factsSources = [this] { return factsSources(); },
                    .deviceNewsAt = [this]() -> std::optional<QDateTime> {
                        const auto& news = app.deviceWatch.news();
                        return news ? std::optional(news->at) : std::nullopt;
                    }};
                return new DashboardHeader(
                    DashboardHeader::Services{.clock = clock, .random = random, .alarms = alarms,
                                              .chimes = app.chimes, .acts = acts, .game = game,
                                              .friends = &app.friendsState, .talk = talking,
                                              .changes = HeaderWiring::changes(parts, app.store, app.news, defaults)},
                    parent);
            },
        .game = &game,
        .friends = &app.friendsState,
        .duels = &app.duels,
        .makeFriendsTab = [this](QWidget* parent, ModalPresenter* modals) { return makeFriendsTab(parent, modals); },
        .makeMascot = [this](QWidget* parent) { return makeMascot(parent); },
        .copyCard =
            [this](const std::optional<MascotState>& mascot) {
                auto* clipboard = QGuiApplication::clipboard();
                return clipboard
                       && ShareCard::copy({parts.history, settings, defaults, app.translations, app.words, keyNames,
                                           app.appInfo, inventory, random, &acts, platform::ownAppId()},
                                          mascot, *clipboard);
            },
        .keyNames = &keyNames,
        .keyLayout = &keyLayout,
        .permission = keyAccess.get(),
        .tiredness = ViewSources::tiredness(parts),
        .silenceMenu = [this](const QString& name, QObject* parent) {
            return ViewSources::silenceMenu(parts, defaults, clock, Chimes::pressPlayer(&app.chimes), name, parent);
        },
        .settingsRequest = ViewSources::settingsRequest(parts),
        .header = HeaderWiring::row(parts),
        .inventory = &inventory,
        .yourMascot = DashboardServices::YourMascot{VantelScreen::title(), [this] { return new VantelScreen(card()); }},
    };
}

CardServices DashboardParts::card()
{
    Chimes& chimes = app.chimes;
    WheelStageModel::Effects effects{
        .warm = [&chimes] { chimes.warm(); },
        .clapper = [&chimes](const std::vector<chime::Hit>& hits) { chimes.clapper(hits); },
        .stopClapper = [&chimes] { chimes.stopClapper(); },
        .play = [&chimes](Chime chime, double after) { chimes.play(chime, after); },
        .act = [this](MascotAct act, std::optional<Rarity> glow) {
            Mascot::play(act, acts, glow ? std::optional(theme.color(rarityColour(*glow))) : std::nullopt, false);
        }};
    return CardServices{
        .theme = theme,
        .texts = InterfaceText(defaults, app.translations, app.words),
        .inventory = inventory,
        .defaults = defaults,
        .clock = clock,
        .random = random,
        .sound = Chimes::pressPlayer(&app.chimes),
        .later = onMainLater,
        .effects = std::move(effects),
        .store = &app.store,
        .game = &game,
        .memory = &app.memory,
        .makeMascot = [this](QWidget* parent) { return makeMascot(parent, 136, true); },
        .babble = [&chimes](const QString& text, MascotCharacter by) { chimes.bubble(text, by, 0); },
        .treat = [this](double amount) { app.feelings.treated(amount, clock.now()); },
        .friends = &app.friendsState,
        .account = &app.friends.account,
        .stages = this,
        // The watch buttons only where a visit can be put on screen.
        .watch = visits.available() ? ShowcaseModel::Watch(
                     [this](const market::Preview& preview, std::function<void()> done) -> std::function<void()> {
                         const friendsrecords::Hello hello = app.friends.sending.preview(preview.move, std::nullopt, preview.note,
                                                                          Visitor::Place::bottomRight, preview.entrance);
                         const QPointer<QObject> panel =
                             visits.open(hello, std::nullopt, true, false, std::move(done));
                         if (!panel)
                             return {};
                         return [panel] {
                             if (panel)
                                 panel->deleteLater();
                         };
                     })
                                      : ShowcaseModel::Watch(),
        .settingsFile = platform::native::FileDefaults::defaultPath(),
    };
}

QWidget* DashboardParts::makeFriendsTab(QWidget* parent, ModalPresenter* modals)
{
    return new FriendsTab(
        ScreenServices{.theme = theme,
                       .texts = InterfaceText(defaults, app.translations, app.words),
                       .friends = app.friendsState,
                       .lists = app.friends.lists,
                       .account = app.friends.account,
                       .sending = app.friends.sending,
                       .visits = app.friends.visits,
                       .inbox = app.friends.inbox,
                       .upkeep = app.friends.upkeep,
                       .shared = app.friends.shared,
                       .link = app.link,
                       .inventory = inventory,
                       .settings = settings,
                       .defaults = defaults,
                       .clock = clock,
                       .pasteboard = pasteboard,
                       .lastSeen = lastSeen,
                       .sound = Chimes::pressPlayer(&app.chimes),
                       .later = onMainLater,
                       .duels = &app.duels,
                       .modals = modals,
                       .acts = &acts,
                       .social = &social,
                       .sendWord = [] { return Launch::sendWord(QCoreApplication::arguments()); },
                       .seek = &game,
                       .borrowed = this,
                       .stages = this,
                       .settingsFile = platform::native::FileDefaults::defaultPath()},
        friendPrefix, parent);
}

const CardServices& DashboardParts::market()
{
    if (!m_market)
        m_market = std::make_unique<CardServices>(card());
    return *m_market;
}

QWidget* DashboardParts::duelBoard(const QString& duelId, QWidget* parent)
{
    return new TossGame(theme, InterfaceText(defaults, app.translations, app.words), Chimes::pressPlayer(&app.chimes),
                        duelGames.game(duelId), parent);
}

QWidget* DashboardParts::priceTag(const Collectible& item, QWidget* parent)
{
    return offerTagFor(market(), item, parent);
}

QWidget* DashboardParts::openMarket(QWidget* anchor, const Collectible& item)
{
    return ::openMarket(market(), anchor, item, {});
}

LampStage* DashboardParts::lampStage(qreal size, QWidget* parent)
{
    // Its own window state, as each live mascot has: it moves only while its window is active and
    // on screen (and the desktop allows motion).
    auto* window = new platform::native::QtWindowState;
    auto* stage = new LampStage(liveServices(*window), size, parent);
    window->setParent(stage);
    QObject::connect(&stage->mascot().layerView(), &MascotLayerView::windowChanged, window,
                     &platform::native::QtWindowState::setWindow);
    return stage;
}

MascotHost::Services DashboardParts::liveServices(platform::WindowState& window)
{
    return {.clock = clock, .random = random, .window = window, .motion = motion, .inventory = inventory,
            .theme = theme, .brain = {.random = random, .defaults = defaults, .inventory = inventory, .seen = seen},
            .input = &app.input, .pool = &app.drawingPool};
}

MascotOnStage* DashboardParts::onStage(QWidget* parent)
{
    // As a friend's stage: its own window state, which it follows.
    auto* window = new platform::native::QtWindowState;
    auto* mascot = new MascotOnStage(liveServices(*window), parent);
    window->setParent(mascot);
    QObject::connect(&mascot->layerView(), &MascotLayerView::windowChanged, window,
                     &platform::native::QtWindowState::setWindow);
    return mascot;
}

MascotView* DashboardParts::makeMascot(QWidget* parent, qreal size, bool showsLamp)
{
    // The window state is the view's own, handed over after the view's layers so it outlives them.
    // Locked, or with its screens asleep, nobody sees the mascot: it draws nothing then.
    auto* window = new platform::native::QtWindowState(&app.session);
    auto* view = new MascotView(
        liveServices(*window),
        MascotView::Sources{
            .state = [this](const QDateTime& at) { return parts.mascot.at(at, parts.history.streak()); },
            .describe = [this](const MascotState& state) {
                return state.description(defaults, app.translations, app.words);
            },
            .defaults = defaults,
            .inventory = inventory,
            .clock = clock,
            .brightness = [this] { return app.brightness.current(); }},
        size, showsLamp, parent);
    window->setParent(view);
    QObject::connect(&view->layerView(), &MascotLayerView::windowChanged, window,
                     &platform::native::QtWindowState::setWindow);
    view->layerView().host().listen(acts);
    parts.mascot.changes()(view, [view] { view->refresh(); });
    QObject::connect(&inventory, &Inventory::changed, view, &MascotView::refresh);
    QObject::connect(&defaults, &platform::Defaults::changed, view, [view](const QString& key) {
        if (key == platform::keys::mascot.name)
            view->refresh();
    });
    return view;
}
