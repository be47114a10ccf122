#pragma once
#include <QDateTime>
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace platform {

// The operating system's update situation, read without any network or privilege.
class SystemUpdates : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    struct Reading {
        // The update preferences under their system names ("RecommendedUpdates",
        // "FirstOfferDateDictionary", "AutomaticDownload" ...), dates as QDateTime.
        QVariantMap preferences;
        QString running;  // the running system's version, "12" or "12.5"
        QString build;    // the running system's build
        std::optional<QDateTime> fileDate;  // when the system's version file last changed
        QString system;   // the system's own name ("Debian GNU/Linux"); empty when unknown
    };
    using Done = std::function<void(Reading)>;

    // Returns at once; `done` runs exactly once on the main thread unless this object is gone.
    virtual void read(Done done) = 0;

    // When the computer last started; nothing when that cannot be read.
    virtual std::optional<QDateTime> bootTime() const = 0;
};

} // namespace platform
