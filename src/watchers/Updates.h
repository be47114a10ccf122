#pragma once
#include "platform/AppUpdates.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QTimer;
namespace platform {
class Clock;
class Defaults;
}

// The app's own updates: a check of the release feed once a day and whenever the user asks, and
// the one fact the rest of the app shows, the newer version a check found, kept across launches
// under "updateAvailable". A newer release is announced and its page opened; nothing is ever
// downloaded or run: the package manager installs it.
class Updates final : public QObject {
    Q_OBJECT
public:
    // The modal notes a user-asked check may end with.
    enum class Note {
        upToDate,       // "Vantel is up to date"
        upToDateAgain,  // the same, asked again within a minute: "Checked a moment ago: …"
        failed,         // the feed could not be read
    };
    struct Services {
        const platform::Clock& clock;
        platform::Defaults& defaults;
        platform::AppUpdates& feed;
        QString current = Updates::running();
        bool fromBuildTree = Updates::runsFromBuildTree();
    };

    explicit Updates(Services services, QObject* parent = nullptr);
    ~Updates() override;

    // The running version: the build's own, "dev" when it has none.
    static QString running();
    // Whether this program runs out of a build folder (a CMake cache beside it or above it).
    static bool runsFromBuildTree();

    const QString& current() const { return s.current; }
    // The newer version a check found; none when there is none or the running one caught up.
    const std::optional<QString>& available() const { return m_available; }
    std::optional<QDateTime> upToDateAt() const { return m_upToDateAt; }
    // The feed's site's "/changelog/" page; empty without a feed.
    QUrl changelog() const;
    bool isStarted() const { return m_started; }

    // Starts the daily checks, the first at once; nothing without a feed or from a build folder.
    void start();
    // A check the user asked for (the panel's update row, the update callout).
    void check();

    // Numeric comparison of two versions, digit run by digit run (2.10 after 2.9); a missing run
    // counts as 0. Only meaningful for texts isVersion() accepts.
    static int compare(const QString& a, const QString& b);
    // Digits and dots only, starting and ending with a digit, at most 32 characters.
    static bool isVersion(const QString& text);
    // The stored version when it is still newer than the running one.
    static std::optional<QString> found(const std::optional<QString>& stored, const QString& current);
    // The page to open for a release: its own when it is https on the feed's site, else the changelog.
    QUrl pageFor(const QString& page) const;

signals:
    void availableChanged();
    // What a check the user asked for asks of the app: to come forward first, for what follows;
    // to open the page of the newer version it found; or to say what it found otherwise.
    void activateRequested();
    void openPageRequested(const QUrl& page);
    void noteRequested(Updates::Note note);

private:
    QUrl feed() const;
    void ask(bool userAsked);
    void answered(const platform::AppUpdates::Answer& answer);
    void setAvailable(const std::optional<QString>& version);

    Services s;
    std::optional<QString> m_available;
    std::optional<QDateTime> m_upToDateAt;
    QUrl m_page;  // the announced release's page, once a check found one this run
    QTimer* m_daily;
    bool m_started = false;
    bool m_asking = false;
    bool m_userWaiting = false;
};
