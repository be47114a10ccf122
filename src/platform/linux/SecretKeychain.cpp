#include "platform/linux/SecretKeychain.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDBusMessage>
#include <QLibrary>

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

// A job belongs to no one and goes once it has finished: libsecret answers a job it was handed
// even after whoever asked is gone, and a job deleted with its asker would be answered freed (the
// keychain of a test made again, the program's at quit). Its answer reaches the asker only while
// the asker lives.
template <typename Job>
Job* makeJob(const QString& service, const QString& account)
{
    auto* job = new Job(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(account);
    return job;
}

// libsecret keeps its connection to the Secret Service, and the session secrets travel in, for the
// rest of the process: once the keyring daemon restarts, every call on them fails ("NoSession", an
// unknown object) until they are let go. QtKeychain loads libsecret itself and has no way to let
// them go, so this asks libsecret directly; the next call connects afresh.
void forgetSecretService()
{
    using Disconnect = void (*)();
    if (auto disconnect = reinterpret_cast<Disconnect>(
            QLibrary::resolve(QStringLiteral("secret-1"), 0, "secret_service_disconnect")))
        disconnect();
}

// Starts the job `make` builds. Such a stale connection reads as OtherError, so after that error
// the job runs once more on a fresh connection; a locked keyring or a refusal (AccessDenied) and a
// missing entry are answers, not a stale connection, and are never asked twice.
template <typename Job>
void runOnce(QObject* context, std::function<Job*()> make, std::function<void(Job*)> done, bool retried = false)
{
    Job* job = make();
    QObject::connect(job, &QKeychain::Job::finished, context,
                     [context, make, done, retried](QKeychain::Job* finished) {
                         if (finished->error() == QKeychain::OtherError && !retried) {
                             forgetSecretService();
                             return runOnce<Job>(context, make, done, true);
                         }
                         done(static_cast<Job*>(finished));
                     });
    job->start();
}

} // namespace

void SecretKeychain::read(const QString& service, const QString& account, std::function<void(Read)> done)
{
    runOnce<QKeychain::ReadPasswordJob>(
        this, [this, service, account] { return makeJob<QKeychain::ReadPasswordJob>(service, account); },
        [this, done = std::move(done)](QKeychain::ReadPasswordJob* job) {
            switch (job->error()) {
            case QKeychain::NoError: done({Status::found, job->binaryData()}); break;
            case QKeychain::EntryNotFound: confirmNotFound(this, done); break;
            default: done({Status::unavailable, {}}); break;  // locked, no service, refused: try later
            }
        });
}

void SecretKeychain::write(const QString& service, const QString& account, const QByteArray& secret,
                           std::function<void(bool)> done)
{
    runOnce<QKeychain::WritePasswordJob>(
        this,
        [this, service, account, secret] {
            auto* job = makeJob<QKeychain::WritePasswordJob>(service, account);
            job->setBinaryData(secret);
            return job;
        },
        [done = std::move(done)](QKeychain::WritePasswordJob* job) {
            if (done)
                done(job->error() == QKeychain::NoError);
        });
}

void SecretKeychain::remove(const QString& service, const QString& account, std::function<void(bool)> done)
{
    runOnce<QKeychain::DeletePasswordJob>(
        this, [this, service, account] { return makeJob<QKeychain::DeletePasswordJob>(service, account); },
        [done = std::move(done)](QKeychain::DeletePasswordJob* job) {
            // Removing what is not there leaves the keychain as wanted.
            if (done)
                done(job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound);
        });
}

} // namespace platform::native
