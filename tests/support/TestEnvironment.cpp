#include "support/TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

namespace testsupport {
namespace {
QTemporaryDir* folder = nullptr;
}

void TestEnvironment::setUp()
{
    folder = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/vantel-test-XXXXXX"));
    const QString base = folder->path();
    const auto make = [&](const char* variable, const char* name) {
        const QString path = base + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, path.toLocal8Bit());
    };
    make("XDG_CONFIG_HOME", "config");
    make("XDG_DATA_HOME", "data");
    make("XDG_CACHE_HOME", "cache");
    make("XDG_STATE_HOME", "state");
    make("XDG_RUNTIME_DIR", "runtime");
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void TestEnvironment::tearDown()
{
    delete folder;
    folder = nullptr;
}

QString TestEnvironment::root()
{
    return folder ? folder->path() : QString();
}

QString TestEnvironment::sourceDir()
{
    return QStringLiteral(VANTEL_SOURCE_DIR);
}

QString TestEnvironment::galleryFolder()
{
    QString folder = qEnvironmentVariable("VANTEL_GALLERY_DIR");
    if (folder.isEmpty())
        folder = root() + QStringLiteral("/gallery");
    QDir().mkpath(folder);
    return folder;
}

} // namespace testsupport
