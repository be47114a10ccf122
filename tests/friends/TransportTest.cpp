// Every way a call can end, against the test servers over HTTPS on loopback.
#include "friends/FriendsState.h"
#include "RecordSamples.h"
#include "TransportRig.h"
#include "support/LogCapture.h"
#include "ui/ServerSetting.h"

#include <QElapsedTimer>
#include <QJsonDocument>

#include <functional>

namespace {

using friendstest::Response;
using friendstest::TransportRig;

const QString path = QStringLiteral("/v1/thing");

Response jsonBytes(int status, const QByteArray& json)
{
    return Response::raw(status, "application/json", json);
}

// One call through a scripted primary host; the fallback answers JSON to anything it is asked.
TEST(FriendsTransport, EveryEndingOfACall)
{
    using Script = std::function<void(TransportRig&)>;
    const auto primaryAnswers = [](Response response) -> Script {
        return [response](TransportRig& rig) {
            for (const char* method : {"GET", "POST"})
                rig.primary.route(method, path, [response](const auto&) { return response; });
        };
    };
    const auto primaryAt = [](std::function<QString(TransportRig&)> base) -> Script {
        return [base](TransportRig& rig) { rig.defaults.set(platform::keys::primaryHost, base(rig)); };
    };
    const Response html = Response::raw(200, "text/html", "<html><body>Welcome to the hotel network</body></html>");
    const QByteArray page = "<html><body>Sign in to the hotel network</body></html>";
    const auto challenge = [](Response response) {
        response.headers.append({QByteArray("WWW-Authenticate"), QByteArray(R"(Basic realm="Vantel")")});
        return response;
    };
    const auto redirect = [](TransportRig& rig) {
        Response moved = Response::raw(302, "", "");
        moved.headers.append({"Location", (rig.stranger.base() + path).toUtf8()});
        for (const char* method : {"GET", "POST"})
            rig.primary.route(method, path, [moved](const auto&) { return moved; });
    };
    const struct {
        const char* name;
        const char* method;
        Script script;
        QString outcome;
        std::optional<QString> suggestion = std::nullopt;
        int fallbackSaw = 0;
    } rows[] = {
        {"JSON 4xx naming an error", "POST",
         primaryAnswers(jsonBytes(409, R"({"error":"nickname_taken","suggestion":"ayla2"})")), "nickname_taken", "ayla2"},
        {"JSON 4xx with a null suggestion", "POST",
         primaryAnswers(jsonBytes(403, R"({"error":"limit","suggestion":null})")), "limit"},
        {"JSON 4xx naming none", "POST", primaryAnswers(jsonBytes(400, R"({"message":"no"})")), "offline"},
        {"JSON 4xx naming none, read", "GET", primaryAnswers(jsonBytes(400, R"({"message":"no"})")), "offline"},
        {"401 moved", "POST", primaryAnswers(jsonBytes(401, R"({"error":"moved"})")), "signed_out"},
        // A 401 signs out only when it is the server's own refusal: a proxy's or a portal's is not.
        {"401 empty", "GET", primaryAnswers(jsonBytes(401, "")), "offline"},
        {"401 JSON naming no error", "POST", primaryAnswers(jsonBytes(401, R"({"message":"Unauthorized"})")), "offline"},
        {"401 with a challenge and a JSON refusal", "POST", primaryAnswers(challenge(jsonBytes(401, R"({"error":"moved"})"))),
         "offline"},
        {"401 with a challenge and a page, sent", "POST", primaryAnswers(challenge(Response::raw(401, "text/html", page))),
         "offline"},
        {"401 with a challenge and a page, read", "GET", primaryAnswers(challenge(Response::raw(401, "text/html", page))),
         R"(ok:{"from":"fallback"})", std::nullopt, 1},
        {"401 with a page claiming JSON", "GET", primaryAnswers(jsonBytes(401, page)), "offline"},
        {"204 without a content type", "POST", primaryAnswers(Response::raw(204, "", "")), "ok:"},
        {"200 JSON", "GET", primaryAnswers(jsonBytes(200, R"({"from":"primary"})")), R"(ok:{"from":"primary"})"},
        {"an HTML 200, read", "GET", primaryAnswers(html), R"(ok:{"from":"fallback"})", std::nullopt, 1},
        {"an HTML 200, sent", "POST", primaryAnswers(html), "offline"},
        {"a redirect elsewhere, read", "GET", redirect, R"(ok:{"from":"fallback"})", std::nullopt, 1},
        {"a redirect elsewhere, sent", "POST", redirect, "offline"},
        {"a stall, read", "GET", primaryAnswers(Response::stall()), R"(ok:{"from":"fallback"})", std::nullopt, 1},
        {"a stall, sent", "POST", primaryAnswers(Response::stall()), "offline"},
        {"a dropped connection, read", "GET", primaryAnswers(Response::reset()), "offline"},
        {"a JSON 500, read", "GET", primaryAnswers(jsonBytes(500, R"({"error":"down"})")), "down"},
        {"no such name, read", "GET", primaryAt([](auto&) { return QStringLiteral("https://vantel-test.invalid"); }),
         R"(ok:{"from":"fallback"})", std::nullopt, 1},
        {"no such name, sent", "POST", primaryAt([](auto&) { return QStringLiteral("https://vantel-test.invalid"); }),
         "offline"},
        {"a closed port, read", "GET", primaryAt([](auto&) { return testsupport::TestServer::closedBase(); }),
         R"(ok:{"from":"fallback"})", std::nullopt, 1},
        {"a closed port, sent", "POST", primaryAt([](auto&) { return testsupport::TestServer::closedBase(); }), "offline"},
        {"an unknown authority, read", "GET", primaryAt([](TransportRig& rig) { return rig.stranger.base(); }),
         R"(ok:{"from":"fallback"})", std::nullopt, 1},
        {"an unknown authority, sent", "PUT", primaryAt([](TransportRig& rig) { return rig.stranger.base(); }),
         "offline"},
        {"plain http, read", "GET",
         primaryAt([](TransportRig& rig) { return QString(rig.primary.base()).replace("https:", "http:"); }),
         R"(ok:{"from":"fallback"})", std::nullopt, 1},
        {"plain http, sent", "DELETE",
         primaryAt([](TransportRig& rig) { return QString(rig.primary.base()).replace("https:", "http:"); }),
         "offline"},
        {"a base with a path", "GET", primaryAt([](TransportRig& rig) { return rig.primary.base() + "/api"; }),
         "offline"},
        {"no fallback set", "GET",
         [html](TransportRig& rig) {
             rig.primary.route("GET", path, [html](const auto&) { return html; });
             rig.defaults.set(platform::keys::fallbackHost, QString());
         },
         "offline"},
        {"no primary set", "GET", primaryAt([](auto&) { return QString(); }), "offline"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TransportRig rig;
        rig.state.setMe(friendstest::profile(QStringLiteral("p1"), QStringLiteral("ana")));
        for (const char* method : {"GET", "POST", "PUT", "DELETE"})
            rig.fallback.route(method, path, [](const auto&) { return jsonBytes(200, R"({"from":"fallback"})"); });
        row.script(rig);
        const ServerLink::Answer answer = rig.ask(QString::fromLatin1(row.method), path);
        EXPECT_EQ(TransportRig::outcome(answer), row.outcome);
        if (const auto* problem = std::get_if<ServerLink::Problem>(&answer)) {
            EXPECT_EQ(problem->suggestion, row.suggestion);
        }
        EXPECT_EQ(rig.fallback.requests().size(), row.fallbackSaw);
        if (row.outcome != QLatin1StringView("signed_out")) {
            EXPECT_TRUE(rig.state.me().has_value());  // only the server's own word forgets the account
        }
        EXPECT_TRUE(rig.stranger.requests().isEmpty());  // a redirect is judged, never followed
    }
}

TEST(FriendsTransport, AFallbackThatAnsweredStaysCurrentForReadsOnly)
{
    TransportRig rig;
    rig.primary.route("GET", path, [](const auto&) { return Response::raw(200, "text/html", "<html></html>"); });
    rig.primary.route("POST", path, [](const auto&) { return jsonBytes(200, R"({"from":"primary"})"); });
    rig.fallback.route("GET", path, [](const auto&) { return jsonBytes(200, R"({"from":"fallback"})"); });
    rig.fallback.route("POST", path, [](const auto&) { return jsonBytes(200, R"({"from":"fallback"})"); });

    EXPECT_EQ(TransportRig::outcome(rig.ask("GET", path)), R"(ok:{"from":"fallback"})");
    EXPECT_EQ(TransportRig::outcome(rig.ask("GET", path)), R"(ok:{"from":"fallback"})");
    EXPECT_EQ(rig.primary.requests().size(), 1);  // the second read went straight to the fallback

    // A request that is not a read goes to the primary, whichever host answered last...
    EXPECT_EQ(TransportRig::outcome(rig.ask("POST", path)), R"(ok:{"from":"primary"})");
    EXPECT_TRUE(rig.fallback.requests(path).size() == 2);
    // ...and the primary's answer makes it current again.
    EXPECT_EQ(TransportRig::outcome(rig.ask("GET", path)), R"(ok:{"from":"fallback"})");
    EXPECT_EQ(rig.primary.requests().size(), 3);

    // With the fallback current, a read it cannot answer goes back to the primary.
    rig.primary.route("GET", path, [](const auto&) { return jsonBytes(200, R"({"from":"primary"})"); });
    rig.fallback.route("GET", path, [](const auto&) { return Response::raw(502, "text/html", "<html>bad gateway</html>"); });
    EXPECT_EQ(TransportRig::outcome(rig.ask("GET", path)), R"(ok:{"from":"primary"})");
    EXPECT_EQ(rig.fallback.requests(path).size(), 4);
    EXPECT_EQ(rig.primary.requests().size(), 4);
}

TEST(FriendsTransport, HeadersAndBodyAsTheServerExpectsThem)
{
    TransportRig rig;
    rig.primary.route("GET", QStringLiteral("/v1/me"), [](const auto&) { return jsonBytes(200, "{}"); });
    rig.primary.route("POST", QStringLiteral("/v1/register"), [](const auto&) { return jsonBytes(200, "{}"); });
    rig.primary.route("POST", QStringLiteral("/v1/recover"), [](const auto&) { return jsonBytes(200, "{}"); });
    ASSERT_EQ(TransportRig::outcome(rig.ask("GET", QStringLiteral("/v1/me?keep=1"))), "ok:{}");
    ASSERT_EQ(TransportRig::outcome(rig.ask("POST", QStringLiteral("/v1/register"),
                                            QJsonObject{{QStringLiteral("name"), QStringLiteral("ana")}}, false)),
              "ok:{}");
    ASSERT_EQ(TransportRig::outcome(rig.ask("POST", QStringLiteral("/v1/recover"), QJsonObject{}, false)), "ok:{}");

    const auto requests = rig.primary.requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].path, "/v1/me?keep=1");
    EXPECT_EQ(requests[0].headers.value("authorization"), "Bearer " + friendstest::token);
    EXPECT_TRUE(requests[0].body.isEmpty());
    EXPECT_EQ(requests[1].body, R"({"name":"ana"})");
    for (const auto& request : requests) {
        EXPECT_EQ(request.headers.value("content-type"), "application/json");
        EXPECT_EQ(request.headers.value("x-vantel-version"), ServerLink::versionHeader().toUtf8());
        EXPECT_FALSE(request.headers.contains("cookie"));
    }
    EXPECT_FALSE(requests[1].headers.contains("authorization"));
    EXPECT_FALSE(requests[2].headers.contains("authorization"));
}

