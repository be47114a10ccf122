#include "app/ModelFixture.h"

#include "dashboard/ShushMenuModel.h"
#include "platform/DefaultsKey.h"

namespace {

using Kind = ShushMenuModel::Entry::Kind;

// The menu over the model rig, its requests answered by the mute, with a player that hears only
// what a real one would: nothing while a silence runs.
struct ShushMenuTest : ModelFixture {
    QList<Chime> heard;
    QList<Chime> asked;
    ShushMenuModel menu{{.until = [this] { return parts->muting.mutedUntil(); }, .defaults = defaults, .clock = clock,
                         .play = [this](Chime chime) {
                             asked << chime;
                             if (!parts->muting.isMuted())
                                 heard << chime;
                         }},
                        QStringLiteral("razare")};
    QMetaObject::Connection starts = QObject::connect(&menu, &ShushMenuModel::silenceRequested, [this](std::optional<int> minutes) {
        parts->muting.mute(minutes);
    });
    QMetaObject::Connection ends = QObject::connect(&menu, &ShushMenuModel::silenceEndRequested, [this] {
        parts->muting.endMute();
    });

    QList<ShushMenuModel::Entry> entries() const
    {
        return menu.entries([](const QDateTime& at) { return at.toUTC().toString(QStringLiteral("HH:mm")); });
    }
    QStringList titles() const
    {
        QStringList titles;
        for (const auto& entry : entries())
            titles << (entry.kind == Kind::separator ? QStringLiteral("---") : entry.title.written());
        return titles;
    }
    ShushMenuModel::Entry entry(const QString& title) const
    {
        for (const auto& entry : entries())
            if (entry.title.written() == title)
                return entry;
        ADD_FAILURE() << "no entry " << title.toStdString();
        return {};
    }
};

const QStringList sections{
    QStringLiteral("Vantel goes silent: razare, notifications, typing, every sound"),
    QStringLiteral("stfu for 30 minutes"),
    QStringLiteral("stfu for 1 hour"),
    QStringLiteral("stfu for 3 hours"),
    QStringLiteral("stfu for the rest of the day"),
    QStringLiteral("Or just one thing"),
    QStringLiteral("Silence just the typing sounds"),
    QStringLiteral("Silence just the notifications"),
};

TEST_F(ShushMenuTest, NoSilenceShowsTheTwoSectionsOnly)
{
    EXPECT_EQ(titles(), sections);
    EXPECT_EQ(entries().first().kind, Kind::heading);
}

TEST_F(ShushMenuTest, AnEndThatPassedHidesTheFirstGroup)
{
    parts->muting.mute(30);
    clock.advance(std::chrono::minutes(31));  // the heartbeat has not cleared it yet
    ASSERT_TRUE(parts->muting.mutedUntil());
    EXPECT_EQ(titles(), sections);
}

TEST_F(ShushMenuTest, DuringASilenceTheEndLeadsTheMenu)
{
    parts->muting.mute(30);
    const QStringList titles = this->titles();
    ASSERT_GE(titles.size(), 3);
    EXPECT_EQ(titles.mid(0, 3), (QStringList{QStringLiteral("let razare talk again"), QStringLiteral("silent until 08:30"),
                                             QStringLiteral("---")}));
    EXPECT_EQ(titles.mid(3), sections);
    EXPECT_EQ(entries().at(1).kind, Kind::text);
    EXPECT_EQ(entries().at(1).title.key(), QStringLiteral("silent until {0}"));
}

TEST_F(ShushMenuTest, ShushIsHeardBeforeTheSilenceAndSwitchOnAfterItEnds)
{
    menu.perform(entry(QStringLiteral("stfu for 1 hour")));
    ASSERT_TRUE(parts->muting.mutedUntil());
    EXPECT_EQ(*parts->muting.mutedUntil(), clock.now().addSecs(3600));
    menu.perform(entry(QStringLiteral("let razare talk again")));
    EXPECT_FALSE(parts->muting.isMuted());
    EXPECT_EQ(heard, (QList<Chime>{Chime::shush, Chime::switchOn}));
}

TEST_F(ShushMenuTest, ANewChoiceReplacesTheEndAndKeepsSettingsAlone)
{
    menu.perform(entry(QStringLiteral("stfu for 3 hours")));
    clock.advance(std::chrono::minutes(10));
    menu.perform(entry(QStringLiteral("stfu for 30 minutes")));
    EXPECT_EQ(*parts->muting.mutedUntil(), clock.now().addSecs(1800));  // earlier than the old end
    EXPECT_TRUE(defaults.get(platform::keys::typingSounds));
    EXPECT_FALSE(defaults.get(platform::keys::notificationsOff));
}

TEST_F(ShushMenuTest, RestOfTheDayRunsToMidnight)
{
    menu.perform(entry(QStringLiteral("stfu for the rest of the day")));
    ASSERT_TRUE(parts->muting.mutedUntil());
    EXPECT_EQ(clock.local(*parts->muting.mutedUntil()).time(), QTime(0, 0));
    EXPECT_EQ(titles().at(1), QStringLiteral("silent until 00:00"));
}

TEST_F(ShushMenuTest, SwitchesFlipTheirSettingsAndAreSilentDuringASilence)
{
    menu.perform(entry(QStringLiteral("Silence just the typing sounds")));
    EXPECT_FALSE(defaults.get(platform::keys::typingSounds));
    EXPECT_TRUE(titles().contains(QStringLiteral("Turn the typing sounds back on")));
    menu.perform(entry(QStringLiteral("Silence just the notifications")));
    EXPECT_TRUE(defaults.get(platform::keys::notificationsOff));
    EXPECT_TRUE(titles().contains(QStringLiteral("Turn notifications back on")));
    EXPECT_EQ(heard, (QList<Chime>{Chime::switchOff, Chime::switchOff}));

    heard.clear();
    parts->muting.mute(30);
    menu.perform(entry(QStringLiteral("Turn the typing sounds back on")));
    menu.perform(entry(QStringLiteral("Turn notifications back on")));
    EXPECT_TRUE(defaults.get(platform::keys::typingSounds));
    EXPECT_FALSE(defaults.get(platform::keys::notificationsOff));
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(asked, (QList<Chime>{Chime::switchOff, Chime::switchOff, Chime::switchOn, Chime::switchOn}));

    menu.perform(entry(QStringLiteral("let razare talk again")));  // ending it turns neither back
    EXPECT_TRUE(defaults.get(platform::keys::typingSounds));
    EXPECT_FALSE(defaults.get(platform::keys::notificationsOff));
}

} // namespace
