// A live mascot in a real window, driven over stdin by the window tests: it answers "frames" with
// how many frames it has painted, "cpu" with its processor time in clock ticks, "running" with
// whether the mascot animates, and plays an act on "act <name>". It prints "window <id>" once shown.
#include "mascot/MascotActBus.h"
#include "mascot/MascotLayerView.h"
#include "mascot/SeenActs.h"
#include "motion/DrawingPool.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/fake/FakeMotion.h"
#include "platform/linux/QtWindowState.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/SystemRandom.h"
#include "support/HeldWallet.h"
#include "support/ProcessTicks.h"
#include "ui/Fonts.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QWindow>

#include <unistd.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Fonts::registerAll();
    platform::native::SystemClock clock;
    platform::native::SystemRandom random;
    platform::native::QtWindowState windowState;
    platform::fake::FakeMotion motion;
    platform::Defaults defaults;
    platform::fake::FakeColorScheme scheme;
    Theme theme(defaults, scheme);
    testsupport::HeldWallet heldWallet;
    Inventory& inventory = *heldWallet;
    SeenActs seen(defaults);
    MascotActBus bus;
    motion::DrawingPool pool;  // the frames in motion's, as the program has one

    QWidget window;
    window.resize(200, 200);
    window.setWindowTitle(QStringLiteral("mascot probe"));
    MascotLayerView view({.clock = clock, .random = random, .window = windowState, .motion = motion,
                          .inventory = inventory, .theme = theme,
                          .brain = {.random = random, .defaults = defaults, .inventory = inventory, .seen = seen},
                          .pool = &pool},
                         &window);
    view.setGeometry(56, 56, 88, 88);
    QObject::connect(&view, &MascotLayerView::windowChanged, &windowState, &platform::native::QtWindowState::setWindow);
    view.host().listen(bus);
    MascotState state;
    view.host().update(MascotCharacter::razare, {}, state, [](const QDateTime&) { return MascotState{}; });
    window.show();
    window.activateWindow();

    QTextStream out(stdout);
    out << "window " << window.windowHandle()->winId() << Qt::endl;

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer - 1);
        if (n <= 0) {
            app.quit();
            return;
        }
        for (const QByteArray& line : QByteArray(buffer, int(n)).split('\n')) {
            const QByteArray command = line.trimmed();
            if (command == "frames")
                out << "frames " << view.framesPainted() << Qt::endl;
            else if (command == "cpu")
                out << "cpu " << testsupport::ownCpuTicks() << ' ' << sysconf(_SC_CLK_TCK) << Qt::endl;
            else if (command == "running")
                out << "running " << (view.host().running() ? 1 : 0) << Qt::endl;
            else if (command.startsWith("act "))
                emit bus.requested(QString::fromLatin1(command.mid(4)), true, std::nullopt);
        }
    });
    return app.exec();
}
