#include "watchers/ComputerNight.h"

#include <gtest/gtest.h>

using PowerLog::Event;
using PowerLog::Holder;
using Why = Event::Why;
using Waker = Event::Waker;

namespace {

const QTimeZone kZone("Europe/Berlin");
const ComputerNight::Window kSmallHours{0, 420};

QDateTime at(int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(2025, 3, day), QTime(hour, minute, second), kZone);
}

Event sleepAt(const QDateTime& date, Why why = Why::idle, std::optional<qint64> seconds = std::nullopt)
{
    return {date, Event::Sleep{why}, seconds};
}
Event wakeAt(const QDateTime& date, Waker waker = Waker::you) { return {date, Event::Wake{waker}, std::nullopt}; }
Event darkAt(const QDateTime& date) { return {date, Event::DarkWake{}, std::nullopt}; }
Event offAt(const QDateTime& date) { return {date, Event::ScreenOff{}, std::nullopt}; }

ComputerNight make(const QList<Event>& events, const QList<Holder>& holders = {}, int readHoursAfter = 12,
              ComputerNight::Window window = kSmallHours)
{
    const QDateTime left = at(10, 0);
    const QDateTime back = at(10, 7);
    return ComputerNight::make(left, back, events, holders, left.addSecs(readHoursAfter * 3600), window, kZone);
}

} // namespace

TEST(ComputerNight, StretchesOpenOnSleepOrDisplayOffAndJoinBelow180Seconds)
{
    const QDateTime t = at(10, 1);
    const QList<Event> events{sleepAt(t), offAt(t.addSecs(10)), darkAt(t.addSecs(20)), wakeAt(t.addSecs(100)),
                              wakeAt(t.addSecs(110)),  // nothing open: changes nothing
                              offAt(t.addSecs(279)), wakeAt(t.addSecs(400)),   // 179 s after: joined
                              sleepAt(t.addSecs(580)), wakeAt(t.addSecs(600)), // 180 s after: a new one
                              sleepAt(t.addSecs(1000))};
    const auto stretches = ComputerNight::stretches(events, t.addSecs(2000));
    const QList<ComputerNight::Stretch> expected{{t, t.addSecs(400)}, {t.addSecs(580), t.addSecs(600)},
                                            {t.addSecs(1000), t.addSecs(2000)}};
    EXPECT_EQ(stretches, expected);
    EXPECT_EQ(ComputerNight::stretches({sleepAt(t)}, t).size(), 0) << "a read not after the open start drops it";
}

TEST(ComputerNight, EventsCountFromLeftToFiveSecondsAfterBack)
{
    const QDateTime left = at(10, 0), back = at(10, 7);
    const ComputerNight night = make({darkAt(left.addMSecs(-1)), darkAt(left), darkAt(back.addSecs(5)),
                                 darkAt(back.addSecs(6)), sleepAt(back.addSecs(3), Why::lid, 100)});
    EXPECT_EQ(night.darkWakes, 2);
    EXPECT_EQ(night.slept, back.addSecs(3));
    EXPECT_EQ(night.asleep, 0) << "a sleep after back adds nothing";
    EXPECT_EQ(night.lidSleeps, 1);
}

TEST(ComputerNight, SleepsReasonsLengthsAndWakers)
{
    const QDateTime back = at(10, 7);
    const ComputerNight night = make({sleepAt(at(10, 0, 30), Why::again, 60), wakeAt(at(10, 1), Waker::other),
                                 sleepAt(at(10, 2), Why::lid, 600), darkAt(at(10, 3)), darkAt(at(10, 3, 5)),
                                 darkAt(at(10, 3, 10)), wakeAt(at(10, 4), Waker::lid),
                                 sleepAt(back.addSecs(-3600), Why::idle, 9000), wakeAt(back, Waker::you)});
    EXPECT_EQ(night.slept, at(10, 0, 30));
    EXPECT_EQ(night.why, Why::lid) << "the first reason that is not again";
    EXPECT_EQ(night.asleep, 60 + 600 + 3600);
    EXPECT_EQ(night.longest, 3600);
    EXPECT_EQ(night.lidSleeps, 1);
    EXPECT_EQ(night.darkWakes, 3);
    EXPECT_EQ(night.wokenBy, Waker::you);
    EXPECT_TRUE(night.keptUp.isEmpty());
    EXPECT_FALSE(make({sleepAt(at(10, 1), Why::again)}).why);
}

