#pragma once
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace platform {

// The release feed of the app's own updates: asked for the newest release, it answers what the
// feed says. It never downloads or runs anything; the package manager installs releases.
class AppUpdates : public QObject {
    Q_OBJECT
public:
    // What the feed announces, as it came: the caller checks both before trusting either.
    struct Release {
        QString version;
        QString page;
    };
    // A release, or why there is none (no network, a refusal, a feed that is no feed).
    struct Answer {
        std::optional<Release> release;
        QString error;
    };
    using Done = std::function<void(const Answer& answer)>;

    using QObject::QObject;
    // Asks `feed` (https only) once; `done` runs later on the main thread, exactly once.
    virtual void fetch(const QUrl& feed, Done done) = 0;
};

} // namespace platform
