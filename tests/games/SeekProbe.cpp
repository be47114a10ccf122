// The dashboard window with the hide-and-seek game on a real X display, driven over stdin by the
// desktop tests. The game and the window run on a fake clock; the find is asked of the test server
// over HTTPS on loopback, signed in as "ana". One line per command, one line per answer:
//   spot <index> [along]  the next round hides at the listed spot (15 of them, no friends), along
//                         its side as far as the draw in [0, 1) makes it       -> "spot"
//   advance <ms>          the fake clock this far on, second by second         -> "at <ms>"
//   where <frame>         a frame's part in sight on the screen: home, gear, summary, goal,
//                         allTime, content, a nook's raw name, or menu (the open menu's first
//                         entry), with its whole size and how far down its own top the part
//                         in sight begins    -> "where <x> <y> <w> <h> <whole w> <whole h> <from>" or "where none"
//   figure                the figure the game shows: its square and its click area on the screen,
//                         and whether it is out  -> "figure <x> <y> <w> <h> <cx> <cy> <cw> <ch> <out>" or "figure none"
//   state                 the round and the window -> "state <phase> <tab> <revealing nook or -> <card title or ->"
//   seeks                 the finds the server was told of -> "seeks <count> <last body>"
//   shot <file>           what the X server shows of the window, as PNG     -> "shot <w> <h>"
//   ratio                 the X server's pixels a point of the window      -> "ratio <r>"
// Places and sizes are in points, as the program lays itself out.
// A frame is also "tab:<raw tab name>", the tab bar's button of that tab.
// Unasked it prints "pressed <name> <frame>" for every mouse button released in the program: the
// widget that took it first (its object name, else its class), and the hiding place or nook it
// lies in ("-" for none).
#include "app/SettingsPageWires.h"
#include "dashboard/LiveMascotRig.h"
#include "friends/ProfileRecord.h"
#include "SeekDeck.h"
#include "support/AccountServer.h"
#include "support/FriendsServer.h"
#include "support/ModelRig.h"
#include "support/ProbeInput.h"
#include "support/TestServer.h"

#include "app/HeaderWiring.h"
#include "app/ViewSources.h"
#include "dashboard/DashboardContent.h"
#include "dashboard/DashboardServices.h"
#include "dashboard/DashboardView.h"
#include "dashboard/DashboardWindow.h"
#include "dashboard/TabBar.h"
#include "ui/Buttons.h"
#include "friends/BearerToken.h"
#include "friends/FriendFinds.h"
#include "friends/FriendsState.h"
#include "friends/ServerLink.h"
#include "games/HideAndSeek.h"
#include "games/HideAndSeekLayer.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeAlarm.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/fake/FakeKeychain.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeSession.h"
#include "platform/fake/FakeWorkspace.h"
#include "settings/SettingsPage.h"
#include "talk/AppInfo.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/Fonts.h"
#include "ui/RightClickMenu.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QJsonDocument>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>


namespace {

using testsupport::ProbeInput;

QByteArray rectText(const QRect& rect)
{
    return QByteArray::number(rect.x()) + ' ' + QByteArray::number(rect.y()) + ' ' + QByteArray::number(rect.width())
           + ' ' + QByteArray::number(rect.height());
}

const char* phaseName(HideAndSeek::Phase phase)
{
    switch (phase) {
    case HideAndSeek::Phase::counting: return "counting";
    case HideAndSeek::Phase::hiding: return "hiding";
    case HideAndSeek::Phase::found: return "found";
    case HideAndSeek::Phase::lost: return "lost";
    case HideAndSeek::Phase::strolling: return "strolling";
    case HideAndSeek::Phase::idle: return "idle";
    }
    return "?";
}

// Tells which widget each released mouse button reached first, and in which hiding frame.
class Presses final : public QObject {
public:
    explicit Presses(const HidingFrames& frames) : m_frames(frames) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && watched->isWidgetType()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A release the widget leaves goes on to its parents: only its first stop counts.
            if (mouse->timestamp() != m_last) {
                m_last = mouse->timestamp();
                const QString name = watched->objectName().isEmpty() ? QString::fromLatin1(watched->metaObject()->className())
                                                                     : watched->objectName();
                ProbeInput::answer("pressed " + name.toUtf8() + ' ' + frameOf(static_cast<QWidget*>(watched)));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QByteArray frameOf(const QWidget* widget) const
    {
        const auto holds = [widget](QObject* frame) {
            auto* holder = qobject_cast<QWidget*>(frame);
            return holder && (holder == widget || holder->isAncestorOf(widget));
        };
        for (HidingNook nook : Hiding::allNooks)
            if (holds(m_frames.frame(nook)))
                return Hiding::rawValue(nook).toUtf8();
        // The tab's area holds the cards of the tab: a card before the content.
        for (HidingPlace place : {HidingPlace::home, HidingPlace::gear, HidingPlace::summary, HidingPlace::goal,
                                  HidingPlace::allTime, HidingPlace::content})
            if (holds(m_frames.frame(place)))
                return Hiding::rawValue(place).toUtf8();
        return "-";
    }

    const HidingFrames& m_frames;
    quint64 m_last = 0;
};

// The dashboard on the model rig, the game on a clock of its own draws, and the client of ana.
struct SeekWorld : ModelRig {
    std::unique_ptr<ModelParts> parts = std::make_unique<ModelParts>(services());
    platform::fake::FakeColorScheme scheme;
    Theme theme{defaults, scheme};
    Translations translations;
    const AppInfo appInfo{nullptr};
    LiveMascotRig live{defaults};
    platform::fake::FakeAlarms alarms{clock};
    platform::fake::FakeRandom draws;  // the game's alone: the live mascot draws from the rig's
    platform::fake::FakeKeychain keychain;
    platform::fake::FakeSession session;
    platform::fake::FakeWorkspace workspace;
    testsupport::TestServer primary;
    testsupport::AccountServer accounts{primary};
    testsupport::FriendsServer social{primary, accounts, [this] { return clock.now(); }};
    std::unique_ptr<ServerLink> link;
    std::unique_ptr<FriendsState> state;
    std::unique_ptr<FriendFinds> finds;
    std::unique_ptr<HideAndSeek> game;
    SettingsPageModel settingsModel;
    std::unique_ptr<KeyAccessModel> keyAccess = ViewSources::keyAccess(*parts);
    std::unique_ptr<SettingsServices> settingsServices;

