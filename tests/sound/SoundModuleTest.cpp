// The sound output as the program has it: a module loaded at the first sound, from beside the
// program or from ../lib/vantel, and never from a place others may write to.
#include "support/OrdinaryUser.h"
#include "SoundServerTest.h"

#include "platform/AudioDevices.h"
#include "platform/linux/PulseAudioDevices.h"
#include "platform/linux/SoundModule.h"
#include "support/LogCapture.h"
#include "support/Prerequisite.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

using platform::native::ModuleAudioOut;
using platform::native::PulseAudioDevices;
using platform::native::SoundModule;

// The program's own build folder, where the module is built beside it.
const QString programFolder = QStringLiteral(SOUND_MODULE_DIR);

PulseAudioDevices::LinkMaker linkFrom(const QString& folder)
{
    return [folder](platform::native::SoundServerLink::Listener& listener) {
        const SoundModule* module = SoundModule::find(folder);
        return module ? module->makeServerLink(listener) : nullptr;
    };
}

std::shared_ptr<const std::vector<float>> flat(float x)
{
    return std::make_shared<const std::vector<float>>(4800, x);  // 0.1 s
}

class SoundModuleOut : public SoundServerTest {};

// The volume is set before the stream opens, as the players do, and holds through a second opening:
// each backend opens at full volume of its own.
TEST_F(SoundModuleOut, TheModuleBesideTheProgramPlaysAtTheVolumeSetBeforeItsStart)
{
    ModuleAudioOut out(programFolder);
    out.setVolume(0.5f);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(out.start(1));
        EXPECT_TRUE(out.running());
        out.play(0, flat(0.4f), false);
        expectHeardAt(0.2f);
        out.stop();
        ASSERT_TRUE(eventually([&] { return server.streams() == 0; }));
        server.clearRecording();
    }
}

TEST_F(SoundModuleOut, TheModulesServerLinkListsTheServer)
{
    PulseAudioDevices devices(nullptr, linkFrom(programFolder), std::chrono::milliseconds(0));
    ASSERT_TRUE(testsupport::waitUntil([&] { return devices.ready() && devices.output(); }));
    EXPECT_EQ(devices.output()->transport, platform::fourCC("virt"));  // the server's null sink
    EXPECT_EQ(devices.othersPlaying(), false);
}

// Where the module is looked for, and what is refused. A missing or refused module leaves the program
// silent and its sound devices unknown, with one warning however often sound is asked for.
TEST_F(SoundModuleOut, TheModuleIsFoundBesideOrInstalledAndRefusedWhereOthersMayWrite)
{
    struct Case {
        const char* name;
        const char* moduleIn;  // relative to the temporary root, or none
        mode_t fileMode;
        mode_t folderMode;
        bool loads;
    };
    const Case cases[] = {
        {"installed in ../lib/vantel", "lib/vantel", 0755, 0755, true},
        {"missing", nullptr, 0, 0, false},
        {"a module others may write", "bin", 0757, 0755, false},
        {"in a folder others may write", "bin", 0755, 0777, false},
    };
    const QString built = QDir(programFolder).filePath(QLatin1String(SoundModule::fileName));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString bin = root.filePath(QStringLiteral("bin"));
        ASSERT_TRUE(QDir().mkpath(bin));
        if (c.moduleIn) {
            const QString folder = root.filePath(QLatin1String(c.moduleIn));
            const QString file = QDir(folder).filePath(QLatin1String(SoundModule::fileName));
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_TRUE(QFile::copy(built, file));
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.fileMode), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);
        }
        testsupport::LogCapture log;
        ModuleAudioOut out(bin);
        out.setVolume(0.5f);
        EXPECT_EQ(out.start(1), c.loads);
        EXPECT_EQ(out.start(1), c.loads);
        EXPECT_EQ(out.running(), c.loads);
        out.play(0, flat(0.4f), false);  // nothing, when closed
        out.stop();
        if (c.loads)
            continue;
        PulseAudioDevices devices(nullptr, linkFrom(bin), std::chrono::milliseconds(0));
        eventually([] { return false; }, 200);
        EXPECT_FALSE(devices.output());
        EXPECT_FALSE(devices.othersPlaying());
        EXPECT_FALSE(devices.micUses());
        EXPECT_EQ(log.lines().size(), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("sound stays off")));
    }
}

// The owner check as a user meets it, not as root: the module and its folder owned by an ordinary
// user, looked for by that user. A group may write to them only when it is the owner's own private
// group; a shared one (root:staff 2775, as /usr/local is on some systems) refuses the module.
TEST(SoundModuleOwner, AGroupOtherThanTheOwnersOwnMayNotWrite)
{
    VANTEL_WHERE_PRESENT(::geteuid() == 0, "needs root to hand files to another user");
    const passwd* user = ::getpwnam("daemon");  // an ordinary user with a private group of its own
    const struct group* shared = ::getgrnam("staff");
    VANTEL_WHERE_PRESENT(user && shared && QFileInfo::exists(QStringLiteral("/usr/bin/setpriv")),
                         "needs the daemon user, the staff group and setpriv");
    const uid_t uid = user->pw_uid;
    const gid_t own = user->pw_gid;
    const gid_t staff = shared->gr_gid;
    struct Case {
        const char* name;
        uid_t folderOwner;
        gid_t group;
        mode_t fileMode;
        mode_t folderMode;
        bool loads;
    };
    const Case cases[] = {
        {"owner only", uid, own, 0755, 0755, true},
        {"the owner's own group may write", uid, own, 0775, 02775, true},
        {"a shared group may write the module", uid, staff, 0775, 0755, false},
        {"a shared group may write the folder", uid, staff, 0755, 02775, false},
        {"root:staff 2775 and a module 0775", 0, staff, 0775, 02775, false},
    };
    const QString built = QDir(programFolder).filePath(QLatin1String(SoundModule::fileName));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
        const QString bin = root.filePath(QStringLiteral("bin"));
        const QString file = QDir(bin).filePath(QLatin1String(SoundModule::fileName));
        const QString helper = root.filePath(QStringLiteral("sound_module_helper"));
        ASSERT_TRUE(QDir().mkpath(bin));
        ASSERT_TRUE(QFile::copy(built, file));
        ASSERT_TRUE(QFile::copy(QStringLiteral(SOUND_MODULE_HELPER), helper));
        ASSERT_EQ(::chmod(QFile::encodeName(helper).constData(), 0755), 0);
        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), uid, c.group), 0);
        ASSERT_EQ(::chown(QFile::encodeName(bin).constData(), c.folderOwner, c.group), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.fileMode), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(bin).constData(), c.folderMode), 0);

        QProcess look;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        testsupport::openForOrdinaryUser(root.path(), environment);
        look.setProcessEnvironment(environment);
        look.start(QStringLiteral("/usr/bin/setpriv"),
                   {QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(own),
                    QStringLiteral("--clear-groups"), helper, bin});
        ASSERT_TRUE(look.waitForFinished(30000));
        ASSERT_EQ(look.exitStatus(), QProcess::NormalExit);
        const QByteArray said = look.readAllStandardError();
        EXPECT_EQ(look.exitCode(), c.loads ? 0 : 1) << said.toStdString();
        if (!c.loads) {
            EXPECT_TRUE(said.contains("is writable by others or not this user's")) << said.toStdString();
        }
    }
}

} // namespace