TEST(ComputerNight, KeptUpOnlyWithoutSleepAndOnlyByHoldersFromAboutTheStart)
{
    const QList<Holder> holders{{QStringLiteral("caffeinate"), QStringLiteral("PreventSystemSleep"), 10},
                                {QStringLiteral("powerd"), QStringLiteral("PreventSystemSleep"), 20},
                                {QStringLiteral("Music"), QStringLiteral("BackgroundTask"), 20},
                                {QStringLiteral("caffeinate"), QStringLiteral("NoIdleSleepAssertion"), 30}};
    EXPECT_EQ(make({}, holders, 12).keptUp, (QStringList{QStringLiteral("caffeinate"), QStringLiteral("caffeinate")}));
    EXPECT_EQ(make({}, holders, 13).keptUp, QStringList{QStringLiteral("caffeinate")}) << "10 h no longer reaches";
    EXPECT_TRUE(make({sleepAt(at(10, 1))}, holders, 12).keptUp.isEmpty());
    const ComputerNight empty = make({}, holders, 12);
    EXPECT_TRUE(empty.neverSlept());
    EXPECT_EQ(empty.darkWakes, 0);
}

TEST(ComputerNight, LyingInTheSleepWindow)
{
    struct Case {
        QDateTime left, back;
        ComputerNight::Window window;
        bool night;
    };
    const Case cases[] = {
        {at(9, 23), at(10, 7, 30), kSmallHours, true},
        {at(10, 13), at(10, 17), kSmallHours, false},
        {at(10, 6), at(10, 7, 30), kSmallHours, true},       // 60 of 90 minutes; 45 suffice
        {at(10, 6, 20), at(10, 7, 30), kSmallHours, true},   // 40 of 70 minutes; 35 suffice
        {at(10, 6, 30), at(10, 7, 30), kSmallHours, true},   // 30 of 60: exactly half
        {at(10, 6, 31), at(10, 7, 30), kSmallHours, false},
        {at(10, 22), at(11, 6), {1380, 420}, true},          // 7 of 8 hours in 23:00-07:00
        {at(10, 1), at(10, 2), {1380, 420}, true},           // in the window opened the evening before
        {at(10, 12), at(10, 14), {1380, 420}, false},
        {at(10, 12), at(10, 14), {600, 600}, true},          // bedtime equal to wake: the whole day
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputerNight::overlaps(c.left, c.back, c.window, kZone), c.night)
            << c.left.toString(Qt::ISODate).toStdString() << " " << c.window.first << "," << c.window.second;
}

TEST(ComputerNight, JsonRoundTripAndStrictReading)
{
    ComputerNight full = make({sleepAt(at(10, 1), Why::lid, 3600), darkAt(at(10, 2)), wakeAt(at(10, 5), Waker::lid)});
    full.restarted = true;
    full.left = full.left.addMSecs(250);
    EXPECT_EQ(ComputerNight::fromJson(full.toJson()), full);

    ComputerNight bare = make({});
    bare.darkWakes.reset();
    bare.keptUp = {QStringLiteral("a"), QStringLiteral("a")};
    const QJsonObject json = bare.toJson();
    for (const char* key : {"slept", "why", "darkWakes", "wokenBy"})
        EXPECT_FALSE(json.contains(QLatin1String(key))) << key;
    EXPECT_EQ(ComputerNight::fromJson(json), bare);

    const auto broken = [&](const char* key, const QJsonValue& value) {
        QJsonObject changed = full.toJson();
        if (value.isUndefined())
            changed.remove(QLatin1String(key));
        else
            changed.insert(QLatin1String(key), value);
        return !ComputerNight::fromJson(changed);
    };
    EXPECT_TRUE(broken("back", QJsonValue::Undefined));
    EXPECT_TRUE(broken("asleep", QStringLiteral("1")));
    EXPECT_TRUE(broken("why", QStringLiteral("Lid")));
    EXPECT_TRUE(broken("wokenBy", QStringLiteral("me")));
    EXPECT_TRUE(broken("keptUp", QJsonArray{1}));
    EXPECT_FALSE(broken("extra", true));
}