    SeekWorld()
    {
        // The lines a find and a lost round say, as the deck deals them.
        words.install(seekdeck::paidDeck());
        primary.trust();
        defaults.set(platform::keys::language, QStringLiteral("en"));
        defaults.set(platform::keys::primaryHost, primary.base());
        const QByteArray token = accounts.add(QStringLiteral("ana"));
        keychain.write(BearerToken::service, BearerToken::account, token, {});
        link = std::make_unique<ServerLink>(ServerLink::Services{.keychain = keychain, .defaults = defaults,
                                                                 .translations = translations, .words = words,
                                                                 .clock = clock, .alarms = alarms});
        state = std::make_unique<FriendsState>(
            *link, FriendsState::Services{.defaults = defaults, .clock = clock, .keychain = keychain, .alarms = alarms});
        finds = std::make_unique<FriendFinds>(*link, inventory);
        state->setMe(friendsrecords::Profile::fromJson(accounts.profile(token)));
        game = std::make_unique<HideAndSeek>(HideAndSeek::Services{.clock = clock, .alarms = alarms, .random = draws,
                                                                   .defaults = defaults, .words = words,
                                                                   .circle = state.get(), .finds = finds.get(),
                                                                   .news = &news, .play = {}});
        settingsServices = std::make_unique<SettingsServices>(SettingsServices{
            .theme = theme, .defaults = defaults, .translations = translations, .words = words, .settings = settings,
            .clock = clock, .sound = [](Chime) {}, .model = settingsModel, .friends = state.get(), .updates = nullptr,
            .game = game.get(), .owner = nullptr, .dialogs = nullptr});
        SettingsPageWires::storeChoices(settingsModel, defaults);
    }

