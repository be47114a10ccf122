// A tray host on the session bus for outside.py's opening from the tray: it serves the
// StatusNotifierWatcher, says each item that registers ("item <service><path>") and, for every line
// "activate" read on its input, clicks the newest item the way a panel does (Activate at 0, 0),
// saying "asked" once the call is on its way. "ready" tells that the watcher serves.
#include "support/StatusNotifierWatcher.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {
void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    testsupport::StatusNotifierWatcher watcher(bus);
    if (!watcher.isServing()) {
        std::fprintf(stderr, "bench_tray_host: could not serve the watcher on the session bus\n");
        return 1;
    }
    QObject::connect(&watcher, &testsupport::StatusNotifierWatcher::StatusNotifierItemRegistered,
                     [](const QString& item) { say(QStringLiteral("item ") + item); });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, qsizetype(n));
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            if (pending.left(end).trimmed() != "activate")
                continue;
            if (watcher.registered().isEmpty()) {
                say(QStringLiteral("none"));
                continue;
            }
            const auto& item = watcher.registered().constLast();
            QDBusMessage call = QDBusMessage::createMethodCall(item.service, item.path,
                                                               QStringLiteral("org.kde.StatusNotifierItem"),
                                                               QStringLiteral("Activate"));
            call << 0 << 0;
            bus.asyncCall(call);
            say(QStringLiteral("asked"));
        }
    });
    say(QStringLiteral("ready"));
    return QCoreApplication::exec();
}
