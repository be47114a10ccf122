#pragma once
#include "support/WaitUntil.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace testsupport {

// gnome-keyring's secret service on this test's own session bus, with a login keyring unlocked
// by a password of the test's, kept in folders of its own: a daemon started earlier in the same
// process (the same test run again) leaves it neither keyrings nor a control socket.
class KeyringDaemon {
public:
    bool start()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty() || !m_folders.isValid())
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
            const QString folder = m_folders.filePath(QString::fromLatin1(variable));
            if (!QDir().mkpath(folder)
                || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
                return false;
            environment.insert(QString::fromLatin1(variable), folder);
        }
        m_process.setProcessEnvironment(environment);
        m_process.setProgram(QStringLiteral("gnome-keyring-daemon"));
        m_process.setArguments({QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                QStringLiteral("--components=secrets")});
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return false;
        m_process.write("vantel-test");
        m_process.closeWriteChannel();
        // This daemon's name, not a daemon that is still on its way out.
        const uint pid = uint(m_process.processId());
        return waitUntil([pid] {
            const QDBusReply<uint> owner =
                QDBusConnection::sessionBus().interface()->servicePid(QStringLiteral("org.freedesktop.secrets"));
            return owner.isValid() && owner.value() == pid;
        }, std::chrono::seconds(20));
    }
    ~KeyringDaemon()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    // Locks every collection, as the keyring is at login before the user unlocks it.
    bool lockAll()
    {
        // Plain messages: a QDBusInterface would introspect the service, and QtDBus keeps what it
        // builds from that until the process ends.
        const QString name = QStringLiteral("org.freedesktop.secrets");
        const QString path = QStringLiteral("/org/freedesktop/secrets");
        QDBusMessage get = QDBusMessage::createMethodCall(name, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get << QStringLiteral("org.freedesktop.Secret.Service") << QStringLiteral("Collections");
        QDBusReply<QDBusVariant> collections = QDBusConnection::sessionBus().call(get);
        if (!collections.isValid())
            return false;
        QDBusMessage lock = QDBusMessage::createMethodCall(name, path, QStringLiteral("org.freedesktop.Secret.Service"),
                                                           QStringLiteral("Lock"));
        lock << collections.value().variant();
        const QDBusMessage reply = QDBusConnection::sessionBus().call(lock);
        return reply.type() == QDBusMessage::ReplyMessage;
    }

    // Unlocks the login keyring with the test's password, as the user does at the desktop's prompt.
    bool unlockLogin()
    {
        const QString name = QStringLiteral("org.freedesktop.secrets");
        QDBusMessage open = QDBusMessage::createMethodCall(name, QStringLiteral("/org/freedesktop/secrets"),
                                                           QStringLiteral("org.freedesktop.Secret.Service"),
                                                           QStringLiteral("OpenSession"));
        open << QStringLiteral("plain") << QVariant::fromValue(QDBusVariant(QString()));
        const QDBusMessage opened = QDBusConnection::sessionBus().call(open);
        if (opened.type() != QDBusMessage::ReplyMessage || opened.arguments().size() != 2)
            return false;
        const QDBusObjectPath session = opened.arguments().at(1).value<QDBusObjectPath>();
        QDBusArgument secret;
        secret.beginStructure();
        secret << session << QByteArray() << QByteArray("vantel-test") << QStringLiteral("text/plain");
        secret.endStructure();
        QDBusMessage unlock = QDBusMessage::createMethodCall(
            name, QStringLiteral("/org/freedesktop/secrets"),
            QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"),
            QStringLiteral("UnlockWithMasterPassword"));
        unlock << QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/freedesktop/secrets/collection/login")))
               << QVariant::fromValue(secret);
        return QDBusConnection::sessionBus().call(unlock).type() == QDBusMessage::ReplyMessage;
    }

    // How many items the default collection holds; -1 when it cannot be asked.
    int itemCount()
    {
        const QString name = QStringLiteral("org.freedesktop.secrets");
        QDBusMessage alias = QDBusMessage::createMethodCall(name, QStringLiteral("/org/freedesktop/secrets"),
                                                            QStringLiteral("org.freedesktop.Secret.Service"),
                                                            QStringLiteral("ReadAlias"));
        alias << QStringLiteral("default");
        QDBusReply<QDBusObjectPath> collection = QDBusConnection::sessionBus().call(alias);
        if (!collection.isValid() || collection.value().path() == QLatin1StringView("/"))
            return -1;
        QDBusMessage get = QDBusMessage::createMethodCall(name, collection.value().path(),
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Items");
        QDBusReply<QDBusVariant> items = QDBusConnection::sessionBus().call(get);
        if (!items.isValid())
            return -1;
        const QDBusArgument argument = items.value().variant().value<QDBusArgument>();
        QList<QDBusObjectPath> paths;
        argument >> paths;
        return int(paths.size());
    }
    // Ends the service, as when the keyring daemon quits with the session.
    void stop()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
        waitUntil([] {
            return !QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"));
        }, std::chrono::seconds(10));
    }

private:
    QTemporaryDir m_folders;
    QProcess m_process;  // ended before its folders go
};

} // namespace testsupport
