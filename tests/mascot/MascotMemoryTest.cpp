#include "platform/ReferenceDate.h"
#include "mascot/MascotMemory.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeClock.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using Event = MascotMemory::Event;
const QString memoryKey = QStringLiteral("mascotMemory");

struct MemoryTest : ::testing::Test {
    platform::fake::FakeClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc())};
    platform::Defaults defaults;

    QJsonObject stored() const { return QJsonDocument::fromJson(*defaults.data(memoryKey)).object(); }
    void store(const char* json) { defaults.set(memoryKey, QByteArray(json)); }
    QDateTime at(int day, int hour) const { return QDateTime(QDate(2026, 3, day), QTime(hour, 0), QTimeZone::utc()); }
};

TEST_F(MemoryTest, StoresEachOfTheElevenEventsInItsForm)
{
    MascotMemory memory(clock, defaults);
    const QList<Event> events{Event::shushed(30), Event::found(QStringLiteral("hat.top")), Event::gambled(-5),
                              Event::dimmed(80, 40), Event::caughtDimming(), Event::longBreak(3), Event::streak(7),
                              Event::madeUp(), Event::calls(2, 45), Event::loudEars(20, 85), Event::loudLate(84000)};
    for (const Event& event : events)
        memory.note(event, clock.now());
    QStringList forms;
    for (const QJsonValue& entry : stored().value(QStringLiteral("entries")).toArray()) {
        EXPECT_EQ(entry[QStringLiteral("day")].toString(), "2026-03-02");
        EXPECT_DOUBLE_EQ(entry[QStringLiteral("at")].toDouble(), ReferenceDate::seconds(clock.now()));
        forms << QString::fromUtf8(QJsonDocument(entry[QStringLiteral("event")].toObject()).toJson(QJsonDocument::Compact));
    }
    EXPECT_EQ(forms, (QStringList{
                         R"({"shushed":{"minutes":30}})", R"({"found":{"id":"hat.top"}})", R"({"gambled":{"net":-5}})",
                         R"({"dimmed":{"from":80,"to":40}})", R"({"caughtDimming":{}})", R"({"longBreak":{"hours":3}})",
                         R"({"streak":{"days":7}})", R"({"madeUp":{}})", R"({"calls":{"count":2,"minutes":45}})",
                         R"({"loudEars":{"minutes":20,"percent":85}})", R"({"loudLate":{"at":84000}})"}));
    EXPECT_FALSE(stored().contains(QStringLiteral("chat")));
    EXPECT_FALSE(stored().contains(QStringLiteral("lastSeen")));

    // Read back by a fresh memory: equal, event for event.
    MascotMemory again(clock, defaults);
    EXPECT_EQ(again.entries(), memory.entries());
    EXPECT_EQ(again.events(QStringLiteral("2026-03-02")), events);
}

TEST_F(MemoryTest, DartsNetsOfADayAddUpFromTheFirstThrow)
{
    MascotMemory memory(clock, defaults);
    memory.note(Event::gambled(-25), at(2, 10));
    memory.note(Event::gambled(40), at(2, 12));
    memory.note(Event::gambled(0), at(2, 23));
    ASSERT_EQ(memory.entries().size(), 1);
    EXPECT_EQ(memory.entries()[0].event, Event::gambled(15));
    EXPECT_EQ(memory.entries()[0].at, at(2, 10));
    EXPECT_EQ(stored()[QStringLiteral("entries")][0][QStringLiteral("event")].toObject(),
              QJsonDocument::fromJson(R"({"gambled":{"net":15}})").object());
    memory.note(Event::gambled(5), at(3, 0));  // after midnight
    EXPECT_EQ(memory.events(QStringLiteral("2026-03-03")), QList<Event>{Event::gambled(5)});
    EXPECT_EQ(memory.events(QStringLiteral("2026-03-04")), QList<Event>{});
}

