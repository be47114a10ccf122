// The export card's owner check against the real polkitd, asked by an ordinary user as on a
// desktop: the test (root, as in CI) starts a private system bus and a polkitd that sees only this
// test's action and rules, then runs the user's side in this program again as "nobody".
#include "friends/MoveRig.h"
#include "platform/linux/PolkitOwnerCheck.h"
#include "support/LogCapture.h"
#include "support/OrdinaryUser.h"
#include "support/Prerequisite.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace friendstest {
namespace {

using testsupport::ordinaryUid;

// The user's side: the export card with the real owner check on the system bus this program was
// given, then the save it leads to.
struct UserSide : MoveRig {
    platform::native::PolkitOwnerCheck polkit;  // the system bus, from DBUS_SYSTEM_BUS_ADDRESS
    std::optional<ProfileMove::Outcome> outcome;
    std::optional<ProfileMove::ExportCard> card;

    UserSide()
    {
        joined();
        dialogs.answer = file(QStringLiteral("mine"));
        card.emplace(false, polkit, services());
        QObject::connect(&*card, &ProfileMove::ExportCard::proceed, [this] {
            ProfileMove::save(services(), false, [this](ProfileMove::Outcome o) { outcome = std::move(o); });
        });
    }
    // Presses "Go on" and waits for the check's answer (and the save, once confirmed).
    void goOn()
    {
        card->check();
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return card->state() == ProfileMove::ExportCard::State::refused || outcome.has_value(); },
            std::chrono::seconds(20)));
    }
};

// A private system bus with polkitd on it, polkitd seeing this test's folders in place of
// /usr/share/polkit-1/actions and /etc/polkit-1/rules.d (bound over them in a mount namespace of
// its own, so nothing outside it changes and tests may run side by side).
class PrivatePolkit {
public:
    explicit PrivatePolkit(const QString& rule)
    {
        if (!m_root.isValid())
            return;
        // polkitd runs as its own user and the ordinary user reaches the bus's socket: both pass
        // through these folders.
        QFile::setPermissions(m_root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                 | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup
                                                 | QFile::ExeGroup);
        const QDir root(m_root.path());
        for (const char* folder : {"actions", "rules"}) {
            root.mkpath(QLatin1String(folder));
            ::chmod(QFile::encodeName(root.filePath(QLatin1String(folder))).constData(), 0755);
        }
        const QString policy = root.filePath(QStringLiteral("actions/com.tesk.Vantel.policy"));
        QFile::copy(testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/polkit/com.tesk.Vantel.policy"),
                    policy);
        ::chmod(QFile::encodeName(policy).constData(), 0644);
        if (!rule.isEmpty()) {
            QFile rules(root.filePath(QStringLiteral("rules/10-vantel-test.rules")));
            if (!rules.open(QIODevice::WriteOnly))
                return;
            rules.write(rule.toUtf8());
            rules.close();
            rules.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
        QFile config(root.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly))
            return;
        config.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <auth>EXTERNAL</auth>
  <listen>unix:path=%1</listen>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                         .arg(root.filePath(QStringLiteral("bus")))
                         .toUtf8());
        config.close();

        endWithThisProcess(m_bus);
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address")});
        if (!m_bus.waitForStarted() || !testsupport::waitUntil([&] {
                return m_bus.canReadLine() || m_bus.state() == QProcess::NotRunning;
            }))
            return;
        address = QString::fromUtf8(m_bus.readLine()).trimmed();
        if (address.isEmpty())
            return;

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address);
        m_polkitd.setProcessEnvironment(env);
        m_polkitd.setProcessChannelMode(QProcess::MergedChannels);
        endWithThisProcess(m_polkitd);
        m_polkitd.start(QStringLiteral("unshare"),
                        {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                         QStringLiteral("sh"), QStringLiteral("-c"),
                         QStringLiteral("mount --bind \"$0\" /usr/share/polkit-1/actions && "
                                        "mount --bind \"$1\" /etc/polkit-1/rules.d && exec \"$2\" --no-debug"),
                         root.filePath(QStringLiteral("actions")), root.filePath(QStringLiteral("rules")),
                         polkitd()});
        const QDBusConnection watcher = QDBusConnection::connectToBus(address, QStringLiteral("polkit-watch-%1").arg(address));
        ready = watcher.isConnected() && testsupport::waitUntil(
                                             [&] {
                                                 return m_polkitd.state() == QProcess::NotRunning
                                                     || watcher.interface()->isServiceRegistered(
                                                         QStringLiteral("org.freedesktop.PolicyKit1"));
                                             },
                                             std::chrono::seconds(20))
            && m_polkitd.state() == QProcess::Running;
        if (!ready)
            said = QString::fromUtf8(m_polkitd.readAll());
    }
    ~PrivatePolkit()
    {
        for (QProcess* process : {&m_polkitd, &m_bus}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(5000)) {
                    process->kill();
                    process->waitForFinished(5000);
                }
            }
        }
    }
    PrivatePolkit(const PrivatePolkit&) = delete;
    PrivatePolkit& operator=(const PrivatePolkit&) = delete;

    static QString polkitd()
    {
        for (const char* path : {"/usr/lib/polkit-1/polkitd", "/usr/libexec/polkitd", "/usr/lib/policykit-1/polkitd"})
            if (QFileInfo(QLatin1String(path)).isExecutable())
                return QLatin1String(path);
        return {};
    }
    // Runs one of the user's cases of this program as the ordinary user, on this bus.
    testsupport::UserRun runAsUser(const QString& test) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address);
        return testsupport::runAsOrdinaryUser(QStringLiteral("PolkitExportAsUser.") + test, env);
    }

    QString address;
    bool ready = false;
    QString said;  // polkitd's words when it did not come up

