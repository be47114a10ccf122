#include "platform/linux/LocalSingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::native {

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool InstanceLock::tryLock()
{
    if (m_fd >= 0)
        return true;
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

QString LocalSingleInstance::defaultFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Vantel");
}

LocalSingleInstance::LocalSingleInstance(QString folder, int passes, std::chrono::milliseconds pause,
                                         QObject* parent)
    : SingleInstance(parent), m_folder(std::move(folder)), m_passes(passes), m_pause(pause),
      m_lock(m_folder + QStringLiteral("/vantel.lock"))
{
}

LocalSingleInstance::~LocalSingleInstance() = default;

bool LocalSingleInstance::claim()
{
    if (m_lock.isLocked())
        return true;
    QDir().mkpath(m_folder);
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Another instance may be on its way out: wait for it, sleeping only while it holds on. The lock
    // makes the decision atomic, so two launches at the same moment never both step aside.
    for (int pass = 0; pass < m_passes; ++pass) {
        if (m_lock.tryLock())
            break;
        QThread::msleep(static_cast<unsigned long>(m_pause.count()));
    }
    if (!m_lock.tryLock())
        return false;
    listen();
    return true;
}

void LocalSingleInstance::listen()
{
    const QString path = m_folder + QStringLiteral("/vantel.socket");
    QLocalServer::removeServer(path);  // a socket left by a crashed instance; we hold the lock
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        qWarning("Vantel: could not listen for other launches: %s", qPrintable(m_server->errorString()));
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &LocalSingleInstance::accept);
}

void LocalSingleInstance::accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Only a process of this same user may ask for anything.
        ucred peer{};
        socklen_t size = sizeof peer;
        if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0
            || peer.uid != ::getuid()) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                if (socket->readLine(64).trimmed() == message)
                    emit openDashboardRequested();
            }
            if (socket->bytesAvailable() > 64)
                socket->abort();  // not one of ours
        });
    }
}

bool LocalSingleInstance::handOff()
{
    // The running instance may have taken the lock a moment ago and not be listening yet.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1000) {
        QLocalSocket socket;
        socket.connectToServer(m_folder + QStringLiteral("/vantel.socket"));
        if (socket.waitForConnected(500)) {
            socket.write(QByteArray(message) + '\n');
            const bool sent = socket.waitForBytesWritten(500);
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(200);
            return sent;
        }
        QThread::msleep(50);
    }
    return false;
}

} // namespace platform::native
