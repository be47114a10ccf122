#include "platform/linux/DesktopApps.h"
#include "platform/linux/LinuxSystemFacts.h"
#include "platform/linux/X11Workspace.h"
#include "support/Prerequisite.h"
#include "support/WindowManager.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <optional>

#include <gtest/gtest.h>

// Last: the X headers define names that Qt uses.
#include "support/Xvfb.h"
#include <X11/Xatom.h>
#include <X11/Xutil.h>

using platform::native::DesktopApps;

namespace {

void writeDesktopFile(const QString& path, const QByteArray& extra = {})
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nType=Application\nName=Test\n" + extra);
}

// A private X server as the session's display, with the desktop file of the probe windows' app.
class X11Workspace : public testing::Test {
protected:
    void SetUp() override
    {
        VANTEL_REQUIRE(server.isRunning(), "Xvfb could not be started");
        session.emplace(server.display());
        writeDesktopFile(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                         + QStringLiteral("/applications/org.example.VantelProbe.desktop"));
    }

    testsupport::Xvfb server;
    std::optional<testsupport::Session> session;
};

} // namespace

TEST(DesktopApps, FindsTheIdByWindowClassAndExecutable)
{
    QTemporaryDir user, system;
    const QString apps = system.path() + QStringLiteral("/applications");
    writeDesktopFile(apps + QStringLiteral("/org.gnome.Nautilus.desktop"), "Exec=nautilus --new-window\n");
    writeDesktopFile(apps + QStringLiteral("/code.desktop"), "Exec=/usr/share/code/code %F\nStartupWMClass=Code\n");
    writeDesktopFile(apps + QStringLiteral("/kde/konsole.desktop"));
    writeDesktopFile(user.path() + QStringLiteral("/applications/firefox-esr.desktop"), "StartupWMClass=firefox\n");
    DesktopApps desktop({user.path(), system.path()});

    EXPECT_EQ(desktop.idFor(0, QStringLiteral("Code"), QStringLiteral("code")), QStringLiteral("code"));
    EXPECT_EQ(desktop.idFor(0, QStringLiteral("Nautilus"), {}), QStringLiteral("org.gnome.Nautilus"));
    EXPECT_EQ(desktop.idFor(0, QStringLiteral("kde-konsole"), {}), QStringLiteral("kde-konsole"));
    EXPECT_EQ(desktop.idFor(0, QStringLiteral("firefox"), QStringLiteral("Navigator")), QStringLiteral("firefox-esr"));
    EXPECT_EQ(desktop.idFor(0, QStringLiteral("Unknown"), QStringLiteral("unknown")), std::nullopt);
    EXPECT_EQ(desktop.idFor(0, {}, {}), std::nullopt);
    EXPECT_EQ(DesktopApps::idOfPath(apps, apps + QStringLiteral("/kde/konsole.desktop")), QStringLiteral("kde-konsole"));
}

TEST(DesktopApps, TrustsTheLaunchersNoteOnlyForTheProcessItNamed)
{
    QTemporaryDir data;
    const QString file = data.path() + QStringLiteral("/applications/org.example.Editor.desktop");
    writeDesktopFile(file);
    DesktopApps desktop({data.path()});

    QProcess launched, child;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE"), file);
    launched.setProcessEnvironment(env);
    launched.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                          QStringLiteral("export GIO_LAUNCHED_DESKTOP_FILE_PID=$$; exec sleep 5")});
    env.insert(QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE_PID"), QStringLiteral("1"));  // inherited by a child
    child.setProcessEnvironment(env);
    child.start(QStringLiteral("sleep"), {QStringLiteral("5")});
    ASSERT_TRUE(launched.waitForStarted());
    ASSERT_TRUE(child.waitForStarted());
    // The shell has replaced itself with sleep. The new name shows a moment before the new
    // environment does, so wait for both.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(launched.processId()));
        QFile environment(QStringLiteral("/proc/%1/environ").arg(launched.processId()));
        return comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "sleep"
               && environment.open(QIODevice::ReadOnly) && environment.readAll().contains("GIO_LAUNCHED_DESKTOP_FILE_PID=");
    }));

    EXPECT_EQ(desktop.idFor(launched.processId(), {}, {}), QStringLiteral("org.example.Editor"));
    EXPECT_EQ(desktop.idFor(child.processId(), {}, {}), std::nullopt);
    launched.kill();
    child.kill();
    launched.waitForFinished();
    child.waitForFinished();
}