TEST_F(MemoryTest, CallsKeepTheDaysLatestWhileFindsEachCount)
{
    MascotMemory memory(clock, defaults);
    memory.note(Event::calls(1, 10), at(2, 10));
    memory.note(Event::found(QStringLiteral("a")), at(2, 11));
    memory.note(Event::calls(2, 25), at(2, 12));
    memory.note(Event::found(QStringLiteral("a")), at(2, 13));
    EXPECT_EQ(memory.events(QStringLiteral("2026-03-02")),
              (QList<Event>{Event::calls(2, 25), Event::found("a"), Event::found("a")}));
    EXPECT_EQ(memory.entries()[0].at, at(2, 10));
    memory.note(Event::calls(1, 5), at(3, 9));
    EXPECT_EQ(memory.entries().size(), 4);
}

TEST_F(MemoryTest, KeepsThreeWeeksAndTheCutoffDay)
{
    MascotMemory memory(clock, defaults);
    memory.note(Event::streak(7), QDateTime(QDate(2026, 2, 8), QTime(23, 0), QTimeZone::utc()));
    memory.note(Event::streak(14), QDateTime(QDate(2026, 2, 9), QTime(0, 30), QTimeZone::utc()));
    memory.note(Event::madeUp(), QDateTime(QDate(2026, 3, 2), QTime(6, 0), QTimeZone::utc()));
    // 21 days before 2 March is 9 February: that day stays, the 8th goes.
    ASSERT_EQ(memory.entries().size(), 2);
    EXPECT_EQ(memory.entries()[0].day, "2026-02-09");
}

TEST_F(MemoryTest, SaidLinesMoveToTheEndAndTheOldestGo)
{
    MascotMemory memory(clock, defaults);
    for (int i = 0; i < 90; ++i)
        memory.said(QString::number(i));
    memory.said(QStringLiteral("3"));
    EXPECT_EQ(memory.said().size(), 90);
    EXPECT_EQ(memory.said().last(), "3");
    memory.said(QStringLiteral("new"));
    EXPECT_EQ(memory.said().size(), 90);
    EXPECT_EQ(memory.said().first(), "1");
    EXPECT_EQ(MascotMemory(clock, defaults).said(), memory.said());
}

TEST_F(MemoryTest, AwayBeforeLaunchMeasuresFromTheLastSighting)
{
    EXPECT_EQ(MascotMemory(clock, defaults).awayBeforeLaunch(), std::nullopt);  // first run
    defaults.set(platform::keys::mascotLastSeen, clock.now().addSecs(-7200));
    EXPECT_NEAR(*MascotMemory(clock, defaults).awayBeforeLaunch(), 7200, 0.001);
    defaults.set(platform::keys::mascotLastSeen, clock.now().addSecs(600));  // clock set back
    EXPECT_EQ(MascotMemory(clock, defaults).awayBeforeLaunch(), 0.0);
    // Without the heartbeat's key, an older record's sighting counts and is written back.
    defaults.remove(QStringLiteral("mascotLastSeen"));
    store(QByteArray(R"({"entries":[],"said":[],"lastSeen":)")
              .append(QByteArray::number(ReferenceDate::seconds(clock.now()) - 60, 'f', 3))
              .append("}")
              .constData());
    MascotMemory old(clock, defaults);
    EXPECT_NEAR(*old.awayBeforeLaunch(), 60, 0.001);
    old.said(QStringLiteral("hi"));
    EXPECT_TRUE(stored().contains(QStringLiteral("lastSeen")));
}

struct Damaged {
    const char* name;
    const char* json;
    int entries;
    int said;
    bool chat;
};

class DamagedMemory : public MemoryTest, public ::testing::WithParamInterface<Damaged> {};

// A damaged part costs only itself.
TEST_P(DamagedMemory, KeepsWhatStillReads)
{
    store(GetParam().json);
    MascotMemory memory(clock, defaults);
    EXPECT_EQ(memory.entries().size(), GetParam().entries);
    EXPECT_EQ(memory.said().size(), GetParam().said);
    EXPECT_EQ(memory.chat().has_value(), GetParam().chat);
    EXPECT_EQ(defaults.keys().size(), 1);  // nothing set aside: the record itself read
}

