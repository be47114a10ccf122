#pragma once
#include <QString>

#include <optional>

namespace platform {

// Small facts about the computer the mascot may remark on. Each read is short and synchronous;
// nothing when the system does not say.
class SystemFacts {
public:
    virtual ~SystemFacts() = default;
    // When the computer last started, seconds since 1970.
    virtual std::optional<qint64> bootTime() const = 0;
    // Bytes free for ordinary use on the volume holding the path.
    virtual std::optional<qint64> freeBytes(const QString& path) const = 0;
    // The computer's name as its owner gave it.
    virtual std::optional<QString> computerName() const = 0;
    // How many apps have windows of their own; 0 when it cannot be known.
    virtual int openApps() const = 0;
};

} // namespace platform