// A signed call sends nothing without a token it can use, and tells a missing token from one out of
// reach: only the first signs the account out.
TEST(FriendsTransport, ASignedCallWithoutAUsableTokenSendsNothing)
{
    const struct {
        const char* name;
        std::function<void(platform::fake::FakeKeychain&)> keychain;
        QString outcome;
    } rows[] = {
        {"no token item", [](auto& keychain) { keychain.remove(BearerToken::service, BearerToken::account, {}); },
         "signed_out"},
        {"a locked keyring", [](auto& keychain) { keychain.setAvailable(false); }, "offline"},
        {"not UTF-8", [](auto& keychain) { keychain.write(BearerToken::service, BearerToken::account, "\xff\xfe", {}); },
         "offline"},
        {"a header in the token",
         [](auto& keychain) {
             keychain.write(BearerToken::service, BearerToken::account, "t0ken\r\nx-evil: 1", {});
         },
         "offline"},
        {"an empty item", [](auto& keychain) { keychain.write(BearerToken::service, BearerToken::account, "", {}); },
         "offline"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TransportRig rig;
        rig.state.setMe(friendstest::profile(QStringLiteral("p1"), QStringLiteral("ana")));
        row.keychain(rig.keychain);
        EXPECT_EQ(TransportRig::outcome(rig.ask("GET", path)), row.outcome);
        EXPECT_TRUE(rig.primary.requests().isEmpty());
        EXPECT_TRUE(rig.fallback.requests().isEmpty());
        EXPECT_TRUE(rig.state.me().has_value());  // the transport alone never forgets the account
    }
}

TEST(FriendsTransport, MovedAwayForgetsTheAccountHere)
{
    TransportRig rig;
    rig.primary.route("POST", path, [](const auto&) { return jsonBytes(401, R"({"error":"moved"})"); });
    // Without a profile held, the news changes nothing.
    EXPECT_EQ(TransportRig::outcome(rig.ask("POST", path)), "signed_out");
    EXPECT_FALSE(rig.defaults.find(platform::keys::friendsLeft));
    EXPECT_FALSE(rig.state.movedAt());

    rig.state.setMe(friendstest::profile(QStringLiteral("p1"), QStringLiteral("ana")));
    rig.state.setWaiting({friendstest::hello(QStringLiteral("h1"), QStringLiteral("p2"))});
    EXPECT_EQ(TransportRig::outcome(rig.ask("POST", path)), "signed_out");
    EXPECT_FALSE(rig.state.me());
    EXPECT_TRUE(rig.state.waiting().isEmpty());
    EXPECT_TRUE(testsupport::waitUntil([&] { return !rig.keychain.contains(BearerToken::service, BearerToken::account); }));
    EXPECT_EQ(rig.defaults.find(platform::keys::friendsLeft), true);
    ASSERT_TRUE(rig.state.movedAt());
    EXPECT_EQ(rig.defaults.find(platform::keys::profileMovedAt), rig.state.movedAt());
}

// A signed call's 401 other than "moved" is believed only once GET /v1/me is refused as well, or
// finds no profile: then the account is forgotten; the profile found, or no answer, and the call
// is offline with nothing forgotten.
TEST(FriendsTransport, A401OtherThanMovedIsCheckedWithTheOwnProfile)
{
    const QByteArray profile = R"({"me":{"id":"p1","code":"ANA123","nickname":"ana","character":"fox","costumes":[],)"
                               R"("lang":"en","tz":"UTC","quietStart":0,"quietEnd":0}})";
    const struct {
        const char* name;
        Response me;
        QString outcome;
        bool forgotten;
    } rows[] = {
        {"the profile found", jsonBytes(200, profile), "offline", false},
        {"refused too", jsonBytes(401, R"({"error":"signed_out"})"), "signed_out", true},
        {"no profile behind the token", jsonBytes(200, "null"), "signed_out", true},
        {"a proxy's page", Response::raw(502, "text/html", "<html>Bad gateway</html>"), "offline", false},
        {"a refusal of another kind", jsonBytes(500, R"({"error":"down"})"), "offline", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TransportRig rig;
        rig.state.setMe(friendstest::profile(QStringLiteral("p1"), QStringLiteral("ana")));
        rig.primary.route("GET", path, [](const auto&) { return jsonBytes(401, R"({"error":"expired"})"); });
        rig.primary.route("GET", QStringLiteral("/v1/me"), [me = row.me](const auto&) { return me; });
        EXPECT_EQ(TransportRig::outcome(rig.ask("GET", path)), row.outcome);
        EXPECT_EQ(rig.primary.requests(QStringLiteral("/v1/me")).size(), 1);
        EXPECT_EQ(!rig.state.me(), row.forgotten);
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return rig.keychain.contains(BearerToken::service, BearerToken::account) != row.forgotten; }));
    }
}

