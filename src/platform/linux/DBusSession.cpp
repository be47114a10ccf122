#include "platform/linux/DBusSession.h"

#include "platform/linux/DBusAsk.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <unistd.h>

namespace platform::native {

namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");

struct ScreenSaver {
    const char* service;
    const char* path;
};
constexpr ScreenSaver kScreenSavers[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver"},
    {"org.mate.ScreenSaver", "/org/mate/ScreenSaver"},
};

} // namespace

DBusSession::DBusSession(QObject* parent)
    : DBusSession(QDBusConnection::sessionBus(), QDBusConnection::systemBus(), parent) {}

DBusSession::DBusSession(const QDBusConnection& userBus, const QDBusConnection& systemBus, QObject* parent)
    : Session(parent), m_userBus(userBus), m_systemBus(systemBus)
{
    if (m_userBus.isConnected())
        watchScreenSavers();
    if (m_systemBus.isConnected())
        findSession();
}

void DBusSession::watchScreenSavers()
{
    // On the user's own bus any sender may speak for the screensaver, so none is singled out:
    // a screensaver that starts later is heard too.
    for (const ScreenSaver& saver : kScreenSavers) {
        m_userBus.connect(QString(), QString(), QString::fromLatin1(saver.service), QStringLiteral("ActiveChanged"),
                          this, SLOT(onScreenSaverActive(bool)));
    }
    for (const ScreenSaver& saver : kScreenSavers) {
        auto message = QDBusMessage::createMethodCall(QString::fromLatin1(saver.service),
                                                      QString::fromLatin1(saver.path),
                                                      QString::fromLatin1(saver.service), QStringLiteral("GetActive"));
        ask(m_userBus, message, this, [this](const QDBusMessage& reply) {
            if (!m_screenSaverHeard && answered(reply) && reply.arguments().first().toBool())
                setAsleep(true);
        });
    }
}

void DBusSession::findSession()
{
    // Only logind's own signals count on the system bus: they are matched by its unique name.
    askOwner(m_systemBus, kLogind, this, [this](const QString& owner) {
        if (owner.isEmpty())
            return;  // no logind: locks, user switches and sleep stay unknown
        m_logind = owner;
        m_systemBus.connect(m_logind, QStringLiteral("/org/freedesktop/login1"), kManager,
                            QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)));
        inhibitSleep();
        QStringList methods;
        if (!qEnvironmentVariableIsEmpty("XDG_SESSION_ID"))
            methods << QStringLiteral("GetSession");
        methods << QStringLiteral("GetSessionByPID");
        askSession(methods);
    });
}

// The session named by XDG_SESSION_ID, else the one this process belongs to.
void DBusSession::askSession(QStringList methods)
{
    if (methods.isEmpty())
        return;
    const QString method = methods.takeFirst();
    auto message = QDBusMessage::createMethodCall(m_logind, QStringLiteral("/org/freedesktop/login1"),
                                                  QStringLiteral("org.freedesktop.login1.Manager"), method);
    if (method == QLatin1String("GetSession"))
        message << qEnvironmentVariable("XDG_SESSION_ID");
    else
        message << uint(::getpid());
    ask(m_systemBus, message, this, [this, methods](const QDBusMessage& reply) {
        const QString path =
            answered(reply) ? qdbus_cast<QDBusObjectPath>(reply.arguments().first()).path() : QString();
        if (path.isEmpty() || path == QLatin1String("/"))
            askSession(methods);
        else
            watchSession(path);
    });
}

void DBusSession::watchSession(const QString& path)
{
    m_sessionPath = path;
    m_systemBus.connect(m_logind, path, kSessionInterface, QStringLiteral("Lock"), this, SLOT(onLock()));
    m_systemBus.connect(m_logind, path, kSessionInterface, QStringLiteral("Unlock"), this, SLOT(onUnlock()));
    m_systemBus.connect(m_logind, path, kProperties, QStringLiteral("PropertiesChanged"), this,
                        SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
    auto message = QDBusMessage::createMethodCall(m_logind, path, kProperties, QStringLiteral("GetAll"));
    message << kSessionInterface;
    ask(m_systemBus, message, this, [this, askedAt = m_told.now()](const QDBusMessage& reply) {
        if (answered(reply))
            applySession(m_told.fresh(qdbus_cast<QVariantMap>(reply.arguments().first()), askedAt));
    });
}

// Properties the service only named as changed are read again.
void DBusSession::readSession(const QStringList& names)
{
    for (const QString& name : names) {
        auto message = QDBusMessage::createMethodCall(m_logind, m_sessionPath, kProperties, QStringLiteral("Get"));
        message << kSessionInterface << name;
        ask(m_systemBus, message, this, [this, name, askedAt = m_told.now()](const QDBusMessage& reply) {
            if (answered(reply) && !m_told.stale(name, askedAt))
                applySession({{name, qdbus_cast<QDBusVariant>(reply.arguments().first()).variant()}});
        });
    }
}

void DBusSession::applySession(const QVariantMap& properties)
{
    const auto locked = properties.constFind(QStringLiteral("LockedHint"));
    if (locked != properties.constEnd() && locked->canConvert<bool>())
        setLocked(locked->toBool());
    const auto active = properties.constFind(QStringLiteral("Active"));
    if (active != properties.constEnd() && active->canConvert<bool>())
        setActive(active->toBool());
}

void DBusSession::inhibitSleep()
{
    if (m_inhibitor.isValid() || m_inhibiting)
        return;
    m_inhibiting = true;
    auto message = QDBusMessage::createMethodCall(m_logind, QStringLiteral("/org/freedesktop/login1"), kManager,
                                                  QStringLiteral("Inhibit"));
    message << QStringLiteral("sleep") << QStringLiteral("Vantel") << QStringLiteral("Saving the day's records")
            << QStringLiteral("delay");
    ask(m_systemBus, message, this, [this](const QDBusMessage& reply) {
        m_inhibiting = false;
        if (answered(reply))
            m_inhibitor = qdbus_cast<QDBusUnixFileDescriptor>(reply.arguments().first());
    });
}

void DBusSession::onPrepareForSleep(bool sleeping)
{
    if (!sleeping) {
        emit woke();
        inhibitSleep();  // for the next sleep
        return;
    }
    emit aboutToSleep();
    m_inhibitor = QDBusUnixFileDescriptor();  // saved: the computer may sleep now
}

void DBusSession::onScreenSaverActive(bool active)
{
    m_screenSaverHeard = true;
    setAsleep(active);
}

// The Lock and Unlock signals tell what LockedHint says.
void DBusSession::onLock()
{
    m_told.told(QStringLiteral("LockedHint"));
    setLocked(true);
}

void DBusSession::onUnlock()
{
    m_told.told(QStringLiteral("LockedHint"));
    setLocked(false);
}

void DBusSession::onPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                      const QStringList& invalidated)
{
    if (interface != kSessionInterface)
        return;
    m_told.told(changed);
    applySession(changed);
    QStringList wanted;
    for (const QString& name : invalidated) {
        if (name == QLatin1String("LockedHint") || name == QLatin1String("Active"))
            wanted << name;
    }
    readSession(wanted);
}

void DBusSession::setAsleep(bool asleep)
{
    if (std::exchange(m_asleep, asleep) != asleep)
        emit screensAsleepChanged(asleep);
}

void DBusSession::setLocked(bool locked)
{
    if (std::exchange(m_locked, locked) != locked)
        emit lockedChanged(locked);
}

void DBusSession::setActive(bool active)
{
    if (std::exchange(m_active, active) != active)
        emit activeChanged(active);
}

} // namespace platform::native