TEST_F(X11Workspace, FollowsTheActiveWindow)
{

    platform::native::X11Workspace workspace;
    EXPECT_TRUE(workspace.isAvailable());
    int changes = 0;
    QObject::connect(&workspace, &platform::Workspace::frontAppChanged, [&] { ++changes; });
    auto watch = workspace.watch();
    EXPECT_EQ(workspace.frontApp(), std::nullopt);  // no window is active yet

    // Play the window manager: one window of a known app, made active.
    Display* dpy = XOpenDisplay(qPrintable(server.display()));
    ASSERT_NE(dpy, nullptr);
    const Window root = DefaultRootWindow(dpy);
    const Window window = XCreateSimpleWindow(dpy, root, 0, 0, 10, 10, 0, 0, 0);
    XClassHint hint{const_cast<char*>("vantelprobe"), const_cast<char*>("VantelProbe")};
    XSetClassHint(dpy, window, &hint);
    const unsigned long pid = 0;  // no process to ask: the class decides
    XChangeProperty(dpy, window, XInternAtom(dpy, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    XChangeProperty(dpy, root, XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&window), 1);
    XSync(dpy, False);

    EXPECT_TRUE(testsupport::waitUntil([&] { return changes > 0; }));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(workspace.frontApp(), QStringLiteral("org.example.VantelProbe"));

    const Window none = 0;  // nothing active: no app
    XChangeProperty(dpy, root, XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&none), 1);
    XSync(dpy, False);
    EXPECT_TRUE(testsupport::waitUntil([&] { return changes > 1; }));
    EXPECT_EQ(workspace.frontApp(), std::nullopt);

    // Under Wayland a native window taking the focus leaves the root (or nothing) active here: the
    // X app that had the focus last is not credited any longer.
    XChangeProperty(dpy, root, XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&window), 1);
    XSync(dpy, False);
    EXPECT_TRUE(testsupport::waitUntil([&] { return changes > 2; }));
    EXPECT_EQ(workspace.frontApp(), QStringLiteral("org.example.VantelProbe"));
    XChangeProperty(dpy, root, XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&root), 1);
    XSync(dpy, False);
    EXPECT_TRUE(testsupport::waitUntil([&] { return changes > 3; }));
    EXPECT_EQ(workspace.frontApp(), std::nullopt);
    XCloseDisplay(dpy);
}

// A real window manager switching between two apps' windows right after the watching started, while
// the app asks the same connection about the windows (as each heartbeat may): every switch is heard.
TEST_F(X11Workspace, ASwitchRightAfterTheStartIsHeardEveryTime)
{
    testsupport::WindowManager manager(server.display());
    VANTEL_REQUIRE(manager.started(), "openbox is not installed");
    writeDesktopFile(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                     + QStringLiteral("/applications/org.example.VantelOther.desktop"));
    Display* dpy = XOpenDisplay(qPrintable(server.display()));
    ASSERT_NE(dpy, nullptr);
    const Window root = DefaultRootWindow(dpy);
    const Atom active = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False);
    const auto activeWindow = [&] {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        Window found = 0;
        if (XGetWindowProperty(dpy, root, active, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success
            && data && count == 1)
            found = *reinterpret_cast<Window*>(data);
        if (data)
            XFree(data);
        return found;
    };
    const auto window = [&](const char* name, const char* windowClass) {
        const Window made = XCreateSimpleWindow(dpy, root, 0, 0, 200, 100, 0, 0, 0);
        XClassHint hint{const_cast<char*>(name), const_cast<char*>(windowClass)};
        XSetClassHint(dpy, made, &hint);
        XMapWindow(dpy, made);
        return made;
    };
    // The manager is up once it names itself on the root window.
    const Atom check = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", False);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        const bool up = XGetWindowProperty(dpy, root, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                                           &data) == Success && data && count == 1;
        if (data)
            XFree(data);
        return up;
    }));
    const Window terminal = window("vantelother", "VantelOther");
    const Window dashboard = window("vantelprobe", "VantelProbe");
    XSync(dpy, False);

    const auto activate = [&](Window target) {
        QProcess tool;
        tool.setProcessEnvironment(testsupport::onDisplay(server.display()));
        tool.start(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                               QString::number(target)});
        return tool.waitForStarted(5000) && tool.waitForFinished(10000) && tool.exitCode() == 0;
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return activate(dashboard) && activeWindow() == dashboard; }));
    const QString apps[] = {QStringLiteral("org.example.VantelProbe"), QStringLiteral("org.example.VantelOther")};
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const bool toTerminal = round % 2 == 0;
        platform::native::X11Workspace workspace;
        auto watch = workspace.watch();
        ASSERT_EQ(workspace.frontApp(), apps[toTerminal ? 0 : 1]);
        ASSERT_TRUE(activate(toTerminal ? terminal : dashboard));
        // The switch's events are on the socket; a question on the watching connection reads them
        // before the loop turns.
        XSync(dpy, False);
        QThread::msleep(50);
        workspace.openApps();
        workspace.fullScreenInFront();
        EXPECT_TRUE(testsupport::waitUntil([&] { return workspace.frontApp() == apps[toTerminal ? 1 : 0]; },
                                           std::chrono::seconds(3)))
            << "still " << workspace.frontApp().value_or(QStringLiteral("no app")).toStdString();
    }
    XCloseDisplay(dpy);
}

