// A server call as an object, alone against the test server over HTTPS and its live channel on
// loopback: it is heard once, an aborted one and one whose maker went are not heard at all, a
// write given up hears its late reply, and a sequence stops at its first problem.
#include "TransportRig.h"

#include "friends/ServerCall.h"

#include <QCoreApplication>
#include <QPointer>

namespace servercalltest {

using namespace std::chrono_literals;
using friendstest::Response;
using friendstest::TransportRig;
using testsupport::TestServer;

// What a call told, in order: "ok:<body>", a problem's reason, "late:<body>".
struct Heard {
    QStringList told;
    void listen(ServerCall* call)
    {
        QObject::connect(call, &ServerCall::finished, call, [this](const ServerCall::Answer& answer) {
            if (const auto* body = std::get_if<QByteArray>(&answer))
                told.append(QStringLiteral("ok:") + QString::fromUtf8(*body));
            else
                told.append(std::get<ServerProblem>(answer).reason);
        });
        QObject::connect(call, &ServerCall::lateReply, call,
                         [this](const QByteArray& body) { told.append(QStringLiteral("late:") + QString::fromUtf8(body)); });
    }
};

// Runs the events a while after `until` holds, so that anything told twice would be.
bool settled(const std::function<bool()>& until)
{
    const bool held = testsupport::waitUntil(until, 10s);
    testsupport::waitUntil([] { return false; }, 200ms);
    return held;
}

// Whether a call went, once the deletions it asked for have run.
bool gone(const QPointer<ServerCall>& call)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return call.isNull();
}

