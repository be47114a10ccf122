#include "platform/linux/DisplayLoss.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace platform::native::DisplayLoss {

namespace {

struct Watch {
    QtMessageHandler previous = nullptr;
    bool installed = false;
    std::function<void()> quit;  // read and run on the main thread only
    bool quitRun = false;        // the main thread's too
    std::atomic<bool> handedOver{false};
};

// Qt may warn from any thread until the process ends, so this is never destroyed.
Watch& state()
{
    static Watch* const instance = new Watch;
    return *instance;
}

[[noreturn]] void end(int status)
{
    std::fflush(nullptr);
    // Not exit(): destroying the process's objects under threads that may still run is the very
    // thing this avoids. What the program keeps on disk was saved by the quit.
    std::_Exit(status);
}

[[noreturn]] void quitOnMainThread()
{
    Watch& w = state();
    if (!std::exchange(w.quitRun, true) && w.quit)
        w.quit();
    end(0);
}

bool onMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Qt would end the process as soon as this returns.
[[noreturn]] void lost()
{
    if (onMainThread())
        quitOnMainThread();
    // Found on another thread, which may hold the broken display's lock: the quit goes to the main
    // thread, and this thread waits for it to end the process.
    if (!state().handedOver.exchange(true))
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { quitOnMainThread(); }, Qt::QueuedConnection);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    end(1);  // the main thread never got to it
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    Watch& w = state();
    if (w.previous)
        w.previous(type, context, message);
    if (type == QtWarningMsg && reportsLoss(message) && QCoreApplication::instance())
        lost();
}

// Xlib's answer to a broken connection, for Qt's own display and any other that has no handler of
// its own: Qt's handler warns and then ends the process through Xlib's default. Here the program
// quits instead. Qt passes over the message handler above for a message said while it already runs
// on that thread, as a warning during the quit would be, so a loss the quit runs into is caught
// here too.
int onBrokenConnection(Display*)
{
    std::fputs("Vantel: the X server went away; quitting\n", stderr);
    lost();
}

} // namespace

void watch(std::function<void()> quit)
{
    Watch& w = state();
    w.quit = std::move(quit);
    if (std::exchange(w.installed, true))
        return;
    w.previous = qInstallMessageHandler(&onMessage);
    // Over Qt's, which it replaces for good; the connections that outlive their server put theirs
    // over this one, and it comes back when the last of them closes.
    XSetIOErrorHandler(&onBrokenConnection);
}

bool reportsLoss(QStringView message)
{
    // Qt's two reports: its own event reader's ("The X11 connection broke (error 1). Did the X11
    // server die?") and its Xlib handler's ("The X11 connection broke: I/O error (code 1)").
    return message.startsWith(u"The X11 connection broke");
}

} // namespace platform::native::DisplayLoss
