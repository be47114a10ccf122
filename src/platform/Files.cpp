#include "platform/Files.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::Files {
namespace {

constexpr mode_t privateMask = S_IRWXG | S_IRWXO;

// "days.json" -> "days.corrupt-1767225600.json", "deck.sealed" -> "deck.unreadable-1767225600.sealed";
// a name already taken gets "-2", "-3"...
QString asideName(const QFileInfo& file, Fault fault, qint64 unixSeconds)
{
    const QString base = file.completeBaseName()
        + (fault == Fault::corrupt ? QStringLiteral(".corrupt-") : QStringLiteral(".unreadable-"))
        + QString::number(unixSeconds);
    const QString extension = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    QString name = base + extension;
    for (int n = 2; QFileInfo::exists(file.dir().filePath(name)) && n < 100; ++n)
        name = base + QLatin1Char('-') + QString::number(n) + extension;
    return name;
}

void tightenAt(int dirFd, int depth)
{
    DIR* dir = fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return;
    }
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        struct stat info {};
        if (fstatat(dirfd(dir), name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(info.st_mode)) {
            if (info.st_mode & privateMask)
                fchmodat(dirfd(dir), name, info.st_mode & ~privateMask & 07777, 0);
        } else if (S_ISDIR(info.st_mode) && depth > 0 && (info.st_mode & privateMask)) {
            // A folder already closed to others hides what it holds: years of hours files need
            // no look each start.
            const int child = openat(dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0)
                continue;
            fchmod(child, info.st_mode & ~privateMask & 07777);
            tightenAt(child, depth - 1);
        }
    }
    closedir(dir);  // closes dirFd too
}

// The six letters and digits a save's temporary adds after its file's name and a point.
bool isTemporaryTail(std::string_view tail)
{
    return tail.size() == 6 && std::all_of(tail.begin(), tail.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

// "<name>.json.XXXXXX" or "<name>.sealed.XXXXXX": the temporary of a save cut short.
bool isLeftover(std::string_view name)
{
    if (name.size() < 7)
        return false;
    const std::string_view kept = name.substr(0, name.size() - 7);
    const auto keptAs = [kept](std::string_view extension) {
        return kept.size() > extension.size() && kept.ends_with(extension);
    };
    return name[name.size() - 7] == '.' && isTemporaryTail(name.substr(name.size() - 6))
        && (keptAs(".json") || keptAs(".sealed"));
}

// A folder opened for reading its names, never through a link; none when it cannot be.
DIR* openFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    DIR* dir = fdopendir(fd);
    if (!dir)
        ::close(fd);
    return dir;
}

} // namespace

void removeLeftovers(const QString& folder, int depth)
{
    // Names only, read straight from the folder: the hours folder holds a file per day of history.
    DIR* dir = openFolder(folder);
    if (!dir)
        return;
    const int fd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat info {};
            if (fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_LNK;
        }
        if (type == DT_DIR) {
            if (depth > 0)
                removeLeftovers(folder + QLatin1Char('/') + QFile::decodeName(entry->d_name), depth - 1);
        } else if (type == DT_REG && isLeftover(name)) {
            unlinkat(fd, entry->d_name, 0);
        }
    }
    closedir(dir);  // closes fd too
}

void removeLeftoversOf(const QString& path)
{
    const QFileInfo file(path);
    const QByteArray prefix = QFile::encodeName(file.fileName()) + '.';
    DIR* dir = openFolder(file.absolutePath());
    if (!dir)
        return;
    const int fd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (!name.starts_with(std::string_view(prefix.constData(), size_t(prefix.size())))
            || !isTemporaryTail(name.substr(size_t(prefix.size()))))
            continue;
        struct stat info {};
        if (fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            unlinkat(fd, entry->d_name, 0);
    }
    closedir(dir);  // closes fd too
}

bool makeFolder(const QString& folder)
{
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    if (QFileInfo(absolute).isDir())
        return true;
    // Parents first: each folder made here is the owner's alone from the start.
    const qsizetype slash = absolute.lastIndexOf(QLatin1Char('/'));
    if (slash > 0 && !makeFolder(absolute.left(slash)))
        return false;
    return ::mkdir(QFile::encodeName(absolute).constData(), 0700) == 0 || QFileInfo(absolute).isDir();
}

void tighten(const QString& folder, int depth)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    if (fstat(fd, &info) == 0 && (info.st_mode & privateMask))
        fchmod(fd, info.st_mode & ~privateMask & 07777);
    tightenAt(fd, depth);
}

bool save(const QString& path, QByteArrayView data, QString* error)
{
    return save(path, data, error, {});
}

bool save(const QString& path, QByteArrayView data, QString* error,
          const std::function<void(int descriptor)>& beforeCommit)
{
    const auto failed = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QString folder = QFileInfo(path).absolutePath();
    if (!makeFolder(folder))
        return failed(QStringLiteral("could not create the folder %1").arg(folder));

    QSaveFile file(path);
    // Unbuffered, so that a full disk fails a write here. A buffered file under the buffer's size
    // would fail only at the flush inside commit(), which still renames the empty temporary file
    // over the real one and reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(file.errorString());
    // Owner-only before the first byte, and checked: a file system that will not take the mode
    // gets no file at all rather than one others can read.
    struct stat mode {};
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || ::fstat(file.handle(), &mode) != 0
        || (mode.st_mode & privateMask)) {
        file.cancelWriting();
        return failed(QStringLiteral("could not make the file readable by its owner only"));
    }
    qint64 written = 0;
    while (written < data.size()) {
        // A short write (the disk filled up midway) is followed by one that reports why.
        const qint64 n = file.write(data.data() + written, data.size() - written);
        if (n <= 0)
            break;
        written += n;
    }
    if (written != data.size() || file.error() != QFileDevice::NoError) {
        const QString why = file.errorString();
        file.cancelWriting();
        return failed(why);
    }
    if (beforeCommit)
        beforeCommit(file.handle());
    if (!file.commit())
        return failed(file.errorString());
    return true;
}

bool setAside(const QString& path, Fault fault, const QString& reason, qint64 unixSeconds)
{
    const QFileInfo info(path);
    const QString name = asideName(info, fault, unixSeconds);
    QFile file(path);
    const QString moved = info.dir().filePath(name);
    if (file.rename(moved)) {
        // The copy is as private as the kept files, whatever mode the old file had.
        struct stat mode {};
        const QByteArray native = QFile::encodeName(moved);
        if (::lstat(native.constData(), &mode) == 0 && S_ISREG(mode.st_mode) && (mode.st_mode & privateMask))
            ::chmod(native.constData(), mode.st_mode & ~privateMask & 07777);
        qWarning().noquote() << QStringLiteral("Vantel: could not read %1, moved it to %2: %3").arg(path, name, reason);
        return true;
    }
    qWarning().noquote()
        << QStringLiteral("Vantel: could not read %1, could not move it aside (%2), leaving it untouched: %3")
               .arg(path, file.errorString(), reason);
    return false;
}

Loaded load(const QString& path, qint64 unixSeconds)
{
    QFile file(path);
    if (!file.exists())
        return {};
    QByteArray data;
    if (file.open(QIODevice::ReadOnly)) {
        data = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return {std::move(data), false};
    }
    const QString why = file.errorString();
    file.close();
    return {std::nullopt, !setAside(path, Fault::unreadable, why, unixSeconds)};
}

} // namespace platform::Files
