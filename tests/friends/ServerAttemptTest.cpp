// Which transport errors mean the request never reached the server, and what each ending of one
// try leads to.
#include "friends/ServerAttempt.h"

#include <gtest/gtest.h>

namespace {

using ServerAttempt::Trouble;
using ServerAttempt::Verdict;

TEST(ServerAttempt, TransportErrorsSayWhetherTheServerCanHaveActed)
{
    const struct {
        QNetworkReply::NetworkError error;
        Trouble trouble;
    } rows[] = {
        {QNetworkReply::NoError, Trouble::none},
        {QNetworkReply::HostNotFoundError, Trouble::neverReached},
        {QNetworkReply::ConnectionRefusedError, Trouble::neverReached},
        {QNetworkReply::SslHandshakeFailedError, Trouble::neverReached},  // untrusted, expired, unknown issuer...
        {QNetworkReply::TimeoutError, Trouble::timedOut},
        {QNetworkReply::OperationCanceledError, Trouble::timedOut},
        {QNetworkReply::RemoteHostClosedError, Trouble::other},
        {QNetworkReply::ProtocolFailure, Trouble::other},
        {QNetworkReply::UnknownNetworkError, Trouble::other},
        {QNetworkReply::ProxyConnectionRefusedError, Trouble::other},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ServerAttempt::troubleOf(row.error), row.trouble) << row.error;
}

TEST(ServerAttempt, OnlyAReadEverGoesOnToTheOtherHost)
{
    const struct {
        const char* name;
        int status;
        const char* type;
        Trouble trouble;
        Verdict get;
        Verdict post;
    } rows[] = {
        {"JSON success", 200, "application/json", Trouble::none, Verdict::final, Verdict::final},
        {"JSON with a charset", 200, "application/json; charset=utf-8", Trouble::none, Verdict::final, Verdict::final},
        {"a JSON refusal", 409, "application/json", Trouble::none, Verdict::final, Verdict::final},
        {"a JSON 500", 500, "application/problem+json", Trouble::none, Verdict::final, Verdict::final},
        {"204 without a type", 204, "", Trouble::none, Verdict::final, Verdict::final},
        {"an HTML 200", 200, "text/html", Trouble::none, Verdict::nextHost, Verdict::offline},
        {"a redirect", 302, "", Trouble::none, Verdict::nextHost, Verdict::offline},
        {"a proxy's 502", 502, "text/plain", Trouble::none, Verdict::nextHost, Verdict::offline},
        {"never reached", 0, "", Trouble::neverReached, Verdict::nextHost, Verdict::offline},
        {"timed out", 0, "", Trouble::timedOut, Verdict::nextHost, Verdict::offline},
        {"dropped", 0, "", Trouble::other, Verdict::offline, Verdict::offline},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ServerAttempt::judge("GET", row.status, row.type, row.trouble), row.get) << row.name;
        for (const char* method : {"POST", "PUT", "PATCH", "DELETE"})
            EXPECT_EQ(ServerAttempt::judge(method, row.status, row.type, row.trouble), row.post) << row.name << method;
    }
}

} // namespace
