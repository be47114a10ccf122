// A save killed before it is committed leaves its temporary beside the kept file; the next start
// removes it, whichever file was being saved, and leaves every other file there alone.
#include "activity/KeyStore.h"
#include "platform/fake/FakeClock.h"
#include "platform/linux/AutostartLoginItem.h"
#include "platform/linux/FileDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace killleftoverstest {

// Files named like a save's temporary: the kept file's name, a point and six letters or digits.
QStringList temporaries(const QString& folder)
{
    static const QRegularExpression temporary(QStringLiteral("^[^.]+\\..+\\.[A-Za-z0-9]{6}$"));
    QStringList found;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (temporary.match(name).hasMatch())
            found.append(name);
    return found;
}

// Saves over `path` in another process that is killed inside the save, all written and its
// temporary named, but not yet renamed over the kept file.
void killMidSave(const QString& path)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile kept(path);  // a save over a file there names its temporary
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KILL_AT_RENAME));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(SAVE_FILE_HELPER), {path, QStringLiteral("300"), QStringLiteral("1000000")});
    ASSERT_TRUE(child.waitForFinished(30000));
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
}

TEST(KillLeftovers, AStartAfterAKillInEachSaveLeavesNoTemporaryBehind)
{
    QTemporaryDir home;
    const QString data = home.filePath(QStringLiteral("data/Vantel"));
    const QString config = home.filePath(QStringLiteral("config/Vantel"));
    const QString autostart = home.filePath(QStringLiteral("config/autostart"));
    struct Save {
        QString folder;
        const char* file;
    };
    const Save saves[] = {
        {data, "days.json"},        {data, "today.json"},         {data + QStringLiteral("/hours"), "2026-03-02.json"},
        {data, "collection.json"},  {data, "deck.sealed"},        {config, "defaults.json"},
        {autostart, "vantel.desktop"},
    };
    for (const Save& save : saves) {
        SCOPED_TRACE(save.file);
        const qsizetype before = temporaries(save.folder).size();
        killMidSave(QDir(save.folder).filePath(QLatin1String(save.file)));
        EXPECT_EQ(temporaries(save.folder).size(), before + 1) << "the kill left no temporary to clear";
    }
    // Other programs' autostart entries and what they left stay as they are.
    const QStringList others{QStringLiteral("other.desktop"), QStringLiteral("other.desktop.AbC123")};
    for (const QString& name : others) {
        QFile file(QDir(autostart).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    platform::fake::FakeClock clock;
    const KeyStore store(QDir(data).filePath(QStringLiteral("days.json")), clock);
    const platform::native::FileDefaults defaults(QDir(config).filePath(QStringLiteral("defaults.json")));
    const platform::native::AutostartLoginItem loginItem(QStringLiteral("/usr/bin/vantel"), autostart);

    for (const QString& folder : {data, data + QStringLiteral("/hours"), config})
        EXPECT_EQ(temporaries(folder), QStringList()) << folder.toStdString();
    EXPECT_EQ(temporaries(autostart), QStringList{QStringLiteral("other.desktop.AbC123")});
    EXPECT_TRUE(QFile::exists(QDir(autostart).filePath(QStringLiteral("other.desktop"))));
}

} // namespace killleftoverstest