#define GOOD_ENTRY R"({"day":"2026-03-02","at":1,"event":{"madeUp":{}}})"
#define CHAT R"("chat":{"lines":["a"],"next":0,"at":1,"mood":"m"})"
INSTANTIATE_TEST_SUITE_P(
    Records, DamagedMemory,
    ::testing::Values(
        Damaged{"TwoCaseKeys", R"({"entries":[{"day":"2026-03-02","at":1,"event":{"madeUp":{},"streak":{"days":1}}},)" GOOD_ENTRY R"(],"said":["x"],)" CHAT "}", 1, 1, true},
        Damaged{"NoCaseKey", R"({"entries":[{"day":"d","at":1,"event":{"nap":{}}},)" GOOD_ENTRY R"(],"said":["x"]})", 1, 1, false},
        Damaged{"UnknownKeyBesideACase", R"({"entries":[{"day":"d","at":1,"event":{"madeUp":{},"nap":3}}],"said":[]})", 1, 0, false},
        Damaged{"WrongType", R"({"entries":[{"day":"d","at":1,"event":{"streak":{"days":"7"}}},)" GOOD_ENTRY R"(],"said":["x"]})", 1, 1, false},
        Damaged{"FractionalInteger", R"({"entries":[{"day":"d","at":1,"event":{"streak":{"days":7.5}}}],"said":["x"]})", 0, 1, false},
        Damaged{"MadeUpNotAnObject", R"({"entries":[{"day":"d","at":1,"event":{"madeUp":true}}],"said":[]})", 0, 0, false},
        Damaged{"EntryWithoutDay", R"({"entries":[{"at":1,"event":{"madeUp":{}}},)" GOOD_ENTRY R"(],"said":[]})", 1, 0, false},
        Damaged{"NoSaid", R"({"entries":[)" GOOD_ENTRY R"(],)" CHAT "}", 1, 0, true},
        Damaged{"NoChatNoLastSeen", R"({"entries":[)" GOOD_ENTRY R"(],"said":["x","y"]})", 1, 2, false},
        Damaged{"BadChat", R"({"entries":[],"said":["x"],"chat":{"lines":"a","next":0,"at":1,"mood":"m"}})", 0, 1, false},
        Damaged{"EntriesNotAList", R"({"entries":{},"said":["x"],)" CHAT "}", 0, 1, true}),
    [](const ::testing::TestParamInfo<Damaged>& record) { return std::string(record.param.name); });

TEST_F(MemoryTest, AnUnreadableRecordIsSetAsideBeforeTheNextWrite)
{
    store("{not json");
    MascotMemory memory(clock, defaults);
    EXPECT_TRUE(memory.entries().isEmpty());
    const QString aside = QStringLiteral("mascotMemory.unreadable-%1").arg(clock.now().toSecsSinceEpoch());
    EXPECT_EQ(defaults.data(aside), QByteArray("{not json"));
    memory.note(Event::madeUp(), clock.now());
    EXPECT_EQ(defaults.data(aside), QByteArray("{not json"));
    EXPECT_EQ(stored()[QStringLiteral("entries")].toArray().size(), 1);
}

TEST_F(MemoryTest, ADartsSumSaturatesInsteadOfWrapping)
{
    MascotMemory memory(clock, defaults);
    memory.note(Event::gambled(std::numeric_limits<qint64>::max()), clock.now());
    memory.note(Event::gambled(1), clock.now());
    EXPECT_EQ(memory.entries()[0].event, Event::gambled(std::numeric_limits<qint64>::max()));
    EXPECT_EQ(MascotMemory(clock, defaults).entries(), memory.entries());  // 64 bits read back exactly
}

} // namespace