TEST_F(X11Workspace, TellsWorkspaceSwitches)
{
    platform::native::X11Workspace workspace;
    int switches = 0, fronts = 0;
    QObject::connect(&workspace, &platform::Workspace::workspaceChanged, [&] { ++switches; });
    QObject::connect(&workspace, &platform::Workspace::frontAppChanged, [&] { ++fronts; });
    auto watch = workspace.watch();

    // Play the window manager moving to the second desktop.
    Display* dpy = XOpenDisplay(qPrintable(server.display()));
    ASSERT_NE(dpy, nullptr);
    const unsigned long desktop = 1;
    XChangeProperty(dpy, DefaultRootWindow(dpy), XInternAtom(dpy, "_NET_CURRENT_DESKTOP", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&desktop), 1);
    XSync(dpy, False);
    EXPECT_TRUE(testsupport::waitUntil([&] { return switches > 0; }));
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(fronts, 0);
    XCloseDisplay(dpy);
}

namespace {
int otherErrors = 0;  // Xlib's handler takes no context: counted here, from zero at each run of the case
int countErrors(Display*, XErrorEvent*)
{
    ++otherErrors;
    return 0;
}
} // namespace

// Asking about a window that is already gone is no error worth dying for; but the ignoring is the
// workspace's own: the handler that was there is in place again once the question is answered, and
// another connection's errors still reach it.
TEST_F(X11Workspace, IgnoresOnlyItsOwnErrorsAndOnlyWhileAsking)
{
    otherErrors = 0;
    const XErrorHandler before = XSetErrorHandler(&countErrors);

    platform::native::X11Workspace workspace;
    int changes = 0;
    QObject::connect(&workspace, &platform::Workspace::frontAppChanged, [&] { ++changes; });
    auto watch = workspace.watch();
    Display* dpy = XOpenDisplay(qPrintable(server.display()));
    ASSERT_NE(dpy, nullptr);
    const Window root = DefaultRootWindow(dpy);
    const Atom active = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False);
    const Window gone = 0x3fffff;  // names no window: every question about it fails
    XChangeProperty(dpy, root, active, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&gone), 1);
    // Then a window of a known app: once the workspace names it, it has asked about the other first.
    const Window window = XCreateSimpleWindow(dpy, root, 0, 0, 10, 10, 0, 0, 0);
    XClassHint hint{const_cast<char*>("vantelprobe"), const_cast<char*>("VantelProbe")};
    XSetClassHint(dpy, window, &hint);
    XChangeProperty(dpy, root, active, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&window), 1);
    XSync(dpy, False);
    ASSERT_TRUE(testsupport::waitUntil([&] { return workspace.frontApp().has_value(); }));
    EXPECT_EQ(otherErrors, 0);

    XClassHint none{};
    XGetClassHint(dpy, gone, &none);  // a failing question of our own, outside the workspace
    XSync(dpy, False);
    EXPECT_EQ(otherErrors, 1);
    EXPECT_EQ(XSetErrorHandler(before), &countErrors);
    XCloseDisplay(dpy);
}