// A recovery stored a new token while the call was under way: the 401 was about the old one.
TEST(FriendsTransport, A401UnderAnOlderGenerationIsOffline)
{
    TransportRig rig;
    rig.state.setMe(friendstest::profile(QStringLiteral("p1"), QStringLiteral("ana")));
    rig.primary.route("GET", path, [&rig](const auto&) {
        rig.link.newGeneration();
        return jsonBytes(401, R"({"error":"moved"})");
    });
    EXPECT_EQ(TransportRig::outcome(rig.ask("GET", path)), "offline");
    EXPECT_TRUE(rig.state.me());
    EXPECT_EQ(rig.keychain.secret(BearerToken::service, BearerToken::account), friendstest::token);
    EXPECT_FALSE(rig.defaults.find(platform::keys::friendsLeft));
}

// A reply that comes a byte at a time never trips the idle wait, but the call's own deadline ends
// it: a read and a write alike, on every host, and the write's outcome is then unknown until the
// server answers again.
TEST(FriendsTransport, ATrickledReplyIsGivenUpByTheCallsDeadline)
{
    const QByteArray longBody = R"({"from":"primary","padding":")" + QByteArray(400, 'x') + R"("})";
    for (const char* method : {"GET", "POST"}) {
        SCOPED_TRACE(method);
        TransportRig rig;
        rig.link.setCallDeadline(std::chrono::milliseconds(1500));
        const auto trickled = [&](const auto&) { return Response::trickled(jsonBytes(200, longBody), std::chrono::milliseconds(50)); };
        rig.primary.route(method, path, trickled);
        rig.fallback.route(method, path, trickled);  // a read that moved on would trickle there too
        int lost = 0, toRead = 0;
        QObject::connect(&rig.link, &ServerLink::outcomeLost, [&lost] { ++lost; });
        QObject::connect(&rig.link, &ServerLink::outcomesToRead, [&toRead] { ++toRead; });
        QElapsedTimer took;
        took.start();
        EXPECT_EQ(TransportRig::outcome(rig.ask(QString::fromLatin1(method), path)), "offline");
        // Twenty seconds of body were on their way: the deadline ended it, not the body's end.
        EXPECT_LT(took.elapsed(), 15000);
        const bool write = QByteArrayView(method) != "GET";
        EXPECT_EQ(lost, write ? 1 : 0);
        EXPECT_EQ(rig.link.outcomesUnknown(), write);

        rig.primary.route("GET", QStringLiteral("/v1/other"), [](const auto&) { return jsonBytes(200, "{}"); });
        EXPECT_EQ(TransportRig::outcome(rig.ask("GET", QStringLiteral("/v1/other"))), "ok:{}");
        EXPECT_EQ(toRead, write ? 1 : 0);
        EXPECT_FALSE(rig.link.outcomesUnknown());
    }
}

