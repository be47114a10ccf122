#pragma once
#include <QByteArray>
#include <QtGlobal>

#include <X11/Xlib.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testsupport {

// A private X server for one test: started on a free display, killed at the end. It does not reset
// when its last client leaves, as a desktop session's server never has to.
class Xvfb {
public:
    Xvfb()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset", "-screen", "0", "640x480x24", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (spawned != 0) {
            m_pid = 0;
            close(fds[0]);
            return;
        }
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty())
            return;
        // The number comes as the server starts listening; its first connections may still be refused.
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (Display* dpy = XOpenDisplay((":" + number).c_str())) {
                XCloseDisplay(dpy);
                m_display = ":" + number;
                return;
            }
            usleep(20000);
        }
    }
    ~Xvfb()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = 0;
    std::string m_display;
};

// The environment of an X11 session on that server, restored afterwards.
class Session {
public:
    explicit Session(const std::string& display)
        : m_display(qgetenv("DISPLAY")), m_type(qgetenv("XDG_SESSION_TYPE")), m_wayland(qgetenv("WAYLAND_DISPLAY"))
    {
        qputenv("DISPLAY", QByteArray::fromStdString(display));
        qunsetenv("WAYLAND_DISPLAY");
        qputenv("XDG_SESSION_TYPE", "x11");
    }
    ~Session()
    {
        restore("DISPLAY", m_display);
        restore("XDG_SESSION_TYPE", m_type);
        restore("WAYLAND_DISPLAY", m_wayland);
    }

private:
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QByteArray m_display, m_type, m_wayland;
};

} // namespace testsupport
