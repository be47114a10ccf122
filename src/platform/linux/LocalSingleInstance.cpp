#include "platform/linux/LocalSingleInstance.h"

#include <QDir>
#include <QFileInfo>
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
    : LocalSingleInstance(std::move(folder), passes, Pause([pause] { QThread::msleep(quint64(pause.count())); }),
                          parent)
{
}

LocalSingleInstance::LocalSingleInstance(QString folder, int passes, Pause pause, QObject* parent)
    : SingleInstance(parent), m_folder(std::move(folder)), m_passes(passes), m_pause(std::move(pause)),
      m_lock(m_folder + QStringLiteral("/vantel.lock"))
{
}

LocalSingleInstance::~LocalSingleInstance() = default;

bool LocalSingleInstance::lockIfFree()
{
    QDir().mkpath(m_folder);
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return m_lock.tryLock();
}

bool LocalSingleInstance::claim()
{
    if (m_server)
        return true;
    if (lockIfFree()) {
        listen();
        return true;
    }
    // An instance that answers gets the hand-off at once. One that holds the lock without answering
    // is on its way out (or not listening yet): wait for it, pausing only while it holds on. The lock
    // makes the decision atomic, so two launches at the same moment never both step aside.
    for (int pass = 0; pass < m_passes; ++pass) {
        if (m_lock.tryLock())
            break;
        if (handOff())
            return false;
        m_pause();
    }
    if (!m_lock.tryLock()) {
        handOff();
        return false;
    }
    listen();
    return true;
}

void LocalSingleInstance::release()
{
    // Closing removes the socket: a later launch finds nobody to answer and waits for the lock.
    if (m_server)
        m_server->close();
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
    // A running instance's socket accepts at once; no socket, or a refused one, means nobody answers.
    QLocalSocket socket;
    socket.connectToServer(m_folder + QStringLiteral("/vantel.socket"));
    if (!socket.waitForConnected(500))
        return false;
    socket.write(QByteArray(message) + '\n');
    const bool sent = socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(200);
    return sent;
}

} // namespace platform::native