// The token and the bodies of the calls that carry secrets never reach the log, whatever happens.
TEST(FriendsTransport, NoSecretReachesTheLog)
{
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        logged.append(text);
    });
    {
        TransportRig rig;
        rig.primary.route("POST", QStringLiteral("/v1/recover"), [](const auto&) { return jsonBytes(200, R"({"token":"n3w"})"); });
        rig.primary.route("GET", path, [](const auto&) { return Response::reset(); });
        rig.ask("POST", QStringLiteral("/v1/recover"), QJsonObject{{QStringLiteral("key"), QStringLiteral("s3cret-key")}}, false);
        rig.ask("GET", path);
        rig.defaults.set(platform::keys::primaryHost, rig.stranger.base());
        rig.ask("GET", path);
    }
    qInstallMessageHandler(previous);
    for (const QString& line : logged) {
        EXPECT_FALSE(line.contains(QString::fromUtf8(friendstest::token))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("s3cret-key"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("n3w"))) << line.toStdString();
    }
}

// A reply read as a record: what a required field's absence, an empty body and a null come to.
struct IdOnly {
    QString id;
    static std::optional<IdOnly> fromJson(const QJsonValue& value)
    {
        const QJsonValue id = value.toObject().value(QStringLiteral("id"));
        if (!id.isString())
            return std::nullopt;
        return IdOnly{id.toString()};
    }
};

