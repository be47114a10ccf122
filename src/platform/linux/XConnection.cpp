#include "platform/linux/XConnection.h"

#include <QByteArray>
#include <QtGlobal>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <unistd.h>
#include <mutex>
#include <vector>

namespace platform::native {

bool xServerAnswers()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool waylandSession()
{
    const QByteArray session = qgetenv("XDG_SESSION_TYPE");
    return session == "wayland" || (session.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}

namespace {

// Process-wide state of Xlib's two handlers, shared by every thread that talks to an X server.
// Handlers run inside Xlib and take `lock` only; installing takes `install` and calls Xlib outside
// `lock`, so the two never wait on each other.
struct Handlers {
    std::mutex install;
    std::mutex lock;
    std::vector<Display*> ours;          // connections that survive their server
    XIOErrorHandler previousIo = nullptr;
    bool ioInstalled = false;
    std::vector<Display*> ignoring;      // displays inside an IgnoreErrors scope
    XErrorHandler previousError = nullptr;
    bool errorInstalled = false;
};

// Xlib calls the handlers from any thread that talks to a server, a thread of Qt's included, for as
// long as the process runs, and a handler stays installed while a connection of ours is open: the
// state is never destroyed, so that no thread can find it gone while the process ends.
Handlers& handlers()
{
    static Handlers* const instance = new Handlers;
    return *instance;
}

bool contains(const std::vector<Display*>& list, Display* display)
{
    return std::find(list.begin(), list.end(), display) != list.end();
}

// Returning lets Xlib go on to the connection's own exit handler below instead of ending the process.
int onIoError(Display* display)
{
    XIOErrorHandler previous = nullptr;
    {
        std::lock_guard guard(handlers().lock);
        if (contains(handlers().ours, display))
            return 0;
        previous = handlers().previousIo;
    }
    return previous ? previous(display) : 0;
}

void onConnectionLost(Display*, void* flag)
{
    static_cast<std::atomic<bool>*>(flag)->store(true, std::memory_order_release);
}

int onError(Display* display, XErrorEvent* error)
{
    XErrorHandler previous = nullptr;
    {
        std::lock_guard guard(handlers().lock);
        if (contains(handlers().ignoring, display))
            return 0;
        previous = handlers().previousError;
    }
    return previous ? previous(display, error) : 0;
}

// Adds `display` to `list`, putting our handler in place for the first one.
template <typename Handler>
void enlist(std::vector<Display*>& list, Display* display, Handler (*set)(Handler), Handler ours, Handler& previous,
            bool& installed)
{
    std::lock_guard installing(handlers().install);
    if (!installed) {
        const Handler before = set(ours);
        installed = true;
        std::lock_guard guard(handlers().lock);
        previous = before;
    }
    std::lock_guard guard(handlers().lock);
    list.push_back(display);
}

// Takes `display` off `list`; with the last one gone the handler that was there before comes back,
// unless someone installed one of their own over ours meanwhile: theirs stays, and ours beneath it,
// still forwarding.
template <typename Handler>
void discharge(std::vector<Display*>& list, Display* display, Handler (*set)(Handler), Handler ours,
               Handler& previous, bool& installed)
{
    std::lock_guard installing(handlers().install);
    Handler before = nullptr;
    {
        std::lock_guard guard(handlers().lock);
        list.erase(std::find(list.begin(), list.end(), display));
        if (!list.empty() || !installed)
            return;
        before = previous;
    }
    const Handler current = set(before);
    if (current != ours) {
        set(current);
        return;
    }
    installed = false;
}

} // namespace

std::unique_ptr<XConnection> XConnection::open(const char* name)
{
    Display* display = XOpenDisplay(name);
    if (!display)
        return nullptr;
    return std::unique_ptr<XConnection>(new XConnection(display));
}

XConnection::XConnection(Display* display) : m_display(display)
{
    XSetIOErrorExitHandler(display, &onConnectionLost, &m_lost);
    auto& h = handlers();
    enlist<XIOErrorHandler>(h.ours, display, &XSetIOErrorHandler, &onIoError, h.previousIo, h.ioInstalled);
}

XConnection::~XConnection()
{
    if (lost()) {
        // Xlib leaves a lost display locked by the thread that noticed, so closing it would wait
        // for ever: let the socket go and leave the small display record behind, once per loss.
        ::close(ConnectionNumber(m_display));
    } else {
        XCloseDisplay(m_display);
    }
    auto& h = handlers();
    discharge<XIOErrorHandler>(h.ours, m_display, &XSetIOErrorHandler, &onIoError, h.previousIo, h.ioInstalled);
}

XConnection::IgnoreErrors::IgnoreErrors(Display* display) : m_display(display)
{
    auto& h = handlers();
    enlist<XErrorHandler>(h.ignoring, display, &XSetErrorHandler, &onError, h.previousError, h.errorInstalled);
}

XConnection::IgnoreErrors::~IgnoreErrors()
{
    XSync(m_display, False);
    auto& h = handlers();
    discharge<XErrorHandler>(h.ignoring, m_display, &XSetErrorHandler, &onError, h.previousError, h.errorInstalled);
}

} // namespace platform::native
