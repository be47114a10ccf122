#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/mount.h>

namespace testsupport {

// A 64 KiB tmpfs of its own, to be filled up, so that a full disk is tried for real. Mounting needs
// root; where it is refused, mounted() is false and a test takes another way to a failing write.
class SmallDisk {
public:
    SmallDisk()
    {
        m_mounted = m_dir.isValid()
            && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                       "size=64k,mode=0700") == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    // Takes every byte of room that is left; gives how much that was.
    qint64 fill()
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return 0;
        qint64 taken = 0;
        for (const qsizetype block : {qsizetype(4096), qsizetype(1)}) {
            const QByteArray bytes(block, 'f');
            qint64 n = 0;
            while ((n = filler.write(bytes)) > 0)
                taken += n;
        }
        return taken;
    }
    void release() { QFile::remove(filePath(QStringLiteral("filler"))); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace testsupport
