#include "platform/linux/SecretKeychain.h"

#include <qt6keychain/keychain.h>

namespace platform::native {
namespace {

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
    connect(job, &QKeychain::Job::finished, this, [done = std::move(done)](QKeychain::Job* finished) {
        auto* readJob = static_cast<QKeychain::ReadPasswordJob*>(finished);
        switch (readJob->error()) {
        case QKeychain::NoError: done({Status::found, readJob->binaryData()}); break;
        case QKeychain::EntryNotFound: done({Status::notFound, {}}); break;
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
