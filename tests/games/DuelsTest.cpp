// The duels client against the duel side of the test server over HTTPS on loopback.
#include "DuelsRig.h"
#include "friends/FriendsState.h"
#include "friends/ProfileRecord.h"
#include "support/LogCapture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

namespace {

using duelstest::DuelsRig;
using testsupport::TestServer;

// A duel as the server lists it, from the user's side.
QJsonObject listed(const char* id, const QString& with, const char* status, double createdAt, bool challenger = false)
{
    return QJsonObject{{"id", id},         {"with", with},          {"challenger", challenger},
                       {"status", status}, {"mine", QJsonArray()},  {"theirs", QJsonArray()},
                       {"theirCount", 0},  {"throws", 5},           {"createdAt", createdAt}};
}

TestServer::Response listOf(const QJsonArray& duels)
{
    return TestServer::Response::json({{"duels", duels}});
}

QStringList idsOf(const QList<Duels::Duel>& duels)
{
    QStringList ids;
    for (const Duels::Duel& duel : duels)
        ids << duel.id;
    return ids;
}

} // namespace

TEST(Duels, NothingIsAskedWithoutAFriendsProfile)
{
    DuelsRig rig;
    rig.state.setMe(std::nullopt);
    rig.refresh();
    rig.run([&](auto done) { rig.duels.loadRecord(rig.ana, done); });
    EXPECT_TRUE(rig.server.requests().isEmpty());
    EXPECT_TRUE(rig.duels.duels().isEmpty());
}

TEST(Duels, ARefreshTakesTheListAndAFailedOneChangesNothing)
{
    DuelsRig rig;
    rig.duelsServer.challenge(rig.ana, rig.me);
    rig.refresh();
    ASSERT_EQ(rig.duels.duels().size(), 1);
    EXPECT_EQ(rig.duels.duels().first().with, rig.ana);
    EXPECT_EQ(rig.duels.waitingOnYou(), QSet<QString>{rig.ana});
    for (const TestServer::Response& broken :
         {TestServer::Response(200, "null"), TestServer::Response(200, "{}"), TestServer::Response(500, "oops"),
          TestServer::Response(200, R"({"duels": [{"id": "x"}]})")}) {
        rig.duelsServer.listReply = broken;
        rig.refresh();
        EXPECT_EQ(rig.duels.duels().size(), 1) << broken.body.toStdString();
    }
    rig.duelsServer.listReply = listOf({});
    rig.refresh();
    EXPECT_TRUE(rig.duels.duels().isEmpty());
    EXPECT_TRUE(rig.duels.waitingOnYou().isEmpty());
}

TEST(Duels, ADuelListedTwiceKeepsItsFirstAndIsLoggedOnceByEachClient)
{
    testsupport::LogCapture log;
    const auto told = [&] {
        return std::count_if(log.lines().begin(), log.lines().end(),
                             [](const QString& line) { return line.contains("listed a duel twice"); });
    };
    DuelsRig rig;
    rig.duelsServer.listReply = listOf({listed("a", rig.ana, "asked", 4), listed("a", rig.ana, "done", 5)});
    rig.refresh();
    rig.refresh();
    ASSERT_EQ(rig.duels.duels().size(), 1);
    EXPECT_EQ(rig.duels.duels().first().status, "asked");
    EXPECT_EQ(told(), 1);
    // A client of its own (as at the next start) says it again.
    Duels other{rig.link, rig.state};
    rig.run([&](auto done) { other.refresh(done); });
    EXPECT_EQ(told(), 2);
}

