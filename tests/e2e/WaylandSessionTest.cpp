// A Wayland session as most users have one: weston's compositor, in a window of the private X
// server that gives it a seat to type through, with XWayland for the X11 apps, and the user not in
// the input group. Vantel runs as an X11 app there, as it does without Qt's Wayland plugin.
#include "e2e/RunningApp.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Last: the X headers define names that Qt uses.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

using namespace e2e;

namespace {

class WaylandSession : public OneApp {
protected:
    WaylandSession() : OneApp(QStringLiteral("1280x800")) {}
    void TearDown() override
    {
        OneApp::TearDown();
        for (QProcess* process : {&terminal, &weston}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(3000);
            }
        }
    }
    QProcessEnvironment wayland() const
    {
        QProcessEnvironment env = home.environment();
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        return env;
    }
    // Weston up, and the display its XWayland listens on.
    QString startWeston()
    {
        weston.setProcessEnvironment(home.environment());  // DISPLAY: the private X server
        weston.setProcessChannelMode(QProcess::MergedChannels);
        testsupport::endWithThisProcess(weston);
        weston.start(QStringLiteral("weston"), {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--xwayland"),
                                                QStringLiteral("--socket=") + socket, QStringLiteral("--width=1200"),
                                                QStringLiteral("--height=760"), QStringLiteral("--idle-time=0")});
        if (!weston.waitForStarted(5000))
            return {};
        static const QRegularExpression listening(QStringLiteral("xserver listening on display (:[0-9]+)"));
        QString said, display;
        waitUntil([&] {
            said += QString::fromLocal8Bit(weston.readAll());
            const QRegularExpressionMatch match = listening.match(said);
            if (match.hasMatch())
                display = match.captured(1);
            return !display.isEmpty() || weston.state() == QProcess::NotRunning;
        }, std::chrono::seconds(20));
        return display;
    }
    // What weston shows: its output is the private X server's one window, at the top left.
    QImage output()
    {
        Display* dpy = XOpenDisplay(qPrintable(xvfb.display()));
        if (!dpy)
            return {};
        const int width = 1200, height = 760;
        QImage image;
        if (XImage* shot = XGetImage(dpy, DefaultRootWindow(dpy), 0, 0, width, height, AllPlanes, ZPixmap)) {
            image = QImage(width, height, QImage::Format_RGB32);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    image.setPixel(x, y, QRgb(XGetPixel(shot, x, y) & 0xFFFFFF));
            XDestroyImage(shot);
        }
        XCloseDisplay(dpy);
        return image;
    }
    // The X11 window that has the keyboard, as weston tells XWayland's windows; 0 for none of them.
    static unsigned long activeX11Window(const QString& display)
    {
        Display* dpy = XOpenDisplay(qPrintable(display));
        if (!dpy)
            return 0;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0, window = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False), 0, 1, False,
                               XA_WINDOW, &type, &format, &count, &after, &data) == Success && data && count == 1)
            window = *reinterpret_cast<unsigned long*>(data);
        if (data)
            XFree(data);
        XCloseDisplay(dpy);
        return window;
    }
    void type(const QString& keys)
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), xvfb.display());  // into weston's window: its seat
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), keys});
        ASSERT_TRUE(tool.waitForFinished(30000));
        ASSERT_EQ(tool.exitCode(), 0);
    }
    qint64 typedToday()
    {
        qint64 typed = 0;
        for (const QJsonValue& day : home.readJson(QStringLiteral("data/Vantel/today.json")))
            for (const QJsonValue& hour : day.toObject().value(QStringLiteral("hours")).toArray())
                typed += hour.toInteger();
        return typed;
    }
    bool usedToday()
    {
        for (const QJsonValue& day : home.readJson(QStringLiteral("data/Vantel/today.json")))
            if (!day.toObject().value(QStringLiteral("usage")).toArray().isEmpty())
                return true;
        return false;
    }
    void keep(const QImage& image, const QString& name)
    {
        image.save(testsupport::TestEnvironment::galleryFolder() + QStringLiteral("/") + name + QStringLiteral(".png"));
    }

    const QString socket = QStringLiteral("vantel-wayland-%1").arg(QCoreApplication::applicationPid());
    QProcess weston, terminal;
};

} // namespace

TEST_F(WaylandSession, KeysInX11AppsAreCountedAndKeysInNativeOnesAreNot)
{
    VANTEL_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty(), "weston is not installed");
    VANTEL_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("Xwayland")).isEmpty(), "Xwayland is not installed");
    const QString xwayland = startWeston();
    ASSERT_FALSE(xwayland.isEmpty()) << "weston started no XWayland";

    QProcessEnvironment vantel = wayland();
    vantel.insert(QStringLiteral("DISPLAY"), xwayland);
    launch(vantel);
    e2e::Screen apps(xwayland);  // weston starts XWayland for its first client
    ASSERT_TRUE(apps.isOpen());
    ASSERT_TRUE(waitUntil([&] { return apps.windowShown(QStringLiteral("Vantel")); }));
    ASSERT_TRUE(waitUntil([&] { return capturing(app); })) << "no capture through XWayland";

    // A native Wayland window in front: black, in the middle of weston's output once it shows.
    QProcessEnvironment native = wayland();
    native.remove(QStringLiteral("DISPLAY"));
    terminal.setProcessEnvironment(native);
    testsupport::endWithThisProcess(terminal);
    terminal.start(QStringLiteral("weston-terminal"));
    ASSERT_TRUE(terminal.waitForStarted(5000));
    ASSERT_TRUE(waitUntil([&] {
        const QImage shown = output();
        return !shown.isNull() && shown.pixelColor(shown.width() / 2, shown.height() / 2) == Qt::black;
    })) << "the terminal did not show" << (output().isNull() ? ": no output seen" : "");
    ASSERT_TRUE(waitUntil([&] { return activeX11Window(xwayland) == 0; })) << "the terminal has no keyboard";
    type(QStringLiteral("nativewaylandkeys"));  // 17 keys, none an X11 app's
    keep(output(), QStringLiteral("wayland-weston-native-typed"));

    // The terminal goes; the dashboard, an X11 app, has the keyboard again.
    terminal.kill();
    terminal.waitForFinished(3000);
    ASSERT_TRUE(waitUntil([&] {
        const QImage shown = output();
        return !shown.isNull() && shown.pixelColor(shown.width() / 2, shown.height() / 2) != Qt::black;
    }));
    // Weston hands the keyboard back to the dashboard a moment later, and tells XWayland's windows.
    ASSERT_TRUE(waitUntil([&] { return activeX11Window(xwayland) != 0; }));
    type(QStringLiteral("xwayland"));  // 8 keys into the dashboard
    EXPECT_TRUE(waitUntil([&] { return typedToday() >= 8; }, std::chrono::seconds(40))) << typedToday();
    EXPECT_EQ(typedToday(), 8) << QJsonDocument(home.readJson(QStringLiteral("data/Vantel/today.json"))).toJson().toStdString();
    EXPECT_TRUE(usedToday());  // time at the computer
    keep(output(), QStringLiteral("wayland-weston-x11-typed"));
}
