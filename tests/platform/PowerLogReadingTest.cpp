#include "platform/PowerLogReading.h"

#include <gtest/gtest.h>

using PowerLog::Event;
using PowerLog::Holder;
using PowerLog::Parser;
using Why = Event::Why;
using Waker = Event::Waker;

namespace {

// One printed log line: stamp with offset, the domain padded to its 20 bytes, a tab, the message.
QByteArray logLine(const char* stamp, const char* domain, const QByteArray& message)
{
    return QByteArray(stamp) + ' ' + QByteArray(domain).leftJustified(20, ' ') + '\t' + message + '\n';
}

QDateTime utc(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC();
}

const QTimeZone kBerlin("Europe/Berlin");

// Every grammar rule once, in log order; the cut-off is 2025-03-14 08:00:00 Berlin time.
QByteArray fixture()
{
    QByteArray log;
    log += "Time stamp                Domain              \tMessage\tDuration\n";
    log += logLine("2025-03-14 07:59:59 +0100", "Sleep", "Entering Sleep state due to 'Idle Sleep'\t10 secs");
    log += logLine("2025-03-14 08:00:00 +0100", "Wake", "Wake from Normal Sleep due to EC.LidOpen/Lid Open");
    log += logLine("2025-03-14 09:00:00 +0100", "Sleep",
                   "Entering Sleep state due to 'Clamshell Sleep':TCPKeepAlive=active Using AC\t6327 secs");
    log += logLine("2025-03-14 10:00:00 +0100", "Wake", "Wake from Deep Idle due to UserActivity Assertion\t\r");
    log += logLine("2025-03-14 10:05:00 +0100", "Wake", "Wake due to smc.70070000 Multi-TouchPad/HID Activity");
    log += logLine("2025-03-14 10:06:00 +0100", "Wake", "Wake due to RTC/Maintenance lidx/rtc");
    log += logLine("2025-03-14 10:07:00 +0100", "DarkWake", "DarkWake from Deep Idle due to RTC \xc3\xa9t\xc3\xa9\t45 secs");
    log += logLine("2025-03-14 10:08:00 +0100", "Notification", "Display is turned off");
    log += logLine("2025-03-14 10:09:00 +0100", "Notification", "Display is turned on");
    log += logLine("2025-03-14 10:10:00 +0100", "Notification", "Thermal pressure is nominal");
    log += logLine("2025-03-14 10:11:00 +0100", "Sleep", "Entering Sleep state due to Software Sleep");
    log += logLine("2025-03-14 10:12:00 +0100", "Sleep", "Entering Sleep state due to 'Software Sleep");
    log += logLine("2025-03-14 10:13:00 +0100", "Drowsy", "Entering Sleep state due to 'Idle Sleep'");
    log += logLine("2025-03-14 10:14:00 +0100", "Assertions", "PID 1 Created PreventSystemSleep");
    log += logLine("2025-03-14 10:15:00 +0100", "Sleep", "Entering Sleep state due to 'Lid BUTTON pressed' \t 12 secs");
    log += "2025-03-14 10:16:00 +0100 Sleep  due to x\n";  // under 48 bytes
    log += "   pid 91(caffeinate): [0x0001] 10:00:00 PreventSystemSleep named: \"before\"\n";
    log += "2025-03-14 10:20:00 +0100 :                   \tShowing all currently held IOKit power assertions\n";
    log += "   pid 91(caffeinate): [0x0001] 10:00:00 PreventSystemSleep named: \"caffeinate\"\n";
    log += "   pid 95(Music): [0x0002] 03:04:05 PreventUserIdleSystemSleep named: \"playing\"\n";
    log += "   pid 96(two): [0x0003] 04:05 PreventUserIdleSystemSleep named: \"short\"\n";
    log += logLine("2025-03-14 10:21:00 +0100", "Wake", "Wake due to PWRB (Power Button)").chopped(1);
    return log;
}

QList<Event> expectedEvents()
{
    return {
        {utc("2025-03-14T07:00:00Z"), Event::Wake{Waker::lid}, std::nullopt},
        {utc("2025-03-14T08:00:00Z"), Event::Sleep{Why::lid}, 6327},
        {utc("2025-03-14T09:00:00Z"), Event::Wake{Waker::you}, std::nullopt},
        {utc("2025-03-14T09:05:00Z"), Event::Wake{Waker::you}, std::nullopt},
        {utc("2025-03-14T09:06:00Z"), Event::Wake{Waker::other}, std::nullopt},
        {utc("2025-03-14T09:07:00Z"), Event::DarkWake{}, 45},
        {utc("2025-03-14T09:08:00Z"), Event::ScreenOff{}, std::nullopt},
        {utc("2025-03-14T09:09:00Z"), Event::ScreenOn{}, std::nullopt},
        {utc("2025-03-14T09:15:00Z"), Event::Sleep{Why::chosen}, 12},
    };
}

QList<Holder> expectedHolders()
{
    return {{QStringLiteral("caffeinate"), QStringLiteral("PreventSystemSleep"), 10},
            {QStringLiteral("Music"), QStringLiteral("PreventUserIdleSystemSleep"), 3}};
}

Parser parserAtEight() { return Parser(QDateTime(QDate(2025, 3, 14), QTime(8, 0), kBerlin), kBerlin); }

} // namespace