    DashboardServices dashboard()
    {
        const SettingsServices* page = settingsServices.get();
        return DashboardServices{
            .store = store, .history = parts->history, .theme = theme, .defaults = defaults, .clock = clock,
            .translations = translations, .words = words, .settings = settings, .apps = appInfo,
            .sound = [](Chime) {}, .makeHeader = {}, .game = game.get(), .friends = state.get(),
            .makeMascot = [this](QWidget* parent) { return live.make(parent, *this, *parts, theme); },
            .copyCard = {},
            .permission = keyAccess.get(),
            .tiredness = ViewSources::tiredness(*parts),
            .silenceMenu = [this](const QString& name, QObject* parent) {
                return ViewSources::silenceMenu(*parts, defaults, clock, [](Chime) {}, name, parent);
            },
            .settingsRequest = ViewSources::settingsRequest(*parts),
            .settingsCard = {.modal = [page](ModalPresenter* modals) { return SettingsPage::card(*page, modals); }},
            .header = HeaderWiring::row(*parts)};
    }
};

// The part of the widget its ancestors leave in sight, on the screen.
QRect onScreen(const QWidget* widget)
{
    if (!widget || !widget->isVisible())
        return {};
    QRect seen(widget->mapToGlobal(QPoint()), widget->size());
    for (const QWidget* above = widget->parentWidget(); above; above = above->parentWidget())
        seen &= QRect(above->mapToGlobal(QPoint()), above->size());
    return seen;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantel"));
    Fonts::registerAll();
    SeekWorld world;
    DashboardWindow window(world.dashboard());
    window.move(0, 0);
    window.show();
    Presses presses(world.game->frames());
    app.installEventFilter(&presses);

    const auto settle = [] {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    };
    const auto frame = [&world](const QByteArray& name) -> QWidget* {
        const QString raw = QString::fromUtf8(name);
        if (const auto place = Hiding::placeFromRaw(raw))
            return qobject_cast<QWidget*>(world.game->frames().frame(*place));
        for (HidingNook nook : Hiding::allNooks)
            if (Hiding::rawValue(nook) == raw)
                return qobject_cast<QWidget*>(world.game->frames().frame(nook));
        return nullptr;
    };

    ProbeInput input([&](const QByteArray& line) {
        const QList<QByteArray> words = line.split(' ');
        const QByteArray& command = words.value(0);
        if (command == "spot") {
            // The along, the sides of the tabs, the card and the nooks, then the spot itself.
            world.draws.push(words.size() > 2 ? words[2].toDouble() : 0.5);
            for (int i = 0; i < 4 + 1 + 8; ++i)
                world.draws.push(0.5);
            world.draws.push((words.value(1).toDouble() + 0.5) / 15);
            ProbeInput::answer("spot");
        } else if (command == "advance") {
            for (qint64 left = words.value(1).toLongLong(); left > 0; left -= 1000) {
                world.alarms.advance(std::chrono::milliseconds(std::min<qint64>(left, 1000)));
                settle();
            }
            ProbeInput::answer("at " + words.value(1));
        } else if (command == "where") {
            QRect rect;
            QSize whole;
            int from = 0;
            if (words.value(1) == "menu") {
                const auto* menus = window.findChild<RightClickMenu*>();
                QMenu* open = menus ? menus->openMenu() : nullptr;
                if (open && !open->actions().isEmpty())
                    rect = QRect(open->mapToGlobal(open->actionGeometry(open->actions().first()).topLeft()),
                                 open->actionGeometry(open->actions().first()).size());
                whole = rect.size();
            } else if (const auto tab = Dashboard::tabFromRaw(QString::fromUtf8(words.value(1)).section(u':', 1));
                       tab && words.value(1).startsWith("tab:") && window.view()) {
                rect = onScreen(window.view()->content()->tabBar()->button(*tab));
                whole = rect.size();
            } else if (const QWidget* widget = frame(words.value(1))) {
                rect = onScreen(widget);
                whole = widget->size();
                from = rect.top() - widget->mapToGlobal(QPoint()).y();
            }
            ProbeInput::answer(rect.isValid() ? "where " + rectText(rect) + ' ' + QByteArray::number(whole.width()) + ' '
                                                    + QByteArray::number(whole.height()) + ' ' + QByteArray::number(from)
                                              : QByteArray("where none"));
        } else if (command == "figure") {
            const auto* layer = window.findChild<HideAndSeekLayer*>();
            if (!layer || !layer->shown() || !layer->target() || !layer->target()->isVisible()) {
                ProbeInput::answer("figure none");
                return;
            }
            const QWidget* host = layer->parentWidget();
            const QRectF square = Peeking::place(layer->shown()->figure);
            const QRect click = layer->target()->mask().boundingRect().translated(layer->target()->mapToGlobal(QPoint()));
            ProbeInput::answer("figure " + rectText(QRect(host->mapToGlobal(square.topLeft().toPoint()), square.size().toSize()))
                               + ' ' + rectText(click) + ' ' + QByteArray(layer->shown()->figure.out ? "1" : "0"));
        } else if (command == "state") {
            const auto& revealing = world.game->revealing();
            auto* view = window.view();
            const auto modal = view ? view->modals().modal() : std::nullopt;
            ProbeInput::answer(QByteArray("state ") + phaseName(world.game->phase()) + ' '
                               + Dashboard::rawValue(world.game->tab()).toUtf8() + ' '
                               + (revealing && revealing->nook ? Hiding::rawValue(*revealing->nook).toUtf8() : QByteArray("-"))
                               + ' ' + (modal ? modal->title.toUtf8() : QByteArray("-")));
        } else if (command == "seeks") {
            const auto asked = world.primary.requests(QStringLiteral("/v1/seek"));
            ProbeInput::answer("seeks " + QByteArray::number(asked.size()) + ' '
                               + (asked.isEmpty() ? QByteArray("-")
                                                  : QJsonDocument(asked.last().json()).toJson(QJsonDocument::Compact)));
        } else if (command == "shot") {
            const QPixmap shot = window.screen()->grabWindow(window.winId());
            shot.save(QString::fromUtf8(words.value(1)));
            ProbeInput::answer("shot " + QByteArray::number(shot.width()) + ' ' + QByteArray::number(shot.height()));
        } else if (command == "ratio") {
            ProbeInput::answer("ratio " + QByteArray::number(window.devicePixelRatio()));
        } else {
            ProbeInput::answer("unknown " + command);
        }
    });
    return app.exec();
}
