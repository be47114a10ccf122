#pragma once
#include <QByteArray>
#include <QObject>

#include <functional>

namespace platform {

// Secrets (generic passwords by service and account). A read tells three outcomes apart, because
// only a confirmed "not found" may lead to making a new secret; "unavailable" (a locked keyring, no
// secret service yet) must wait and try again. Secrets are never kept anywhere else.
class Keychain : public QObject {
    Q_OBJECT
public:
    enum class Status { found, notFound, unavailable };
    struct Read {
        Status status = Status::unavailable;
        QByteArray secret;  // only when found
    };

    using QObject::QObject;

    // Each reports once, on the main thread.
    virtual void read(const QString& service, const QString& account, std::function<void(Read)> done) = 0;
    virtual void write(const QString& service, const QString& account, const QByteArray& secret,
                       std::function<void(bool ok)> done) = 0;
    virtual void remove(const QString& service, const QString& account, std::function<void(bool ok)> done) = 0;
};

} // namespace platform