template <typename T>
std::variant<T, ServerLink::Problem> callFor(TransportRig& rig, Response reply)
{
    rig.primary.route("GET", path, [reply](const auto&) { return reply; });
    std::optional<std::variant<T, ServerLink::Problem>> result;
    rig.link.call<T>(QStringLiteral("GET"), path, std::nullopt, true,
                        [&](std::variant<T, ServerLink::Problem> given) { result = std::move(given); });
    EXPECT_TRUE(testsupport::waitUntil([&] { return result.has_value(); }));
    return result.value_or(ServerLink::Problem{QStringLiteral("no answer"), std::nullopt, {}});
}

TEST(FriendsTransport, TypedCallsReadTheReplyWhole)
{
    {
        TransportRig rig;
        const auto read = callFor<IdOnly>(rig, jsonBytes(200, R"({"id":"p1","more":[1,2]})"));
        ASSERT_TRUE(std::holds_alternative<IdOnly>(read));
        EXPECT_EQ(std::get<IdOnly>(read).id, "p1");
    }
    const struct {
        const char* name;
        Response reply;
    } unread[] = {
        {"a required field missing", jsonBytes(200, R"({"name":"p1"})")},
        {"an empty body, read as {}", Response::raw(204, "", "")},
        {"not JSON at all", jsonBytes(200, "<html>")},
        {"two values", jsonBytes(200, R"({"id":"a"},{"id":"b"})")},
    };
    for (const auto& row : unread) {
        TransportRig rig;
        const auto read = callFor<IdOnly>(rig, row.reply);
        ASSERT_TRUE(std::holds_alternative<ServerLink::Problem>(read)) << row.name;
        EXPECT_EQ(std::get<ServerLink::Problem>(read).reason, "offline") << row.name;
    }
    {
        TransportRig rig;
        const auto none = callFor<std::optional<IdOnly>>(rig, jsonBytes(200, "null"));
        ASSERT_TRUE(std::holds_alternative<std::optional<IdOnly>>(none));
        EXPECT_FALSE(std::get<std::optional<IdOnly>>(none).has_value());
    }
}

} // namespace

