#include "games/DuelRecords.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using duelrecords::Duel;

QJsonObject duelJson()
{
    return QJsonDocument::fromJson(R"({"id": "d1", "with": "p2", "challenger": false, "status": "on",
        "mine": [], "theirs": [], "theirCount": 0, "throws": 5, "createdAt": 1700000000000})")
        .object();
}

QJsonObject with(QJsonObject object, const QJsonObject& changes, const QStringList& without = {})
{
    for (auto it = changes.begin(); it != changes.end(); ++it)
        object.insert(it.key(), it.value());
    for (const QString& key : without)
        object.remove(key);
    return object;
}

QJsonObject parsed(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

// What reads and what makes the whole reply unreadable.
TEST(DuelRecords, ADuelReadsStrictlyAndItsCountsStayInTheirRange)
{
    const struct {
        const char* what;
        const char* changes;
        QStringList without;
        bool reads;
    } rows[] = {
        {"as sent", "{}", {}, true},
        {"no board count, even under another name", R"({"rounds": 5})", {"throws"}, false},
        {"a fraction where a whole number is due", R"({"mine": [25.5]})", {}, false},
        {"a fraction in the friend's count", R"({"theirCount": 2.5})", {}, false},
        {"a string where a number is due", R"({"createdAt": "yesterday"})", {}, false},
        {"no id", "{}", {"id"}, false},
        {"a null required field", R"({"with": null})", {}, false},
        {"a status no one knows passes through", R"({"status": "paused"})", {}, true},
        {"an id with a slash reads as it is", R"({"id": "a/../b"})", {}, true},
        {"no boards at all", R"({"throws": 0})", {}, true},
        {"the most boards", R"({"throws": 20, "theirCount": 20})", {}, true},
        {"a negative board count", R"({"throws": -1})", {}, false},
        {"a billion boards", R"({"throws": 1000000000})", {}, false},
        {"one board too many", R"({"throws": 21})", {}, false},
        {"the friend threw more boards than there are", R"({"theirCount": 6})", {}, false},
        {"a negative friend's count", R"({"theirCount": -1})", {}, false},
        {"a board with a field missing", R"({"board": {"x": 1, "y": 2, "distance": 3, "radius": 4}})", {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::optional<Duel> duel = Duel::fromJson(with(duelJson(), parsed(row.changes), row.without));
        EXPECT_EQ(duel.has_value(), row.reads);
    }
    const std::optional<Duel> duel = Duel::fromJson(duelJson());
    ASSERT_TRUE(duel);
    EXPECT_EQ(duel->rounds, 5);
    EXPECT_EQ(Duel::fromJson(with(duelJson(), parsed(R"({"status": "paused"})")))->status, "paused");
    EXPECT_EQ(Duel::fromJson(with(duelJson(), parsed(R"({"id": "a/../b"})")))->id, "a/../b");
}

TEST(DuelRecords, NullAndAbsentOptionalsReadAlikeAsNone)
{
    const QJsonObject present = parsed(R"({"board": {"x": 1, "y": 2, "distance": 3, "radius": 4, "wind": -2},
        "aimLeft": 4000, "aimFor": 7500, "endedAt": 1700000009000, "prize": 30})");
    const std::optional<Duel> full = Duel::fromJson(with(duelJson(), present));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->board, (walletrecords::Board{1, 2, 3, 4, -2}));
    EXPECT_EQ(full->aimLeft, 4000);
    EXPECT_EQ(full->aimFor, 7500);
    EXPECT_EQ(full->endedAt, 1700000009000.0);
    EXPECT_EQ(full->prize, 30);
    for (const char* key : {"board", "aimLeft", "aimFor", "endedAt", "prize"}) {
        SCOPED_TRACE(key);
        const std::optional<Duel> nulled = Duel::fromJson(with(with(duelJson(), present), {{key, QJsonValue::Null}}));
        const std::optional<Duel> absent = Duel::fromJson(with(duelJson(), present, {key}));
        ASSERT_TRUE(nulled && absent);
        EXPECT_EQ(*nulled, *absent);
        EXPECT_NE(*nulled, *full);
    }
}

TEST(DuelRecords, WhoseMoveItIs)
{
    const struct {
        const char* status;
        bool challenger;
        int thrown;
        bool throwsLeft;
        bool yourMove;
    } rows[] = {
        {"asked", false, 0, false, true},  // the friend's challenge waits for an answer
        {"asked", true, 0, false, false},  // the user's own waits for the friend
        {"on", false, 4, true, true},
        {"on", true, 5, false, false},     // every board thrown: the friend's turn
        {"done", false, 5, false, false},
        {"declined", true, 0, false, false},
        {"paused", false, 0, false, false},  // no state: neither waiting nor in play
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.status << " " << row.challenger << " " << row.thrown);
        QJsonArray mine;
        for (int i = 0; i < row.thrown; ++i)
            mine.append(25);
        const std::optional<Duel> duel = Duel::fromJson(with(
            duelJson(), {{"status", row.status}, {"challenger", row.challenger}, {"mine", mine}}));
        ASSERT_TRUE(duel);
        EXPECT_EQ(duel->throwsLeft(), row.throwsLeft);
        EXPECT_EQ(duel->yourMove(), row.yourMove);
    }
    EXPECT_FALSE(Duel::fromJson(with(duelJson(), {{"status", "paused"}}))->state());
}

