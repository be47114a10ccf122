// The deck's records as JSON, and the buckets of app pools.
#include "text/Words.h"

#include "SampleDeck.h"
#include "TextTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

using texttest::sampleDeck;

namespace {

TEST(WordsRecords, RoundTripAndLeaveAbsentOptionalsOut)
{
    const Words::Deck full = sampleDeck();
    EXPECT_EQ(Words::Deck::fromJson(full.toJson()), full);

    Words::Deck bare = full;
    bare.language.reset();
    bare.phrases.reset();
    bare.said.reset();
    bare.saidIn.reset();
    bare.dealt = Words::distantPast();
    const QJsonObject json = QJsonDocument::fromJson(bare.toJson()).object();
    for (const char* key : {"language", "phrases", "said", "saidIn"})
        EXPECT_FALSE(json.contains(QLatin1StringView(key))) << key;
    EXPECT_DOUBLE_EQ(json.value(QStringLiteral("dealt")).toDouble(), -63114076800.0);
    EXPECT_EQ(Words::Deck::fromJson(bare.toJson()), bare);
}

TEST(WordsRecords, OddBucketsAreDroppedOneByOne)
{
    QJsonObject json = QJsonDocument::fromJson(sampleDeck().toJson()).object();
    json.insert(QStringLiteral("buckets"), QJsonArray{3, 256, -1, 2.5, QStringLiteral("7"), 0, 255});
    const auto deck = Words::Deck::fromJson(QJsonDocument(json).toJson());
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->buckets, (QSet<int>{0, 3, 255}));
}

TEST(WordsBuckets, AppKeysAndPoolsHashToTheirBuckets)
{
    EXPECT_EQ(Words::bucket(u"com.apple.safari"), 126);
    EXPECT_EQ(Words::bucket(u"com.apple.finder"), 39);
    EXPECT_EQ(Words::bucketOfPool(u"apps.com.apple.safari"), 126);
    EXPECT_EQ(Words::bucketOfPool(u"tips.com.apple.finder"), 39);
    EXPECT_EQ(Words::bucketOfPool(u"nodot"), Words::bucket(u""));
}

} // namespace
