#pragma once
// A friends client against three test servers over HTTPS on loopback: the primary host, the
// fallback host and a stranger's host whose authority this process does not trust.
#include "friends/BearerToken.h"
#include "friends/ServerLink.h"
#include "platform/fake/FakeAlarm.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeKeychain.h"
#include "support/TestServer.h"
#include "support/WaitUntil.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class FriendsState;

namespace friendstest {

using testsupport::TestServer;
using Response = TestServer::Response;

inline const QByteArray token = "t0ken-of-ana";

struct TransportRig {
    QTemporaryDir dir;
    platform::Defaults defaults;
    platform::fake::FakeClock clock;
    platform::fake::FakeKeychain keychain;
    Translations translations{dir.path()};  // no tables: English
    Words words;
    TestServer primary;
    TestServer fallback;
    TestServer stranger;
    platform::fake::FakeAlarms alarms{clock};
    ServerLink link{{.keychain = keychain, .defaults = defaults, .translations = translations, .words = words, .clock = clock,
                     .alarms = alarms}};
    // What the account holds on this computer, which a 401 may forget; made in TransportRig.cpp,
    // so that a test that does not look at it is not rebuilt with it.
    std::unique_ptr<FriendsState> heldState;
    FriendsState& state;

    TransportRig();
    ~TransportRig();

    ServerLink::Answer ask(const QString& method, const QString& path, const std::optional<QJsonObject>& body = {},
                        bool isSigned = true)
    {
        std::optional<ServerLink::Answer> answer;
        link.answer(method, path, body, isSigned, [&](ServerLink::Answer given) { answer = std::move(given); });
        EXPECT_TRUE(testsupport::waitUntil([&] { return answer.has_value(); }));
        return answer.value_or(ServerLink::Problem{QStringLiteral("no answer"), std::nullopt, {}});
    }

    // "ok:" and the body of a success, else the problem's reason.
    static QString outcome(const ServerLink::Answer& answer)
    {
        if (const auto* body = std::get_if<QByteArray>(&answer))
            return QStringLiteral("ok:") + QString::fromUtf8(*body);
        return std::get<ServerLink::Problem>(answer).reason;
    }
};

} // namespace friendstest
