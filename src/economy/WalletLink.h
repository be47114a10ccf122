#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

// The wallet's way to the server, handed in by whoever owns the server client: every request is
// signed and resumes on the main thread. Without a link the wallet is as good as offline.
struct WalletLink {
    // Why a request got no usable reply: the server's reason, "offline" or "signed_out", and the
    // message for the user.
    struct Problem {
        QString reason;
        std::optional<QString> suggestion;
        QString message;
        bool operator==(const Problem&) const = default;
    };
    // The body of a 2xx reply (possibly empty), or why there is none.
    using Answer = std::variant<QByteArray, Problem>;

    std::function<void(const QString& method, const QString& path, const std::optional<QJsonObject>& body,
                       std::function<void(Answer)> done)>
        ask;
    // Whether this computer has joined: the wallet is asked for only then.
    std::function<bool()> joined;
    // The problem of a reason the wallet finds on its own ("offline", "update"), worded for the user.
    std::function<Problem(const QString& reason)> problem;
};