// A host as users write it: pasted from a browser, bare, with a port, or wrong in the usual ways.
// What the link uses, whether it asks, what the screens then say, and what the log says; the token
// goes to no host but the https server the value names.
TEST(FriendsTransport, AHostWrittenTheUsualWays)
{
    const QString noServer = QStringLiteral("No Vantel server is set. Add one as \"primaryHost\" in ~/.config/Vantel/defaults.json.");
    const QString unusable = QStringLiteral("The server set as \"primaryHost\" in ~/.config/Vantel/defaults.json isn't an address "
                                            "Vantel can use. Write it as https://\u2060host or host:port.");
    const struct {
        const char* written;  // %1: the test server's 127.0.0.1:port
        bool used;
    } rows[] = {
        {"https://%1", true},       {"https://%1/", true},       {"%1", true},              {"  %1/ ", true},
        {"http://%1", false},       {"https://%1/v1", false},    {"https://%1//", false},   {"https://%1?x=1", false},
        {"https://ana@%1", false},  {"https://ana:pw@%1", false}, {"%1#top", false},        {"ftp://%1", false},
        {"not a server", false},    {"", false},
    };
    for (const auto& row : rows) {
        TransportRig rig;
        const QString hostPort = rig.primary.base().mid(int(qstrlen("https://")));
        const QString written = QString::fromLatin1(row.written).replace(QStringLiteral("%1"), hostPort);
        SCOPED_TRACE(written.toStdString());
        rig.state.setMe(friendstest::profile(QStringLiteral("p1"), QStringLiteral("ana")));
        rig.defaults.set(platform::keys::fallbackHost, QString());
        rig.defaults.set(platform::keys::primaryHost, written);
        rig.primary.route("GET", path, [](const auto&) { return jsonBytes(200, R"({"from":"primary"})"); });

        testsupport::LogCapture log;
        EXPECT_EQ(serversetting::addressOf(written), row.used ? rig.primary.base() : QString());
        EXPECT_EQ(rig.link.hasServer(), row.used);
        EXPECT_EQ(rig.link.hasServer(), row.used);  // told once
        EXPECT_EQ(serversetting::isSet(rig.defaults), row.used);
        const QString said = serversetting::notice({}, Qt::LeftToRight, written).written();
        if (!row.used) {
            EXPECT_EQ(said, written.trimmed().isEmpty() ? noServer : unusable);
        }

        const QStringList lines = log.lines();
        if (row.used || written.isEmpty()) {
            EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
            EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Vantel: \"primaryHost\" is \""))) << lines.first().toStdString();
            EXPECT_FALSE(lines.first().contains(QStringLiteral("pw"))) << "a password stays out of the log";
        }

        const QString outcome = TransportRig::outcome(rig.ask("GET", path));
        EXPECT_EQ(outcome, row.used ? QStringLiteral(R"(ok:{"from":"primary"})") : QStringLiteral("offline"));
        const auto seen = rig.primary.requests();
        ASSERT_EQ(seen.size(), row.used ? 1 : 0);
        if (row.used) {
            EXPECT_EQ(seen.first().headers.value("authorization"), "Bearer " + friendstest::token);
        }
    }
}

