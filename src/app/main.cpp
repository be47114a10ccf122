#include "app/Launch.h"
#include "app/VantelApp.h"
#include "economy/Collectible.h"
#include "mascot/Portraits.h"
#include "Version.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    // The command-line modes run to completion without an application or a display.
    const Launch::Command command = Launch::parse(arguments);
    if (command.mode == Launch::Mode::catalog) {
        const QByteArray catalog = Collectible::catalog();
        std::fwrite(catalog.constData(), 1, size_t(catalog.size()), stdout);
        return 0;
    }
    if (command.mode == Launch::Mode::portraits) {
        QCoreApplication core(argc, argv);
        Portraits::render(QDir::current().absoluteFilePath(command.folder));
        return 0;
    }

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("vantel"));
    VantelApp vantel;
    return vantel.run();
}