TEST(PowerLogParser, EveryLineOfTheGrammarCutAtEveryByte)
{
    const QByteArray log = fixture();
    for (qsizetype cut = 0; cut <= log.size(); ++cut) {
        Parser parser = parserAtEight();
        parser.feed(log.left(cut));
        parser.feed(log.mid(cut));
        parser.finish();
        ASSERT_EQ(parser.events.size(), expectedEvents().size() + 1) << "cut at " << cut;
        EXPECT_EQ(parser.events.mid(0, expectedEvents().size()), expectedEvents()) << "cut at " << cut;
        EXPECT_EQ(parser.holders, expectedHolders()) << "cut at " << cut;
    }
}

TEST(PowerLogParser, TheLastLineWithoutALineFeedCountsOnlyWhenTheOutputEndsWell)
{
    Parser parser = parserAtEight();
    parser.feed(fixture());
    EXPECT_EQ(parser.events, expectedEvents()) << "before the exit is known";
    parser.finish();
    ASSERT_EQ(parser.events.size(), expectedEvents().size() + 1);
    EXPECT_EQ(parser.events.last(), (Event{utc("2025-03-14T09:21:00Z"), Event::Wake{Waker::you}, std::nullopt}));
}

TEST(PowerLogParser, TheCutOffComparesLocalTextSoAZoneChangeShiftsIt)
{
    // The cut-off 08:00 Berlin is 07:00Z; a line stamped in New York at 02:30 -0500 (07:30Z) is newer
    // but its local text sorts lower, so it is skipped. Kept as it is: the shift is at most an hour
    // or so around a zone change, and the night watcher's cut-offs leave far more room than that.
    Parser parser = parserAtEight();
    parser.feed(logLine("2025-03-14 02:30:00 -0500", "Wake", "Wake due to lid"));
    parser.feed(logLine("2025-03-14 08:00:00 -0500", "Wake", "Wake due to lid"));
    ASSERT_EQ(parser.events.size(), 1);
    EXPECT_EQ(parser.events[0].date, utc("2025-03-14T13:00:00Z"));
}

TEST(PowerLogParser, SleepReasons)
{
    const std::pair<const char*, Why> cases[] = {
        {"Clamshell Sleep", Why::lid},
        {"Idle Sleep", Why::idle},
        {"Software Sleep", Why::chosen},
        {"Power Button Sleep", Why::chosen},
        {"Sleep Button", Why::chosen},
        {"Maintenance Sleep", Why::again},
        {"Sleep Service Back to Sleep", Why::again},
        {"Dark Wake Sleep", Why::again},
        {"Some bUtToN nobody knows", Why::chosen},
        {"Thermal Emergency Sleep", Why::other},
        {"", Why::other},
    };
    for (const auto& [reason, why] : cases)
        EXPECT_EQ(Parser::why(QString::fromUtf8(reason)), why) << reason;
}

TEST(PowerLogParser, WakersByWholeWordsAfterDueTo)
{
    const std::pair<const char*, Waker> cases[] = {
        {"Wake due to EC.LidOpen/lid", Waker::lid},
        {"Wake due to lidopen", Waker::other},
        {"Wake due to UserActivity Assertion", Waker::you},
        {"Wake due to XHC1 usb", Waker::you},
        {"Wake due to SPMI/Multi-TouchPad", Waker::you},
        {"Wake due to RTC/Alarm", Waker::other},
        {"keyboard pressed, no cause given", Waker::you},
        {"the lid woke me due to rtc", Waker::other},
        {"", Waker::other},
    };
    for (const auto& [message, waker] : cases)
        EXPECT_EQ(Parser::waker(QString::fromUtf8(message)), waker) << message;
}

TEST(PowerLogParser, SecondsFromTheDigitsBeforeTheLastSecs)
{
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        {"slept\t6327 secs", 6327},
        {"slept 10 secs then\t20 secs", 20},
        {"slept\t secs", std::nullopt},
        {"slept\t12 seconds", std::nullopt},
        {"slept\t\xd9\xa3\xd9\xa4 secs", 34},  // Arabic-Indic digits are numbers too
        {"slept\t\xc2\xbd secs", std::nullopt},  // numeric, but not a decimal digit
        {"slept\t99999999999999999999 secs", std::nullopt},
    };
    for (const auto& [message, seconds] : cases)
        EXPECT_EQ(Parser::seconds(QString::fromUtf8(message)), seconds) << message;
}

TEST(PowerLogParser, StoredTextsReadBackExactly)
{
    for (Why why : {Why::lid, Why::idle, Why::chosen, Why::again, Why::other})
        EXPECT_EQ(PowerLog::whyFrom(PowerLog::text(why)), why);
    for (Waker waker : {Waker::lid, Waker::you, Waker::other})
        EXPECT_EQ(PowerLog::wakerFrom(PowerLog::text(waker)), waker);
    EXPECT_FALSE(PowerLog::whyFrom(QStringLiteral("Lid")));
    EXPECT_FALSE(PowerLog::wakerFrom(QStringLiteral("me")));
}