TEST(Duels, AFriendsViewsShowTheirOpenDuelFirst)
{
    DuelsRig rig;
    rig.duelsServer.listReply = listOf({listed("a-done", rig.ana, "done", 5), listed("a-asked", rig.ana, "asked", 4),
                                        listed("a-asked-too", rig.ana, "asked", 3),
                                        listed("b-declined", rig.bo, "declined", 2),
                                        listed("b-expired", rig.bo, "expired", 1)});
    rig.refresh();
    EXPECT_EQ(rig.duels.duelWith(rig.ana)->id, "a-asked");
    EXPECT_EQ(rig.duels.duelWith(rig.bo)->id, "b-declined");
    EXPECT_FALSE(rig.duels.duelWith(QStringLiteral("p99")));
    EXPECT_EQ(rig.duels.duel(QStringLiteral("b-expired"))->with, rig.bo);
    EXPECT_FALSE(rig.duels.duel(QStringLiteral("nope")));
    // Two duels waiting on the user count their friend once.
    EXPECT_EQ(rig.duels.waitingOnYou(), QSet<QString>{rig.ana});
}

TEST(Duels, AReplyReplacesItsDuelAndTheListFollowsWhenEachWasMade)
{
    DuelsRig rig;
    const qint64 now = rig.clock.now().toMSecsSinceEpoch();
    // Bo's challenge is the oldest; the server lists Bo's first all the same.
    const QString fromBo = rig.duelsServer.challenge(rig.bo, rig.me);
    rig.duelsServer.duel(fromBo)->createdAt = now - 3000;
    rig.duelsServer.listReply = listOf({listed("old", rig.ana, "declined", double(now - 2000), true),
                                        listed(fromBo.toUtf8().constData(), rig.bo, "asked", double(now - 3000))});
    rig.refresh();
    EXPECT_EQ(idsOf(rig.duels.duels()), QStringList({"old", fromBo}));
    rig.duelsServer.listReply.reset();
    // A new challenge is the newest: in front.
    ASSERT_FALSE(rig.challenge(rig.ana, "Ana"));
    const QString toAna = rig.duels.duels().first().id;
    EXPECT_EQ(rig.duels.duels().first().with, rig.ana);
    EXPECT_EQ(rig.duels.duels().first().status, "asked");
    // Accepting Bo's replaces its copy where its age puts it, behind the newer ones.
    ASSERT_FALSE(rig.answer(*rig.duels.duel(fromBo), true));
    EXPECT_EQ(idsOf(rig.duels.duels()), QStringList({toAna, "old", fromBo}));
    EXPECT_EQ(rig.duels.duel(fromBo)->status, "on");
    EXPECT_EQ(rig.sent("GET", "/v1/duels"), 1);
}

TEST(Duels, AFailedChallengeFetchesTheListOnceThenTellsTheProblem)
{
    DuelsRig rig;
    ASSERT_FALSE(rig.challenge(rig.ana, "Ana"));
    const int before = rig.sent("GET", "/v1/duels");
    const std::optional<ServerLink::Problem> problem = rig.challenge(rig.ana, "Ana");
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->reason, "duel_open");
    EXPECT_FALSE(problem->message.isEmpty());
    EXPECT_EQ(rig.sent("GET", "/v1/duels"), before + 1);
    // The list is the server's: the one open duel.
    EXPECT_EQ(rig.duels.duels().size(), 1);
    EXPECT_EQ(rig.paths().last(), "GET /v1/duels");
}