private:
    static void endWithThisProcess(QProcess& process)
    {
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    }
    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/vantel-polkit-XXXXXX")};
    QProcess m_bus;
    QProcess m_polkitd;
};

QString allowFor(uid_t uid)
{
    const passwd* user = ::getpwuid(uid);
    return QStringLiteral(R"(polkit.addRule(function(action, subject) {
    if (action.id == "com.tesk.Vantel.export-profile" && subject.user == "%1")
        return polkit.Result.YES;
});
)")
        .arg(QString::fromLocal8Bit(user ? user->pw_name : "nobody"));
}

// Root starts the daemons; the rest of the machine must have them too.
#define VANTEL_REQUIRE_POLKIT()                                                                                \
    do {                                                                                                       \
        VANTEL_WHERE_PRESENT(::geteuid() == 0, "starting polkitd needs root");                                \
        VANTEL_REQUIRE(!PrivatePolkit::polkitd().isEmpty(), "polkitd");                                        \
        VANTEL_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty(), "dbus-daemon"); \
        VANTEL_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty(), "setpriv");        \
        VANTEL_WHERE_PRESENT(QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("--mount"),          \
                                                                          QStringLiteral("true")}) == 0,       \
                             "a mount namespace for polkitd's folders");                                       \
    } while (false)

} // namespace

// ---- the ordinary user's side, run only by the cases below

TEST(PolkitExportAsUser, DISABLED_Allowed)
{
    ASSERT_NE(::getuid(), 0u);
    testsupport::LogCapture log;
    UserSide t;
    t.goOn();
    ASSERT_TRUE(t.outcome.has_value()) << log.lines().join(u'\n').toStdString();
    EXPECT_EQ(t.outcome->kind, ProfileMove::Outcome::Kind::saved) << t.outcome->text.toStdString();
    const QString path = t.file(QStringLiteral("mine.profile"));
    EXPECT_EQ(modeOf(path), 0600);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ProfileFile::read(written.readAll()));
    EXPECT_FALSE(log.contains(QStringLiteral("polkit"))) << log.lines().join(u'\n').toStdString();
}

TEST(PolkitExportAsUser, DISABLED_NoAgent)
{
    ASSERT_NE(::getuid(), 0u);
    testsupport::LogCapture log;
    UserSide t;
    t.goOn();
    EXPECT_FALSE(t.outcome.has_value());
    EXPECT_EQ(t.card->state(), ProfileMove::ExportCard::State::refused);
    EXPECT_EQ(t.card->texts().last(), QStringLiteral("It couldn't be checked that it's you, so nothing was saved."));
    EXPECT_EQ(t.card->goOn(), QStringLiteral("Try again"));
    EXPECT_FALSE(QFileInfo::exists(t.file(QStringLiteral("mine.profile"))));
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("Vantel: the owner could not be confirmed: no polkit "
                                                      "authentication agent is running to ask for the password")});
}

// ---- root's side: polkitd, then the user

// The action installed and a rule that lets the user through: polkitd answers yes to a question
// from that user with no details, and the file is written.
TEST(PolkitExport, AnOrdinaryUserAllowedByARuleSavesTheFile)
{
    VANTEL_REQUIRE_POLKIT();
    PrivatePolkit polkit(allowFor(ordinaryUid));
    ASSERT_TRUE(polkit.ready) << polkit.said.toStdString();
    const testsupport::UserRun run = polkit.runAsUser(QStringLiteral("DISABLED_Allowed"));
    EXPECT_TRUE(run.passed()) << run.output.toStdString();
}

// The action asks for the user's password and no agent is there to ask: the card refuses and the
// log says why.
TEST(PolkitExport, WithNoAgentToAskTheCardRefusesAndTheLogSaysWhy)
{
    VANTEL_REQUIRE_POLKIT();
    PrivatePolkit polkit({});
    ASSERT_TRUE(polkit.ready) << polkit.said.toStdString();
    const testsupport::UserRun run = polkit.runAsUser(QStringLiteral("DISABLED_NoAgent"));
    EXPECT_TRUE(run.passed()) << run.output.toStdString();
}

} // namespace friendstest
