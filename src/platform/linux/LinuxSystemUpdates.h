#pragma once
#include "platform/SystemUpdates.h"
#include "platform/linux/ChildWorker.h"

#include <QDBusConnection>
#include <QStringList>

namespace platform {
class Clock;
class Defaults;
}

namespace platform::native {

// Where the system's update facts are read; tests point these elsewhere.
struct SystemUpdatePaths {
    QStringList osRelease = {QStringLiteral("/etc/os-release"), QStringLiteral("/usr/lib/os-release")};
    QString pointRelease = QStringLiteral("/etc/debian_version");
    QString aptConfig = QStringLiteral("/usr/bin/apt-config");
    QString procStat = QStringLiteral("/proc/stat");
    // Ubuntu's own periodic check notes a new release here; Debian has no such note.
    QString releaseUpgrade = QStringLiteral("/var/lib/ubuntu-release-upgrader/release-upgrade-available");
};

// The system's updates as a Linux desktop knows them, read only and never from the network:
// os-release for the running version (refined by Debian's point release), PackageKit's cached
// update list (GetUpdates, no refresh) as the recommended updates, apt's periodic switches from
// `apt-config dump` (run by absolute path, no shell, through a ChildWorker: a read while one runs
// waits its turn off the main thread, and going away kills the tool), and the first time we saw
// each system update offered, kept by us ("updateOffers") since the package manager keeps none.
class LinuxSystemUpdates final : public SystemUpdates {
    Q_OBJECT
public:
    LinuxSystemUpdates(const Clock& clock, Defaults* defaults, QDBusConnection systemBus = QDBusConnection::systemBus(),
                       SystemUpdatePaths paths = {}, QObject* parent = nullptr);

    void read(Done done) override;
    std::optional<QDateTime> bootTime() const override;

    // os-release's fields, unquoted.
    static QVariantMap osRelease(const QByteArray& text);
    // The distribution's os-release ID ("debian"), from the first file that reads; "linux" as
    // os-release itself defaults it.
    static QString osId(const QStringList& paths = SystemUpdatePaths().osRelease);
    // APT::Periodic's switches from `apt-config dump`: (install automatically, download automatically).
    static std::pair<bool, bool> periodic(const QByteArray& dump);
    // The distribution upgrade the system already knows of, as the one system entry of the
    // recommended updates: keyed "MSU_UPDATE_<codename>_patch_<version>", named "<distribution> <version>".
    // The note gives no codename, so the version's digits stand in for it (a codename's last
    // lower-case letter would read as a beta build).
    static std::optional<QVariantMap> releaseUpgrade(const QByteArray& note, const QString& distribution);

    // How long PackageKit may take to answer.
    std::chrono::milliseconds packageKitLimit{20'000};

private:
    void askPackageKit(std::function<void(std::optional<QVariantList>)> done);
    void finish(Reading reading, std::optional<QVariantList> updates, std::optional<QVariantMap> upgrade, Done done);

    const Clock& m_clock;
    Defaults* m_defaults;
    QDBusConnection m_bus;
    SystemUpdatePaths m_paths;
    ChildWorker m_children{this};
};

} // namespace platform::native