TEST(Duels, TheServersRefusalsComeBackAsProblems)
{
    DuelsRig rig;
    ASSERT_FALSE(rig.challenge(rig.ana, "Ana"));
    const Duels::Duel asked = rig.duels.duels().first();
    // The challenger cannot aim before the friend said yes; calling off ends it.
    const auto aimed = [&](const Duels::Duel& duel) {
        std::variant<Duels::Duel, ServerLink::Problem> reply;
        rig.run([&](auto done) { rig.duels.aim(duel, [&, done](auto r) { reply = r; done(); }); });
        return reply;
    };
    const auto thrown = [&](const Duels::Duel& duel, bool timeout) {
        std::variant<Duels::Thrown, ServerLink::Problem> reply;
        rig.run([&](auto done) {
            const auto back = [&, done](auto r) { reply = r; done(); };
            if (timeout)
                rig.duels.timeUp(duel, back);
            else
                rig.duels.toss(duel, 0.8, QPointF(0.1, -1), back);
        });
        return reply;
    };
    const auto reason = [](const auto& reply) { return std::get<ServerLink::Problem>(reply).reason; };
    EXPECT_EQ(reason(aimed(asked)), "duel_over");
    EXPECT_EQ(rig.answer(asked, true)->reason, "no_duel");  // the user's own challenge is Ana's to accept
    ASSERT_FALSE(rig.answer(asked, false));                 // and the user's to call off
    EXPECT_EQ(rig.duels.duel(asked.id)->status, "withdrawn");
    EXPECT_EQ(rig.answer(asked, false)->reason, "duel_over");
    const QString fromAna = rig.duelsServer.challenge(rig.ana, rig.me);
    rig.refresh();
    ASSERT_FALSE(rig.answer(*rig.duels.duel(fromAna), true));
    const Duels::Duel on = *rig.duels.duel(fromAna);
    EXPECT_EQ(reason(thrown(on, false)), "not_aimed");
    const auto up = aimed(on);
    ASSERT_TRUE(std::holds_alternative<Duels::Duel>(up));
    EXPECT_EQ(std::get<Duels::Duel>(up).aimFor, 10000);
    EXPECT_TRUE(std::get<Duels::Duel>(up).board);
    EXPECT_EQ(rig.duels.duel(fromAna)->board, std::get<Duels::Duel>(up).board);
    // A throw's verdict is the game's until it landed.
    const std::vector<Duels::Duel> before(rig.duels.duels().begin(), rig.duels.duels().end());
    const auto verdict = thrown(on, false);
    ASSERT_TRUE(std::holds_alternative<Duels::Thrown>(verdict));
    EXPECT_EQ(std::get<Duels::Thrown>(verdict).won, 25);
    EXPECT_EQ(std::get<Duels::Thrown>(verdict).duel.mine, QList<qint64>{25});
    EXPECT_EQ(std::vector<Duels::Duel>(rig.duels.duels().begin(), rig.duels.duels().end()), before);
    rig.duels.landed(std::get<Duels::Thrown>(verdict));
    EXPECT_EQ(rig.duels.duel(fromAna)->mine, QList<qint64>{25});
    EXPECT_EQ(rig.server.requests("/v1/duels/" + fromAna + "/throw").first().json(),
              (QJsonObject{{"power", 0.8}, {"dx", 0.1}, {"dy", -1}}));
    // A dart that ran out of time scores nothing; the last board thrown, there is nothing to aim.
    for (int board = 1; board < 5; ++board) {
        ASSERT_TRUE(std::holds_alternative<Duels::Duel>(aimed(on)));
        ASSERT_TRUE(std::holds_alternative<Duels::Thrown>(thrown(on, true)));
    }
    EXPECT_EQ(rig.server.requests("/v1/duels/" + fromAna + "/throw").last().json(), (QJsonObject{{"timeout", true}}));
    EXPECT_EQ(reason(aimed(on)), "duel_thrown");
    Duels::Duel nobodys;
    nobodys.id = QStringLiteral("nobodys");
    EXPECT_EQ(reason(aimed(nobodys)), "no_duel");
}

