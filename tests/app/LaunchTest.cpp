#include "app/Launch.h"

#include <gtest/gtest.h>

namespace {
QStringList args(std::initializer_list<const char*> words)
{
    QStringList list{QStringLiteral("vantel")};
    for (const char* w : words)
        list << QString::fromUtf8(w);
    return list;
}
} // namespace

TEST(Launch, CommandLineModes)
{
    const struct {
        QStringList arguments;
        Launch::Mode mode;
        const char* folder;
    } rows[] = {
        {args({}), Launch::Mode::app, ""},
        {args({"--catalog"}), Launch::Mode::catalog, ""},
        {args({"--portraits", "out", "--catalog"}), Launch::Mode::catalog, ""},
        {args({"--portraits", "out"}), Launch::Mode::portraits, "out"},
        {args({"--tab", "keys", "--portraits", "a", "--portraits", "b"}), Launch::Mode::portraits, "a"},
        {args({"--portraits"}), Launch::Mode::app, ""},  // nothing follows: the app starts
        {args({"--tab", "keys"}), Launch::Mode::app, ""},
        {args({"--help"}), Launch::Mode::help, ""},
        {args({"-h"}), Launch::Mode::help, ""},
        {args({"--version"}), Launch::Mode::version, ""},
        {args({"--tab", "keys", "--version", "--help"}), Launch::Mode::version, ""},  // the first asked
        {args({"--help", "--catalog"}), Launch::Mode::catalog, ""},                   // the modes come first
        {args({"--version", "--portraits", "out"}), Launch::Mode::portraits, "out"},
        {args({"--portraits", "--help"}), Launch::Mode::portraits, "--help"},  // the folder named so
        // A word taken as an option's value is that value: the friend named so, the tab, the send word.
        {args({"--friend", "--help"}), Launch::Mode::app, ""},
        {args({"--tab", "--version"}), Launch::Mode::app, ""},
        {args({"--send", "-h", "--help"}), Launch::Mode::help, ""},
        {args({"--help-all"}), Launch::Mode::app, ""},
        {args({"-help"}), Launch::Mode::app, ""},
        {args({"-v"}), Launch::Mode::app, ""},
        {args({"help"}), Launch::Mode::app, ""},
    };
    for (const auto& row : rows) {
        const Launch::Command command = Launch::parse(row.arguments);
        EXPECT_EQ(command.mode, row.mode) << row.arguments.join(u' ').toStdString();
        EXPECT_EQ(command.folder, QString::fromUtf8(row.folder));
    }
    // The program's own name is never taken for an argument.
    EXPECT_EQ(Launch::parse({QStringLiteral("--catalog")}).mode, Launch::Mode::app);
}

TEST(Launch, AtLoginByArgumentOrEarlyUptime)
{
    EXPECT_TRUE(Launch::atLogin(args({"--login"}), 5000.0));
    EXPECT_TRUE(Launch::atLogin(args({}), 119.9));
    EXPECT_FALSE(Launch::atLogin(args({}), 120.0));
    EXPECT_FALSE(Launch::atLogin(args({}), std::nullopt));
    EXPECT_TRUE(Launch::systemUptime().has_value());
}

TEST(Launch, TheFriendWhosePanelOpens)
{
    const struct {
        QStringList arguments;
        std::optional<QString> prefix;
    } rows[] = {
        {args({"--friend", "ay"}), QStringLiteral("ay")},
        {args({"--friend", "ay", "--friend", "bo"}), QStringLiteral("ay")},  // only the first counts
        {args({"--tab", "friends", "--friend"}), std::nullopt},              // nothing follows it
        {args({"--tab", "friends"}), std::nullopt},
        {{QStringLiteral("--friend"), QStringLiteral("ay")}, std::nullopt},  // the program's own name
    };
    for (const auto& row : rows)
        EXPECT_EQ(Launch::friendPrefix(row.arguments), row.prefix) << row.arguments.join(u' ').toStdString();
}

TEST(Launch, TheWordThatOpensTheComposer)
{
    const struct {
        QStringList arguments;
        std::optional<QString> word;
    } rows[] = {
        {args({"--send", "giftnote"}), QStringLiteral("giftnote")},
        {args({"--send", "note", "--send", "gift"}), QStringLiteral("note")},  // only the first counts
        {args({"--friend", "bo", "--send"}), std::nullopt},                    // the last argument
        {args({"--friend", "bo"}), std::nullopt},
        {{QStringLiteral("--send"), QStringLiteral("gift")}, std::nullopt},  // the program's own name
    };
    for (const auto& row : rows)
        EXPECT_EQ(Launch::sendWord(row.arguments), row.word) << row.arguments.join(u' ').toStdString();
}
