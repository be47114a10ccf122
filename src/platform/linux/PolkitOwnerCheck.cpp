#include "platform/linux/PolkitOwnerCheck.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QFile>
#include <QMap>
#include <QVariantMap>

#include <unistd.h>

namespace platform::native {
namespace {

// polkit's subject: ("unix-process", {pid, start-time, uid}).
struct Subject {
    QString kind;
    QVariantMap details;
};

QDBusArgument& operator<<(QDBusArgument& out, const Subject& subject)
{
    out.beginStructure();
    out << subject.kind << subject.details;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, Subject& subject)
{
    in.beginStructure();
    in >> subject.kind >> subject.details;
    in.endStructure();
    return in;
}

using Details = QMap<QString, QString>;

// The process's start time in clock ticks since boot, field 22 of /proc/self/stat: with the pid it
// names this process and no later one that reuses the pid.
quint64 startTime()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The command name may hold blanks and parentheses: count from after the last ")".
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 19 ? fields.at(19).toULongLong() : 0;
}

constexpr uint allowUserInteraction = 1;

} // namespace

PolkitOwnerCheck::PolkitOwnerCheck(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus))
{
    qDBusRegisterMetaType<Subject>();
    qDBusRegisterMetaType<Details>();
}

void PolkitOwnerCheck::confirm(const QString&, std::function<void(bool)> done)
{
    if (!m_bus.isConnected()) {
        qWarning().noquote() << "Vantel: the owner could not be confirmed: there is no system bus to reach polkit on";
        m_refusal = Refusal::noBus;
        QMetaObject::invokeMethod(this, [done] { done(false); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.PolicyKit1"), QStringLiteral("/org/freedesktop/PolicyKit1/Authority"),
        QStringLiteral("org.freedesktop.PolicyKit1.Authority"), QStringLiteral("CheckAuthorization"));
    const Subject subject{QStringLiteral("unix-process"),
                          {{QStringLiteral("pid"), QVariant::fromValue(quint32(::getpid()))},
                           {QStringLiteral("start-time"), QVariant::fromValue(startTime())},
                           {QStringLiteral("uid"), QVariant::fromValue(qint32(::getuid()))}}};
    // No details: polkit takes them only from root or the action's owner and refuses everyone else
    // outright. The agent shows the action's own message, translated in the policy file.
    const Details details;
    message << QVariant::fromValue(subject) << action << QVariant::fromValue(details)
            << QVariant::fromValue(allowUserInteraction) << QString();
    message.setAutoStartService(false);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, int(m_limit.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, done = std::move(done)] {
        watcher->deleteLater();
        Refusal why = Refusal::unknown;
        const bool yes = PolkitOwnerCheck::answered(watcher->reply(), why);
        m_refusal = why;
        done(yes);
    });
}

bool PolkitOwnerCheck::answered(const QDBusMessage& reply, Refusal& why)
{
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // Say why, once: an action missing from an installed copy or a refusal reads here.
        qWarning().noquote() << "Vantel: polkit could not confirm the owner:" << reply.errorMessage();
        return false;
    }
    // (is_authorized, is_challenge, details): only a plain yes counts.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return false;
    const QDBusArgument result = reply.arguments().first().value<QDBusArgument>();
    if (result.currentSignature() != QLatin1StringView("(bba{ss})"))
        return false;
    bool authorized = false;
    bool challenge = false;
    Details told;
    result.beginStructure();
    result >> authorized >> challenge >> told;
    result.endStructure();
    // Asked with interaction allowed, a challenge comes back only when no agent was there to ask.
    if (challenge) {
        qWarning().noquote() << "Vantel: the owner could not be confirmed: no polkit authentication agent is "
                                "running to ask for the password";
        why = Refusal::noAgent;
    } else if (!authorized && told.value(QStringLiteral("polkit.dismissed")) == u"true") {
        why = Refusal::dismissed;  // the agent asked and the prompt was closed
    }
    return authorized && !challenge;
}

} // namespace platform::native

