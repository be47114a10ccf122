#include "platform/linux/SecretKeychain.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDBusMessage>

#include <qt6keychain/keychain.h>

namespace platform::native {
namespace {

const QString secrets = QStringLiteral("org.freedesktop.secrets");

// A locked keyring hides its items, so a search there answers "not found" for a secret that
// is only out of reach. "Not found" stands only when the default collection is open; a locked
// one, or one that cannot be asked, is "unavailable".
void confirmNotFound(QObject* context, std::function<void(Keychain::Read)> done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage alias = QDBusMessage::createMethodCall(secrets, QStringLiteral("/org/freedesktop/secrets"),
                                                        QStringLiteral("org.freedesktop.Secret.Service"),
                                                        QStringLiteral("ReadAlias"));
    alias << QStringLiteral("default");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(alias), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [context, done](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *call;
        if (reply.isError())
            return done({Keychain::Status::unavailable, {}});
        const QString path = reply.value().path();
        if (path == QLatin1StringView("/"))
            return done({Keychain::Status::notFound, {}});  // no collection at all: nothing stored
        QDBusMessage locked = QDBusMessage::createMethodCall(secrets, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                             QStringLiteral("Get"));
        locked << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
        auto* second = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(locked), context);
        QObject::connect(second, &QDBusPendingCallWatcher::finished, context, [done](QDBusPendingCallWatcher* asked) {
            asked->deleteLater();
            const QDBusPendingReply<QDBusVariant> answer = *asked;
            const bool open = !answer.isError() && answer.value().variant().toBool() == false;
            done({open ? Keychain::Status::notFound : Keychain::Status::unavailable, {}});
        });
    });
}

template <typename Job>
Job* makeJob(const QString& service, const QString& account, QObject* parent)
{
    auto* job = new Job(service, parent);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(account);
    return job;
}

} // namespace

void SecretKeychain::read(const QString& service, const QString& account, std::function<void(Read)> done)
{
    auto* job = makeJob<QKeychain::ReadPasswordJob>(service, account, this);
    connect(job, &QKeychain::Job::finished, this, [this, done = std::move(done)](QKeychain::Job* finished) {
        auto* readJob = static_cast<QKeychain::ReadPasswordJob*>(finished);
        switch (readJob->error()) {
        case QKeychain::NoError: done({Status::found, readJob->binaryData()}); break;
        case QKeychain::EntryNotFound: confirmNotFound(this, done); break;
        default: done({Status::unavailable, {}}); break;  // locked, no service, refused: try later
        }
    });
    job->start();
}

void SecretKeychain::write(const QString& service, const QString& account, const QByteArray& secret,
                           std::function<void(bool)> done)
{
    auto* job = makeJob<QKeychain::WritePasswordJob>(service, account, this);
    job->setBinaryData(secret);
    connect(job, &QKeychain::Job::finished, this, [done = std::move(done)](QKeychain::Job* finished) {
        if (done)
            done(finished->error() == QKeychain::NoError);
    });
    job->start();
}

void SecretKeychain::remove(const QString& service, const QString& account, std::function<void(bool)> done)
{
    auto* job = makeJob<QKeychain::DeletePasswordJob>(service, account, this);
    connect(job, &QKeychain::Job::finished, this, [done = std::move(done)](QKeychain::Job* finished) {
        // Removing what is not there leaves the keychain as wanted.
        if (done)
            done(finished->error() == QKeychain::NoError || finished->error() == QKeychain::EntryNotFound);
    });
    job->start();
}

} // namespace platform::native