// A server id is one path segment, whatever it holds; one that names none is never sent.
TEST(Duels, EveryIdGoesIntoItsPathAsOneSegment)
{
    DuelsRig rig;
    Duels::Duel odd;
    odd.id = QStringLiteral("a/../b?x#y");
    EXPECT_EQ(rig.answer(odd, true)->reason, "no_duel");
    EXPECT_EQ(rig.sent("POST", "/v1/duels/a%2F..%2Fb%3Fx%23y/accept"), 1);
    rig.run([&](auto done) { rig.duels.loadRecord(QStringLiteral("../me"), done); });
    EXPECT_EQ(rig.sent("GET", "/v1/duels/with/..%2Fme"), 1);
    for (const char* id : {"", ".", ".."}) {
        const int before = int(rig.server.requests().size());
        odd.id = QString::fromLatin1(id);
        const auto problem = rig.answer(odd, false);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->reason, "offline");
        EXPECT_EQ(rig.paths().mid(before), QStringList{"GET /v1/duels"}) << id;  // only the list, again
        rig.run([&](auto done) { rig.duels.loadRecord(QString::fromLatin1(id), done); });
        EXPECT_EQ(int(rig.server.requests().size()), before + 1);
    }
}

TEST(Duels, APaidFinishedDuelSyncsTheWallet)
{
    const struct {
        const char* status;
        std::optional<qint64> prize;
        bool syncs;
    } rows[] = {{"done", 30, true}, {"done", 0, false}, {"done", std::nullopt, false}, {"on", 30, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.status << " " << row.prize.value_or(-1));
        DuelsRig rig;
        Duels::Thrown verdict;
        verdict.won = 60;
        verdict.duel = *Duels::Duel::fromJson(listed("d", rig.ana, row.status, 1));
        verdict.duel.prize = row.prize;
        rig.duels.landed(verdict);
        EXPECT_EQ(rig.sent("GET", "/v1/wallet"), 0);  // not while landing
        rig.settle();
        EXPECT_EQ(rig.sent("GET", "/v1/wallet"), row.syncs ? 1 : 0);
        EXPECT_EQ(rig.duels.duels().size(), 1);
    }
}

TEST(Duels, TheSameRecordTwiceTellsTheViewsOnce)
{
    DuelsRig rig;
    const QString id = rig.duelsServer.challenge(rig.ana, rig.me);
    rig.duelsServer.duel(id)->status = "on";
    for (int board = 0; board < 5; ++board) {
        rig.duelsServer.throwFor(id, rig.ana, 8);
        rig.duelsServer.throwFor(id, rig.me, 60);
    }
    QSignalSpy changed(&rig.duels, &Duels::changed);
    rig.run([&](auto done) { rig.duels.loadRecord(rig.ana, done); });
    rig.run([&](auto done) { rig.duels.loadRecord(rig.ana, done); });
    EXPECT_EQ(changed.count(), 1);
    const Duels::Record record = rig.duels.records().value(rig.ana);
    EXPECT_EQ(record.won, 1);
    ASSERT_EQ(record.recent.size(), 1);
    EXPECT_EQ(record.recent.first().prize, 30);
    EXPECT_EQ(rig.duelsServer.paid.value(rig.me), 30);
}

TEST(Duels, OneDuelADayPays)
{
    DuelsRig rig;
    for (int duel = 0; duel < 2; ++duel) {
        const QString id = rig.duelsServer.challenge(rig.bo, rig.me);
        rig.duelsServer.duel(id)->status = "on";
        for (int board = 0; board < 5; ++board) {
            rig.duelsServer.throwFor(id, rig.bo, 150);
            rig.duelsServer.throwFor(id, rig.me, 25);
        }
        EXPECT_EQ(rig.duelsServer.duel(id)->prize, duel == 0 ? 30 : 0);
    }
    EXPECT_EQ(rig.duelsServer.paid.value(rig.bo), 30);
    // A new day pays again.
    rig.clock.advance(std::chrono::hours(24));
    const QString id = rig.duelsServer.challenge(rig.me, rig.ana);
    rig.duelsServer.duel(id)->status = "on";
    for (int board = 0; board < 5; ++board) {
        rig.duelsServer.throwFor(id, rig.ana, 25);
        rig.duelsServer.throwFor(id, rig.me, 60);
    }
    EXPECT_EQ(rig.duelsServer.duel(id)->prize, 30);
}