TEST(DuelRecords, DuelsDifferingOnlyInTheirClockAreNotEqual)
{
    const auto a = Duel::fromJson(with(duelJson(), {{"aimLeft", 9000}}));
    const auto b = Duel::fromJson(with(duelJson(), {{"aimLeft", 8000}}));
    EXPECT_NE(*a, *b);
    EXPECT_EQ(*a, *Duel::fromJson(with(duelJson(), {{"aimLeft", 9000}})));
}

TEST(DuelRecords, AListKeepsTheFirstDuelOfARepeatedIdAndSaysSo)
{
    QJsonArray list{with(duelJson(), {{"id", "a"}}), with(duelJson(), {{"id", "b"}}),
                    with(duelJson(), {{"id", "a"}, {"status", "done"}})};
    const auto read = duelrecords::List::fromJson(QJsonObject{{"duels", list}});
    ASSERT_TRUE(read);
    ASSERT_EQ(read->duels.size(), 2);
    EXPECT_EQ(read->duels.at(0).id, "a");
    EXPECT_EQ(read->duels.at(0).status, "on");
    EXPECT_EQ(read->duels.at(1).id, "b");
    EXPECT_TRUE(read->repeated);
    list.removeLast();
    EXPECT_FALSE(duelrecords::List::fromJson(QJsonObject{{"duels", list}})->repeated);
    list.append(with(duelJson(), {{"id", "a"}, {"status", "done"}}));
    // One duel that does not read fails the whole list.
    list.append(with(duelJson(), {}, {"throws"}));
    EXPECT_FALSE(duelrecords::List::fromJson(QJsonObject{{"duels", list}}));
}

TEST(DuelRecords, AVerdictAndARecordReadWithTheirOptionalsAbsent)
{
    const auto thrown = duelrecords::Thrown::fromJson(QJsonObject{{"won", 60}, {"duel", duelJson()}});
    ASSERT_TRUE(thrown);
    EXPECT_FALSE(thrown->landing);
    EXPECT_FALSE(thrown->late);
    EXPECT_EQ(thrown->won, 60);
    EXPECT_FALSE(duelrecords::Thrown::fromJson(QJsonObject{{"won", 60}}));
    const auto record = duelrecords::Record::fromJson(parsed(R"({"won": 0, "lost": 0, "drawn": 0, "recent": []})"));
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->recent.isEmpty());
    EXPECT_EQ(record->games(), 0);
    EXPECT_FALSE(duelrecords::Record::fromJson(parsed(R"({"won": 1, "lost": 0, "drawn": 0})")));
}
