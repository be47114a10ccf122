// NetworkManager as outside.py's start sees it on a desktop: its main object on the bus this runs on
// (the stand-in system bus), in the state "connected globally". "ready" tells that it serves; it
// ends when its input closes.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

class StandInNetworkManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager")
    Q_PROPERTY(uint State READ state)
public:
    uint state() const { return 70; }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    StandInNetworkManager manager;
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/NetworkManager"), &manager,
                            QDBusConnection::ExportAllProperties)
        || !bus.registerService(QStringLiteral("org.freedesktop.NetworkManager"))) {
        std::fprintf(stderr, "bench_network_manager: could not serve on the bus\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QCoreApplication::quit();
    });
    return app.exec();
}

#include "NetworkManagerStandIn.moc"