TEST_F(X11Workspace, CountsTheAppsOfTheClientListAndNamesTheKnownOnes)
{

    platform::native::X11Workspace workspace;
    EXPECT_EQ(workspace.openApps(), platform::Workspace::OpenApps());  // no client list yet

    // Play the window manager: two windows of a known app, one of an app without a desktop file.
    Display* dpy = XOpenDisplay(qPrintable(server.display()));
    ASSERT_NE(dpy, nullptr);
    const Window root = DefaultRootWindow(dpy);
    const auto window = [&](const char* name, const char* windowClass) {
        const Window made = XCreateSimpleWindow(dpy, root, 0, 0, 10, 10, 0, 0, 0);
        XClassHint hint{const_cast<char*>(name), const_cast<char*>(windowClass)};
        XSetClassHint(dpy, made, &hint);
        return made;
    };
    const Window clients[] = {window("vantelprobe", "VantelProbe"), window("vantelprobe", "VantelProbe"),
                              window("mystery", "Mystery")};
    XChangeProperty(dpy, root, XInternAtom(dpy, "_NET_CLIENT_LIST", False), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(clients), 3);
    XSync(dpy, False);

    const platform::Workspace::OpenApps open = workspace.openApps();  // asked without watching
    EXPECT_EQ(open.ids, QStringList{QStringLiteral("org.example.VantelProbe")});
    EXPECT_EQ(open.count, 2);
    auto watch = workspace.watch();
    EXPECT_EQ(workspace.openApps(), open);  // the same through the watching connection

    // What the mascot's facts read as the number of open apps.
    platform::native::LinuxSystemFacts facts(QStringLiteral("/proc/stat"), [&] { return workspace.openApps().count; });
    EXPECT_EQ(facts.openApps(), 2);
    XDestroyWindow(dpy, clients[2]);
    XSync(dpy, False);  // a window gone but still listed is no error and no app
    EXPECT_EQ(workspace.openApps().count, 1);
    // Under Wayland the same server would list only the apps that still speak X: no count at all.
    qputenv("XDG_SESSION_TYPE", "wayland");
    EXPECT_EQ(workspace.openApps(), platform::Workspace::OpenApps());
    qputenv("XDG_SESSION_TYPE", "x11");
    XCloseDisplay(dpy);
}

// Whether another program's window in front fills a screen, as the visits ask before showing.
TEST_F(X11Workspace, TellsAFullScreenWindowOfAnotherProgramInFront)
{
    platform::native::X11Workspace workspace;
    EXPECT_FALSE(workspace.fullScreenInFront());  // nothing active

    Display* dpy = XOpenDisplay(qPrintable(server.display()));
    ASSERT_NE(dpy, nullptr);
    const Window root = DefaultRootWindow(dpy);
    const int width = DisplayWidth(dpy, DefaultScreen(dpy)), height = DisplayHeight(dpy, DefaultScreen(dpy));
    const auto front = [&](unsigned int w, unsigned int h, unsigned long pid, bool fullScreenState = false) {
        const Window window = XCreateSimpleWindow(dpy, root, 0, 0, w, h, 0, 0, 0);
        XChangeProperty(dpy, window, XInternAtom(dpy, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&pid), 1);
        if (fullScreenState) {
            const Atom state = XInternAtom(dpy, "_NET_WM_STATE_FULLSCREEN", False);
            XChangeProperty(dpy, window, XInternAtom(dpy, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&state), 1);
        }
        XChangeProperty(dpy, root, XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False), XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&window), 1);
        XSync(dpy, False);
    };
    const unsigned long other = static_cast<unsigned long>(getpid()) + 1;
    const unsigned long ours = static_cast<unsigned long>(getpid());
    struct Case {
        const char* what;
        unsigned int w, h;
        unsigned long pid;
        bool state;
        bool full;
    };
    const Case cases[] = {
        {"another program's window the size of the screen", unsigned(width), unsigned(height), other, false, true},
        {"a pixel short each way", unsigned(width - 1), unsigned(height - 1), other, false, true},
        {"two pixels short", unsigned(width - 2), unsigned(height - 2), other, false, false},
        {"a small window that says it is full screen", 200, 100, other, true, true},
        {"our own window the size of the screen", unsigned(width), unsigned(height), ours, false, false},
        {"our own window that says it is full screen", unsigned(width), unsigned(height), ours, true, false},
    };
    for (const Case& c : cases) {
        front(c.w, c.h, c.pid, c.state);
        EXPECT_EQ(workspace.fullScreenInFront(), c.full) << c.what;
    }
    auto watch = workspace.watch();  // the same through the watching connection
    front(unsigned(width), unsigned(height), other);
    EXPECT_TRUE(workspace.fullScreenInFront());
    XCloseDisplay(dpy);
}
