// The owner check against a stand-in polkit authority served by the test on a private bus.
#include "platform/linux/PolkitOwnerCheck.h"
#include "support/LogCapture.h"
#include "support/WaitUntil.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QMap>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using Details = QMap<QString, QString>;

// polkit's authority as far as the check uses it, answering each question the way it is told to.
class StandInAuthority : public QDBusVirtualObject {
public:
    enum class Answer { authorized, notAuthorized, dismissed, challenge, error, noReply, odd };
    Answer answer = Answer::authorized;
    QList<QDBusMessage> questions;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override
    {
        if (message.member() != QLatin1StringView("CheckAuthorization"))
            return false;
        questions << message;
        if (answer == Answer::noReply) {
            message.setDelayedReply(true);
            return true;
        }
        if (answer == Answer::error) {
            bus.send(message.createErrorReply(QStringLiteral("org.freedesktop.PolicyKit1.Error.Failed"),
                                              QStringLiteral("no such action")));
            return true;
        }
        if (answer == Answer::odd) {
            bus.send(message.createReply(QVariantList{true}));
            return true;
        }
        QDBusArgument result;
        result.beginStructure();
        result << (answer == Answer::authorized) << (answer == Answer::challenge)
               << (answer == Answer::dismissed ? Details{{QStringLiteral("polkit.dismissed"), QStringLiteral("true")}}
                                               : Details{});
        result.endStructure();
        bus.send(message.createReply(QVariantList{QVariant::fromValue(result)}));
        return true;
    }
};

struct Authority {
    Authority()
    {
        EXPECT_TRUE(serving.registerVirtualObject(QStringLiteral("/org/freedesktop/PolicyKit1/Authority"), &standIn));
        EXPECT_TRUE(serving.registerService(QStringLiteral("org.freedesktop.PolicyKit1")));
    }
    ~Authority()
    {
        serving.unregisterService(QStringLiteral("org.freedesktop.PolicyKit1"));
        serving.unregisterObject(QStringLiteral("/org/freedesktop/PolicyKit1/Authority"));
    }
    StandInAuthority standIn;
    // Served from a connection of its own, as polkit would be.
    QDBusConnection serving = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-polkit"));
};

std::optional<bool> check(platform::native::PolkitOwnerCheck& owner)
{
    std::optional<bool> confirmed;
    owner.confirm(QStringLiteral("check it's you saving your profile file"), [&](bool yes) { confirmed = yes; });
    EXPECT_TRUE(testsupport::waitUntil([&] { return confirmed.has_value(); }));
    return confirmed;
}

} // namespace

TEST(PolkitOwnerCheckBus, OnlyAPlainYesConfirmsTheOwner)
{
    Authority authority;
    platform::native::PolkitOwnerCheck owner(QDBusConnection::sessionBus());
    owner.setLimit(std::chrono::milliseconds(300));
    using Answer = StandInAuthority::Answer;
    const std::pair<Answer, bool> cases[] = {
        {Answer::authorized, true}, {Answer::notAuthorized, false}, {Answer::dismissed, false},
        {Answer::challenge, false}, {Answer::error, false},         {Answer::noReply, false},
        {Answer::odd, false},
    };
    for (const auto& [answer, confirmed] : cases) {
        authority.standIn.answer = answer;
        EXPECT_EQ(check(owner), confirmed) << int(answer);
    }
    // Why, where polkit said: a closed prompt, no agent; anything else is not known.
    using Refusal = platform::OwnerCheck::Refusal;
    for (const auto& [answer, why] : {std::pair{Answer::dismissed, Refusal::dismissed},
                                      std::pair{Answer::challenge, Refusal::noAgent},
                                      std::pair{Answer::notAuthorized, Refusal::unknown},
                                      std::pair{Answer::error, Refusal::unknown}}) {
        authority.standIn.answer = answer;
        EXPECT_EQ(check(owner), false) << int(answer);
        EXPECT_EQ(owner.lastRefusal(), why) << int(answer);
    }

    // The question: this process, the app's own action, the agent allowed to ask.
    const QDBusMessage question = authority.standIn.questions.first();
    ASSERT_EQ(question.arguments().size(), 5);
    EXPECT_EQ(question.arguments().at(1).toString(), QStringLiteral("com.tesk.Vantel.export-profile"));
    EXPECT_EQ(question.arguments().at(3).toUInt(), 1u);
    // No details: polkit refuses them from anyone but root or the action's owner.
    Details told{{QStringLiteral("unset"), QStringLiteral("unset")}};
    question.arguments().at(2).value<QDBusArgument>() >> told;
    EXPECT_TRUE(told.isEmpty());
    const QDBusArgument subject = question.arguments().at(0).value<QDBusArgument>();
    QString kind;
    QVariantMap details;
    subject.beginStructure();
    subject >> kind >> details;
    subject.endStructure();
    EXPECT_EQ(kind, QStringLiteral("unix-process"));
    EXPECT_EQ(details.value(QStringLiteral("pid")).toUInt(), uint(::getpid()));
    EXPECT_GT(details.value(QStringLiteral("start-time")).toULongLong(), 0u);
}

TEST(PolkitOwnerCheckBus, ANoAgentAnswerIsLoggedOnce)
{
    Authority authority;
    platform::native::PolkitOwnerCheck owner(QDBusConnection::sessionBus());
    authority.standIn.answer = StandInAuthority::Answer::challenge;
    testsupport::LogCapture log;
    EXPECT_EQ(check(owner), false);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("Vantel: the owner could not be confirmed: no polkit "
                                                      "authentication agent is running to ask for the password")});
}

TEST(PolkitOwnerCheckBus, NoAuthorityOnTheBusIsNoConfirmation)
{
    platform::native::PolkitOwnerCheck owner(QDBusConnection::sessionBus());
    EXPECT_EQ(check(owner), false);
    platform::native::PolkitOwnerCheck unconnected(QDBusConnection(QStringLiteral("never-connected")));
    testsupport::LogCapture log;
    EXPECT_EQ(check(unconnected), false);
    // Without a bus at all, the log says so, once, and the card can tell why.
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("Vantel: the owner could not be confirmed: there is no system "
                                                      "bus to reach polkit on")});
    EXPECT_EQ(unconnected.lastRefusal(), platform::OwnerCheck::Refusal::noBus);
}
