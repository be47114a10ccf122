// A server of one's own set up while the real program runs, as the README tells a user to: another
// program writes the host into defaults.json, renamed over the old file as an editor saves. The
// program joins the test server in this process within seconds, without a restart, and neither
// its own saves after nor its quit lose the edit.
//
// The program trusts the test server as e2e/TrustedServer.h has it.
#include "e2e/TrustedServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <gtest/gtest.h>

#include <csignal>

namespace ownservertest {

using namespace e2e;
using namespace std::chrono_literals;

// The join follows the edit by a second or two; a loaded machine may take a few more.
constexpr std::chrono::seconds joinTakes{10};

const QString file = QStringLiteral("config/Vantel/defaults.json");

class OwnServerTest : public TrustedServerApp {
protected:
    // The program as it starts at login, with the settings file as given and no server in it.
    void start(const QJsonObject& settings)
    {
        ASSERT_TRUE(QDir().mkpath(home.path(QStringLiteral("config/Vantel"))));
        ASSERT_TRUE(write(settings));
        ASSERT_NO_FATAL_FAILURE(startTrusting(home.environment()));
        ASSERT_TRUE(waitUntil([&] { return capturing(app); }, 30s)) << "the program did not come up";
    }
    // As an editor saves: the whole text into a new file, renamed over the old one.
    bool write(const QJsonObject& settings) const
    {
        QSaveFile saved(home.path(file));
        return saved.open(QIODevice::WriteOnly) && saved.write(QJsonDocument(settings).toJson()) > 0 && saved.commit();
    }
    QJsonObject onDisk() const { return home.readJson(file); }
    int joins() const { return int(server.requests(QStringLiteral("/v1/register")).size()); }
};

// The user has Vantel running, opens defaults.json in an editor, adds "primaryHost" as pasted from
// a browser and changes another key, and saves.
TEST_F(OwnServerTest, AHostWrittenIntoTheSettingsWhileItRunsIsJoinedAndKept)
{
    ASSERT_NO_FATAL_FAILURE(start({{QStringLiteral("language"), QStringLiteral("en")},
                                   {QStringLiteral("palette"), QStringLiteral("sunset")}}));
    waitUntil([] { return false; }, 6s);  // the first tick, with no host, has been and gone
    ASSERT_EQ(joins(), 0);

    // What the editor loaded: the file as the program left it by now, whatever it added.
    QJsonObject edited = onDisk();
    ASSERT_FALSE(edited.isEmpty()) << "the settings file did not read";
    const QString host = server.base() + u'/';
    edited.insert(QStringLiteral("primaryHost"), host);
    edited.insert(QStringLiteral("palette"), QStringLiteral("ocean"));
    ASSERT_TRUE(write(edited));
    QElapsedTimer sinceEdit;
    sinceEdit.start();

    ASSERT_TRUE(waitUntil([&] { return joins() > 0; }, joinTakes))
        << "the program never asked the test server to register; it said:\n"
        << app.readAllStandardError().right(4000).toStdString();
    EXPECT_LT(sinceEdit.elapsed(), 10'000);
    EXPECT_EQ(joins(), 1);
    EXPECT_EQ(accounts.profiles(), 1);

    // The program's next save writes what the join brought beside the user's edit.
    ASSERT_TRUE(waitUntil([&] { return onDisk().contains(QStringLiteral("friends")); }, 30s))
        << "the program saved nothing of the join";
    EXPECT_EQ(onDisk().value(QStringLiteral("primaryHost")).toString(), host);
    EXPECT_EQ(onDisk().value(QStringLiteral("palette")).toString(), QStringLiteral("ocean"));

    ASSERT_TRUE(testsupport::signalChild(app, SIGTERM)) << "the program had already ended";
    ASSERT_TRUE(waitUntil([&] { return app.state() == QProcess::NotRunning; }, 30s)) << "the program did not end";
    EXPECT_EQ(app.exitCode(), 0);
    const QJsonObject atQuit = onDisk();
    EXPECT_EQ(atQuit.value(QStringLiteral("primaryHost")).toString(), host);
    EXPECT_EQ(atQuit.value(QStringLiteral("palette")).toString(), QStringLiteral("ocean"));
    EXPECT_EQ(atQuit.value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    EXPECT_TRUE(atQuit.contains(QStringLiteral("friends")));
    EXPECT_EQ(joins(), 1);
}

} // namespace ownservertest
