#pragma once
#include <QString>

#include <optional>

// Why a request of the wallet got no usable reply: the server's reason, "offline" or "signed_out",
// and the message for the user.
struct WalletProblem {
    QString reason;
    std::optional<QString> suggestion;
    QString message;
    bool operator==(const WalletProblem&) const = default;
};