TEST(ServerCallTest, IsHeardOnceAndGoesOnceItHasFinished)
{
    struct Case {
        const char* name;
        QString method;
        Response response;
        QString told;
    };
    const Case cases[] = {
        {"a read answered", QStringLiteral("GET"), Response::raw(200, "application/json", R"({"a":1})"),
         QStringLiteral(R"(ok:{"a":1})")},
        {"a write answered empty", QStringLiteral("POST"), Response(204), QStringLiteral("ok:")},
        {"a refusal", QStringLiteral("POST"), Response::refusal(QStringLiteral("limit")), QStringLiteral("limit")},
        {"a server fault", QStringLiteral("GET"), Response::raw(500, "text/plain", "down"), QStringLiteral("offline")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransportRig rig;
        rig.fallback.route(c.method.toUtf8(), QStringLiteral("/v1/thing"), [&](const TestServer::Request&) { return c.response; });
        rig.primary.route(c.method.toUtf8(), QStringLiteral("/v1/thing"), [&](const TestServer::Request&) { return c.response; });
        QObject client;
        Heard heard;
        QPointer<ServerCall> call = new ServerCall(rig.link, {c.method, QStringLiteral("/v1/thing"), {}, true}, &client);
        heard.listen(call);
        call->start();
        call->start();  // a second start sends nothing
        EXPECT_TRUE(heard.told.isEmpty());  // never within start()
        EXPECT_TRUE(settled([&] { return !heard.told.isEmpty(); }));
        EXPECT_EQ(heard.told, QStringList{c.told});
        if (c.method != QLatin1StringView("GET")) {
            EXPECT_EQ(rig.primary.requestCount() + rig.fallback.requestCount(), 1);  // a write is sent once
        }
        EXPECT_TRUE(gone(call));  // deleted once it had finished
    }
}

TEST(ServerCallTest, AnAbortedCallOrOneWhoseMakerWentIsNeverHeard)
{
    enum class Ending { abortedAtOnce, abortedOnTheServer, makerGone };
    for (const Ending ending : {Ending::abortedAtOnce, Ending::abortedOnTheServer, Ending::makerGone}) {
        SCOPED_TRACE(int(ending));
        TransportRig rig;
        auto client = std::make_unique<QObject>();
        QPointer<ServerCall> call;
        bool reached = false;
        // What happens on the server happens before its answer is written.
        rig.primary.route("POST", QStringLiteral("/v1/thing"), [&](const TestServer::Request&) {
            reached = true;
            if (ending == Ending::abortedOnTheServer)
                call->abort();
            if (ending == Ending::makerGone)
                client.reset();
            return Response::raw(200, "application/json", "{}");
        });
        Heard heard;
        call = new ServerCall(rig.link, {QStringLiteral("POST"), QStringLiteral("/v1/thing"), {}, true}, client.get());
        heard.listen(call);
        call->start();
        if (ending == Ending::abortedAtOnce)
            call->abort();
        ASSERT_TRUE(testsupport::waitUntil([&] { return reached; }, 10s));
        // The server's answer comes and goes unheard.
        settled([] { return true; });
        EXPECT_TRUE(heard.told.isEmpty());
        EXPECT_TRUE(gone(call));
    }
}

// Over the live channel a write whose reply is held past the ask's 12 s is given up as offline;
// the reply, sent after all, reaches the call that gave up, unless it was aborted meanwhile.
TEST(ServerCallTest, AWriteGivenUpHearsItsLateReplyOnItsOwnSignal)
{
    for (const bool aborted : {false, true}) {
        SCOPED_TRACE(aborted ? "aborted after it was given up" : "listening");
        TransportRig rig;
        rig.primary.route("POST", QStringLiteral("/v1/send"), [](const TestServer::Request&) {
            return Response::raw(200, "application/json", R"({"id":"d1"})");
        });
        rig.link.keepLive();
        ASSERT_TRUE(testsupport::waitUntil([&] { return rig.link.isLive(); }, 10s));
        rig.primary.live.holdReplies = true;

        QObject client;
        Heard heard;
        QPointer<ServerCall> call = new ServerCall(rig.link, {QStringLiteral("POST"), QStringLiteral("/v1/send"), QJsonObject{{"to", "bo"}}, true}, &client);
        heard.listen(call);
        call->start();
        ASSERT_TRUE(testsupport::waitUntil([&] { return rig.primary.liveFrames().size() > 1; }, 10s));
        ASSERT_TRUE(testsupport::waitUntil([&] { return rig.link.liveAwaited() == 1; }, 10s));
        rig.alarms.advance(12s);
        ASSERT_TRUE(settled([&] { return !heard.told.isEmpty(); }));
        EXPECT_EQ(heard.told, QStringList{QStringLiteral("offline")});
        ASSERT_FALSE(call.isNull());  // still listening for its reply
        if (aborted)
            call->abort();

        rig.primary.live.holdReplies = false;
        rig.primary.releaseReplies();
        if (aborted) {
            settled([] { return true; });
            EXPECT_EQ(heard.told, QStringList{QStringLiteral("offline")});
        } else {
            EXPECT_TRUE(settled([&] { return heard.told.size() > 1; }));
            EXPECT_EQ(heard.told, (QStringList{QStringLiteral("offline"), QStringLiteral(R"(late:{"id":"d1"})")}));
        }
        EXPECT_TRUE(gone(call));
        rig.link.closeLive();
    }
}

// Three calls, each made from the body of the one before: the sequence finishes with the last
// body, or with the first problem, after which nothing more is asked.
TEST(ServerCallTest, ASequenceStopsAtItsFirstProblem)
{
    struct Case {
        const char* name;
        QString refused;  // the path refused, if any
        QStringList asked;
        QString told;
    };
    const Case cases[] = {
        {"all answered", {}, {"/v1/one", "/v1/two", "/v1/three"}, QStringLiteral("ok:3")},
        {"the first refused", QStringLiteral("/v1/one"), {"/v1/one"}, QStringLiteral("limit")},
        {"the second refused", QStringLiteral("/v1/two"), {"/v1/one", "/v1/two"}, QStringLiteral("limit")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransportRig rig;
        QStringList asked;
        int n = 0;
        for (const QString& path : {QStringLiteral("/v1/one"), QStringLiteral("/v1/two"), QStringLiteral("/v1/three")})
            rig.primary.route("POST", path, [&, path](const TestServer::Request& request) {
                asked.append(path);
                if (path == c.refused)
                    return Response::refusal(QStringLiteral("limit"));
                EXPECT_EQ(request.json().value("n").toInt(), n);  // made from the body before
                return Response::raw(200, "application/json", QByteArray::number(++n));
            });
        QObject client;
        const auto step = [&rig](const QString& path) -> CallSequence::Step {
            return [&rig, path](const QByteArray& before) {
                return new ServerCall(rig.link, {QStringLiteral("POST"), path, QJsonObject{{"n", before.toInt()}}, true}, nullptr);
            };
        };
        // A step with nothing to ask passes the body on.
        const CallSequence::Step nothing = [](const QByteArray&) -> ServerCall* { return nullptr; };
        Heard heard;
        QPointer<CallSequence> sequence = new CallSequence({step(QStringLiteral("/v1/one")), nothing, step(QStringLiteral("/v1/two")),
                                                            step(QStringLiteral("/v1/three"))}, &client);
        heard.listen(sequence);
        sequence->start();
        EXPECT_TRUE(settled([&] { return !heard.told.isEmpty(); }));
        EXPECT_EQ(heard.told, QStringList{c.told});
        EXPECT_EQ(asked, c.asked);
        EXPECT_TRUE(gone(sequence.data()));
    }
}

// A sequence aborted at once asks nothing; one aborted while its second call is on the server
// leaves that call unheard too, and never asks the third.
TEST(ServerCallTest, AnAbortedSequenceAsksNothingMore)
{
    for (const bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "aborted at once" : "aborted at the second call");
        TransportRig rig;
        QStringList asked;
        QPointer<CallSequence> sequence;
        // Aborted on the server, before the second call's answer is written.
        for (const QString& path : {QStringLiteral("/v1/one"), QStringLiteral("/v1/two"), QStringLiteral("/v1/three")})
            rig.primary.route("GET", path, [&, path](const TestServer::Request&) {
                asked.append(path);
                if (path == QLatin1StringView("/v1/two") && sequence)
                    sequence->abort();
                return Response::raw(200, "application/json", "{}");
            });
        QObject client;
        QList<CallSequence::Step> steps;
        for (const QString& path : {QStringLiteral("/v1/one"), QStringLiteral("/v1/two"), QStringLiteral("/v1/three")})
            steps.append([&rig, path](const QByteArray&) {
                return new ServerCall(rig.link, {QStringLiteral("GET"), path, {}, true}, nullptr);
            });
        Heard heard;
        sequence = new CallSequence(steps, &client);
        heard.listen(sequence);
        sequence->start();
        if (atOnce)
            sequence->abort();
        settled([&] { return atOnce || asked.size() == 2; });
        EXPECT_TRUE(heard.told.isEmpty());
        EXPECT_EQ(asked, atOnce ? QStringList() : (QStringList{QStringLiteral("/v1/one"), QStringLiteral("/v1/two")}));
        EXPECT_TRUE(gone(sequence.data()));
    }
}

} // namespace servercalltest
