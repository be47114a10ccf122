#include "app/Launch.h"
#include "app/VantelApp.h"
#include "catalog/Collectible.h"
#include "mascot/Portraits.h"
#include "platform/linux/DisplayLoss.h"
#include "platform/linux/FileDefaults.h"
#include "platform/linux/LocalSingleInstance.h"
#include "platform/linux/XConnection.h"
#include "ui/AppIcon.h"
#include "ui/Fonts.h"
#include "ui/Palette.h"
#include "Version.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <csignal>
#include <cstdio>
#include <memory>

#include <malloc.h>

namespace {

// The palette the user picked, read straight from the defaults file: the portraits run before any
// part of the app, and reading must never tidy or rewrite the file. Anything unreadable is mint.
const Palette& storedPalette()
{
    QFile file(platform::native::FileDefaults::defaultPath());
    if (!file.open(QIODevice::ReadOnly))
        return Palette::named({});
    const auto values = platform::native::FileDefaults::decode(QJsonDocument::fromJson(file.readAll()).object());
    return Palette::named(values ? values->value(QStringLiteral("palette")).toString() : QString());
}

// The whole of `bytes` on standard output, flushed: whoever reads it must not take a short or
// missing text for the whole.
bool writeOut(const QByteArray& bytes)
{
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size())
        && std::fflush(stdout) == 0 && !std::ferror(stdout);
}

// Writes the portraits without touching any display; one line per picture that could not be saved.
int renderPortraits(int argc, char** argv, const QString& folder)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication gui(argc, argv);
    Fonts::registerAll();
    const QList<Portraits::Failure> failures =
        Portraits::render(QDir::current().absoluteFilePath(folder), storedPalette());
    for (const Portraits::Failure& failure : failures)
        std::fprintf(stderr, "Vantel: could not save %s: %s\n", qPrintable(QDir::toNativeSeparators(failure.path)),
                     qPrintable(failure.reason));
    return failures.isEmpty() ? 0 : 1;
}

// Where an X server answers (X11, or XWayland in a Wayland session) the app runs on xcb, so its
// windows and panels can be placed; a platform the user chose stands.
void preferXcb(const QStringList& arguments)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || arguments.contains(QStringLiteral("-platform")))
        return;
    if (platform::native::xServerAnswers())
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    // The command-line modes run to completion without an application or a display.
    const Launch::Command command = Launch::parse(arguments);
    if (command.mode == Launch::Mode::catalog) {
        const QByteArray catalog = Collectible::catalog();
        if (catalog.isEmpty() || !writeOut(catalog)) {
            std::fputs("Vantel: could not write the catalogue\n", stderr);
            return 1;
        }
        return 0;
    }
    if (command.mode == Launch::Mode::portraits)
        return renderPortraits(argc, argv, command.folder);
    if (command.mode == Launch::Mode::help || command.mode == Launch::Mode::version) {
        // A core application only, which needs no display: it names the program in the usage line.
        QCoreApplication core(argc, argv);
        const QByteArray text = command.mode == Launch::Mode::help
            ? Launch::helpText().toLocal8Bit()
            : QByteArrayLiteral("Vantel " VANTEL_VERSION "\n");
        return writeOut(text) ? 0 : 1;
    }

    // glibc raises its mmap threshold to the size of the largest block freed so far, up to 32 MiB:
    // after the history is read, the first whole days.json written (tens of MiB with years of
    // days) would be built in the heap and stay there for the rest of the run. A fixed threshold
    // keeps such buffers in their own mappings, handed back when freed; smaller ones (a frame of
    // the mascot) are still reused from the heap.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    // The names decide where the files are, so they come before anything is read.
    QCoreApplication::setApplicationName(QStringLiteral("Vantel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTEL_VERSION));
    // The one instance that runs reads its history while it sets itself up (years of days take a
    // while); a launch that will hand over to it reads nothing.
    auto instance = std::make_unique<platform::native::LocalSingleInstance>();
    KeyStore::StartedRead history;
    if (instance->lockIfFree())
        history = KeyStore::readBehind(KeyStore::defaultFileName(), QDateTime::currentSecsSinceEpoch());

    // A write to a connection whose other end has gone (the X server going first, at a logout)
    // fails as an error the program answers with a quit, instead of SIGPIPE ending it before the
    // day is saved.
    ::signal(SIGPIPE, SIG_IGN);
    preferXcb(arguments);
    // Frames put through shared memory make the next paint of the same place wait on a round trip
    // to the X server: with the live mascot that was most of the process's wake-ups at rest. Small
    // frames go as fast through the socket; whoever sets the variable themselves decides.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("vantel"));
    // Every window shows the app's icon: the installed theme's, else the same drawing made here (a
    // build run from its folder).
    QGuiApplication::setWindowIcon(
        AppIcon::icon(QIcon::hasThemeIcon(QStringLiteral("vantel")) ? QIcon::fromTheme(QStringLiteral("vantel")) : QIcon()));
    auto vantel = std::make_unique<VantelApp>(std::move(instance), std::move(history));
    // The X server going away under the program ends it as a quit does: the day saved, then the
    // app taken down, which stops every thread it started, before the process ends.
    platform::native::DisplayLoss::watch([&vantel] {
        vantel->displayLost();
        vantel.reset();
    });
    const int status = vantel->run();
    platform::native::DisplayLoss::watch({});  // the quit has saved everything; the app goes below
    return status;
}