// The first thing a user running their own server gets wrong: a certificate this computer does not
// trust. Nothing is sent, the failure is offline to the callers, worded as what it is, and the log
// says it once for each run of such refusals, with the host and Qt's reason.
TEST(FriendsTransport, ACertificateThisComputerDoesNotTrustIsToldAndSendsNothing)
{
    TransportRig rig;
    rig.state.setMe(friendstest::profile(QStringLiteral("p1"), QStringLiteral("ana")));
    rig.defaults.set(platform::keys::fallbackHost, QString());
    rig.defaults.set(platform::keys::primaryHost, rig.stranger.base());
    rig.primary.route("GET", path, [](const auto&) { return jsonBytes(200, R"({"from":"primary"})"); });
    const QString line = QStringLiteral("The server's certificate isn't trusted on this computer.");
    const QString hostPort = rig.stranger.base().mid(int(qstrlen("https://")));

    testsupport::LogCapture log;
    for (const char* method : {"POST", "GET", "PUT"}) {
        SCOPED_TRACE(method);
        const ServerLink::Answer answer = rig.ask(QString::fromLatin1(method), path, QJsonObject{{"x", 1}});
        ASSERT_TRUE(std::holds_alternative<ServerLink::Problem>(answer));
        EXPECT_EQ(std::get<ServerLink::Problem>(answer).reason, QStringLiteral("offline"));
        EXPECT_EQ(std::get<ServerLink::Problem>(answer).message, line);
    }
    EXPECT_TRUE(rig.stranger.requests().isEmpty());
    QStringList lines = log.lines().filter(QStringLiteral("certificate"));
    ASSERT_EQ(lines.size(), 1) << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Vantel: refused ") + hostPort + QStringLiteral(": its certificate "
                                                                                                       "isn't trusted")))
        << lines.first().toStdString();
    EXPECT_FALSE(lines.first().contains(QStringLiteral("()"))) << "Qt's reason is given";

    // A server that answers ends the run: the next refusal is told again.
    rig.defaults.set(platform::keys::primaryHost, rig.primary.base());
    EXPECT_EQ(TransportRig::outcome(rig.ask("GET", path)), QStringLiteral(R"(ok:{"from":"primary"})"));
    rig.defaults.set(platform::keys::primaryHost, rig.stranger.base());
    const ServerLink::Answer again = rig.ask("GET", path);
    EXPECT_EQ(std::get<ServerLink::Problem>(again).message, line);
    EXPECT_EQ(log.lines().filter(QStringLiteral("certificate")).size(), 2);
}
