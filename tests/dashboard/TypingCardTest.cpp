#include "dashboard/TypingCardLook.h"
#include "platform/Defaults.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

struct TypingCardTest : ::testing::Test {
    platform::Defaults defaults;
    Translations translations;
    Words words;
    Fmt fmt{defaults, translations, words};
    const std::function<QString(int)> speed = [](int wpm) { return QStringLiteral("%1 wpm").arg(wpm); };

    TypingCardLook look(const DayRecord& day, std::optional<int> usual = std::nullopt,
                        std::optional<TypingCardLook::Fastest> fastest = std::nullopt, int thisYear = 2026)
    {
        return TypingCardLook::of(day, usual, fastest, {}, thisYear, fmt, speed);
    }
    // A day typed at `wpm` in the ninth hour: five characters a word.
    static DayRecord typedAt(int wpm, qint64 chars = 600)
    {
        DayRecord day;
        day.typedChars.set(9, chars);
        day.typedMillis.set(9, chars * 60000 / (qint64(wpm) * 5));
        return day;
    }
};

TEST_F(TypingCardTest, ADayWithoutTyping)
{
    const auto card = look(DayRecord());
    EXPECT_FALSE(card.today);
    EXPECT_EQ(card.under, TypingCardLook::Under::prompt);
    EXPECT_EQ(card.versus.written(), QStringLiteral("type a few lines and it's here"));
    EXPECT_EQ(card.fastestToday, QStringLiteral("—"));
    EXPECT_EQ(card.rightFirstTime, QStringLiteral("—"));
    EXPECT_EQ(card.usually, QStringLiteral("—"));
    EXPECT_EQ(card.fastestEver, QStringLiteral("—"));
    for (qint64 bar : card.hourly)
        EXPECT_EQ(bar, 0);
}

TEST_F(TypingCardTest, FasterThanUsualInGreenSlowerInRed)
{
    const auto faster = look(typedAt(66), 60);
    ASSERT_EQ(faster.today, 66);
    EXPECT_EQ(faster.under, TypingCardLook::Under::change);
    EXPECT_EQ(faster.change, fmt.delta(0.1));
    EXPECT_TRUE(faster.faster);
    EXPECT_EQ(faster.versus.written(), QStringLiteral("vs your usual 60"));
    EXPECT_EQ(faster.versus.key(), QStringLiteral("vs your usual {0}"));
    EXPECT_EQ(faster.usually, QStringLiteral("60 wpm"));

    const auto slower = look(typedAt(48), 60);
    EXPECT_FALSE(slower.faster);
    EXPECT_EQ(slower.change, fmt.delta(-0.2));

    const auto noUsual = look(typedAt(48));
    EXPECT_EQ(noUsual.under, TypingCardLook::Under::none);
    EXPECT_EQ(noUsual.usually, QStringLiteral("—"));
}

TEST_F(TypingCardTest, AnHourUnderSixtyCharactersHasNoBar)
{
    DayRecord day = typedAt(60);
    day.typedChars.set(10, 59);
    day.typedMillis.set(10, 10000);
    const auto card = look(day);
    EXPECT_EQ(card.hourly[9], 60);
    EXPECT_EQ(card.hourly[10], 0);
}

TEST_F(TypingCardTest, NoteLinesFollowTodaysCounts)
{
    DayRecord day;
    EXPECT_EQ(look(day).note.size(), 1);
    day.madeUp = 1200;
    day.robotic = 3;
    const auto note = look(day).note;
    ASSERT_EQ(note.size(), 3);
    EXPECT_EQ(note.at(1).written(), QStringLiteral("1,200 keys today came from another app, not your hands: they aren't counted."));
    EXPECT_EQ(note.at(2).key(), QStringLiteral("{0} keys today came in faster or steadier than hands type: they're not in the speed and earn no points."));
}

TEST_F(TypingCardTest, FastestEverCarriesItsDay)
{
    const QDateTime date(QDate(2026, 1, 5), QTime(0, 0), QTimeZone::utc());
    const auto card = look(DayRecord(), std::nullopt, TypingCardLook::Fastest{92, date});
    EXPECT_EQ(card.fastestEver, QStringLiteral("92 wpm · ") + fmt.shortDay(date));
    // A record of an earlier year carries its year.
    EXPECT_EQ(look(DayRecord(), std::nullopt, TypingCardLook::Fastest{92, date}, 2027).fastestEver,
              QStringLiteral("92 wpm · ") + fmt.shortDay(date, 2027));
    EXPECT_NE(fmt.shortDay(date, 2027), fmt.shortDay(date));
}

TEST_F(TypingCardTest, ARecordOfTwentyThreeSlotsReadsTwentyFourBars)
{
    // A hand-edited day with 23 typed slots: the reader pads it, and the card reads slots 0 to 23.
    QByteArray chars = "[", millis = "[";
    for (int h = 0; h < 23; ++h) {
        chars += (h ? "," : "") + QByteArray(h == 22 ? "600" : "0");
        millis += (h ? "," : "") + QByteArray(h == 22 ? "120000" : "0");
    }
    chars += "]";
    millis += "]";
    // The record as the app writes it, with its typed arrays a slot short.
    QString json = QString::fromUtf8(DayRecord().toJson());
    json.replace(QRegularExpression(QStringLiteral("\"typedChars\":\\[[^\\]]*\\]")),
                 QStringLiteral("\"typedChars\":") + QString::fromLatin1(chars));
    json.replace(QRegularExpression(QStringLiteral("\"typedMillis\":\\[[^\\]]*\\]")),
                 QStringLiteral("\"typedMillis\":") + QString::fromLatin1(millis));
    ASSERT_TRUE(json.contains(QString::fromLatin1(chars)));
    const auto day = DayRecord::fromJson(json.toUtf8());
    ASSERT_TRUE(day);
    const auto card = look(*day);
    EXPECT_EQ(card.hourly.size(), 24u);
    EXPECT_EQ(card.hourly[22], 60);
    EXPECT_EQ(card.hourly[23], 0);
}

} // namespace
