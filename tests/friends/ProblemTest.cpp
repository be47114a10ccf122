// What the user reads of a failed server call, in English and through the translation tables.
#include "TransportRig.h"

#include <QDir>
#include <QFile>

namespace {

using friendstest::TransportRig;

TEST(FriendsProblem, EnglishMessages)
{
    TransportRig rig;
    const struct {
        const char* reason;
        std::optional<QString> suggestion;
        const char* message;
    } rows[] = {
        {"nickname_taken", QStringLiteral("ayla2"), "That name's taken. How about ayla2?"},
        {"nickname_taken", std::nullopt, "That name's taken."},
        {"points", std::nullopt,
         "A hello is 10 points, and there aren't enough yet. A bit more typing will do it."},
        {"offline", std::nullopt, "Can't reach the server right now. It'll try again in a bit."},
        {"signed_out", std::nullopt, "The server doesn't know this computer any more. Join again."},
        {"nickname", std::nullopt, "A nickname needs 2 to 16 characters."},
        {"no_such_code", QStringLiteral("ignored"), "Nobody has that code. Check it with your friend?"},
        {"Offline", std::nullopt, "Something went wrong. Try again in a bit."},  // codes match whole and exactly
        {"gremlins", std::nullopt, "Something went wrong. Try again in a bit."},
    };
    for (const auto& row : rows) {
        const ServerLink::Problem problem = rig.link.problem(QString::fromLatin1(row.reason), row.suggestion);
        EXPECT_EQ(problem.message, QString::fromUtf8(row.message)) << row.reason;
        EXPECT_EQ(problem.reason, QString::fromLatin1(row.reason));  // an unknown code stays for callers to branch on
        EXPECT_EQ(problem.suggestion, row.suggestion);
    }
}

TEST(FriendsProblem, EachFailureBecomesOneProblem)
{
    TransportRig rig;
    const ServerLink::Problem refused = rig.link.problem(ServerLink::Failure::refused(QStringLiteral("self"), QStringLiteral("x")));
    EXPECT_EQ(refused.reason, "self");
    EXPECT_EQ(refused.suggestion, "x");
    EXPECT_EQ(refused.message, "That's your own code.");
    EXPECT_EQ(rig.link.problem(ServerLink::Failure::offline()).reason, "offline");
    EXPECT_EQ(rig.link.problem(ServerLink::Failure::signedOut()).reason, "signed_out");
    EXPECT_FALSE(rig.link.problem(ServerLink::Failure::signedOut()).suggestion);
}

// A translated template gets the same value in place of its placeholder.
TEST(FriendsProblem, TranslatedTemplates)
{
    QTemporaryDir dir;
    QFile german(dir.filePath(QStringLiteral("de.json")));
    ASSERT_TRUE(german.open(QIODevice::WriteOnly));
    german.write(R"({"A hello is {0} points, and there aren't enough yet. A bit more typing will do it.":
                     "Ein Hallo kostet {0} Punkte, so viele sind es noch nicht.",
                     "That name's taken. How about {0}?": "Der Name ist vergeben. Wie wäre es mit {0}?"})");
    german.close();
    Translations translations(dir.path());
    Words words;
    EXPECT_EQ(ServerLink::Problem::messageFor(QStringLiteral("points"), std::nullopt, Language::german, translations, words),
              QString::fromUtf8("Ein Hallo kostet 10 Punkte, so viele sind es noch nicht."));
    EXPECT_EQ(ServerLink::Problem::messageFor(QStringLiteral("nickname_taken"), QStringLiteral("ayla2"), Language::german,
                                           translations, words),
              QString::fromUtf8("Der Name ist vergeben. Wie wäre es mit ayla2?"));
    // A message the table lacks is said in English.
    EXPECT_EQ(ServerLink::Problem::messageFor(QStringLiteral("self"), std::nullopt, Language::german, translations, words),
              "That's your own code.");

}

// A call's problem is worded in the interface language of the moment it fails.
TEST(FriendsProblem, SaidInTheInterfaceLanguage)
{
    TransportRig rig;
    QFile german(rig.dir.filePath(QStringLiteral("de.json")));
    ASSERT_TRUE(german.open(QIODevice::WriteOnly));
    german.write(R"({"Can't reach the server right now. It'll try again in a bit.": "Der Server ist gerade nicht erreichbar."})");
    german.close();
    rig.defaults.set(platform::keys::language, QStringLiteral("de"));
    rig.defaults.set(platform::keys::primaryHost, QString());
    EXPECT_EQ(std::get<ServerLink::Problem>(rig.ask("GET", QStringLiteral("/v1/me"))).message,
              "Der Server ist gerade nicht erreichbar.");
}

} // namespace
