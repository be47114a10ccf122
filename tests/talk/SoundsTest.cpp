// The sound lines over a sound watcher the test sets, read off an echo deck as the rules that
// fired and their values.
#include "activity/RecordsTestSupport.h"
#include "mascot/MascotState.h"
#include "platform/fake/FakeAppCategories.h"
#include "talk/SoundTalk.h"
#include "watchers/SoundWatch.h"

#include "EchoDeck.h"

#include <gtest/gtest.h>

namespace {

using talktest::fired;
using talktest::without;
using OutputKind = SoundOutput::Kind;

QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone::utc());  // 2 March 2026 is a Monday
}

SoundOutput output(OutputKind kind, std::optional<double> volume, bool playing = true, bool muted = false,
                   const QString& name = QStringLiteral("Output"))
{
    return SoundOutput{name, kind, volume, muted, playing};
}

SoundWatch::Call call(const QDateTime& start, int minutes, bool recording = false, int activeMinutes = -1)
{
    return SoundWatch::Call{start, recording, start.addSecs(minutes * 60), activeMinutes < 0 ? minutes : activeMinutes};
}

class SoundLines : public records::StoreTest {
protected:
    // The lines at the clock's time (09:00 on Monday 2 March unless moved), today's record as given.
    QStringList sounds(const DayRecord& today = {}, Language language = Language::english)
    {
        writeDays({{todayKey(), today}});
        talktest::EchoVoice echo(language);
        const Talk::Hearing hearing{watch, userName, tracksApps, brightness, frontApp, categories};
        return fired(Talk::sounds(reopenedHistory(), state, clock.now(), hearing, echo.voice()));
    }
    QString todayKey() const { return DayKey::format(clock.now().date()); }
    // Today's log, dated today.
    SoundWatch::Day& log()
    {
        if (m_log.day.isEmpty())
            m_log.day = todayKey();
        return m_log;
    }
    void keepLog() { watch.setToday(m_log); }
    static DayRecord usedFor(qint64 fromSecond, qint64 seconds, qint64 presses = 0)
    {
        DayRecord record;
        record.usage.append(UsageSpan{fromSecond, fromSecond + seconds});
        record.hours[9] = presses;
        return record;
    }

    SoundWatch watch;
    MascotState state;
    QString userName = QStringLiteral("Mehmet Can");
    bool tracksApps = true;
    std::optional<double> brightness;
    std::optional<QString> frontApp;
    platform::fake::FakeAppCategories categories;

private:
    SoundWatch::Day m_log;
};

} // namespace

TEST_F(SoundLines, NothingAtAllDuringACall)
{
    watch.setOutput(output(OutputKind::speakers, 1.0));
    watch.setMutedSince(clock.now().addSecs(-5 * 3600));
    log().playingMinutes = 500;
    keepLog();
    state.onCall = true;
    EXPECT_EQ(sounds(usedFor(0, 20000)), QStringList());
    state.onCall = false;
    EXPECT_FALSE(sounds(usedFor(0, 20000)).isEmpty());
}

TEST_F(SoundLines, VolumesAndKinds)
{
    struct Row {
        const char* what;
        SoundOutput out;
        int playingFor;  // minutes; -1 for nothing playing
        int mutedFor;    // minutes; -1 for not muted
        QStringList lines;
    };
    const Row rows[] = {
        {"half on the speakers", output(OutputKind::speakers, 0.5), 5, -1, {"halfVolume", "keySteps|50|8", "builtInVolume|50"}},
        {"a third", output(OutputKind::speakers, 0.33), 5, -1, {"thirdVolume", "oddVolume|33", "builtInVolume|33"}},
        {"five steps", output(OutputKind::speakers, 0.3125), 5, -1, {"keySteps|31|5", "builtInVolume|31"}},
        {"whispering", output(OutputKind::headphones, 0.04, true, false, "Sony"), 5, -1,
         {"oddVolume|4", "whisperVolume|4", "headphonesOutput|sony", "headphonesOutput"}},
        {"quiet for 25 minutes", output(OutputKind::headphones, 0.08, true, false, "Sony"), 25, -1,
         {"oddVolume|8", "quietForLong|8", "headphonesOutput|sony", "headphonesOutput"}},
        {"quiet for 15 minutes", output(OutputKind::headphones, 0.08, true, false, "Sony"), 15, -1,
         {"oddVolume|8", "headphonesOutput|sony", "headphonesOutput"}},
        {"full in the ears", output(OutputKind::airpods, 1.0, true, false, "AirPods Pro"), 5, -1,
         {"fullInEars", "fullInEars", "airpodsOutput", "airpodsOutput|airpods pro"}},
        {"full out loud, silent", output(OutputKind::speakers, 1.0, false), -1, -1,
         {"fullOutLoud", "fullOutLoud", "fullOnSpeakers", "builtInVolume|100"}},
        {"muted three hours", output(OutputKind::speakers, 0.5, false, true), -1, 180, {"mutedForHours|3", "mutedForHours|3"}},
        {"playing while muted", output(OutputKind::speakers, 0.5, true, true), 5, 120,
         {"mutedPlaying", "mutedPlaying", "mutedForHours|2", "mutedForHours|2"}},
        {"muted lately", output(OutputKind::speakers, 0.5, true, true), 5, 119, {"mutedPlaying", "mutedPlaying"}},
        {"all but silent", output(OutputKind::speakers, 0.003), 5, -1, {"zeroPlaying"}},
        {"a display without volume", output(OutputKind::display, std::nullopt), 5, -1,
         {"displayOutput", "displayOutput", "displayNoVolume"}},
        {"an interface", output(OutputKind::interface, std::nullopt, true, false, "Scarlett 2i2"), 5, -1,
         {"interfaceOutput|scarlett 2i2", "interfaceNoVolume|scarlett 2i2"}},
        {"other", output(OutputKind::other, 0.42), 5, -1, {"fortyTwoPercent", "oddVolume|42"}},
    };
    for (const Row& row : rows) {
        watch.setOutput(row.out);
        watch.setPlayingSince(row.playingFor < 0 ? std::nullopt : std::optional(clock.now().addSecs(-60 * row.playingFor)));
        watch.setMutedSince(row.mutedFor < 0 ? std::nullopt : std::optional(clock.now().addSecs(-60 * row.mutedFor)));
        EXPECT_EQ(sounds(), row.lines) << row.what;
    }
}

TEST_F(SoundLines, SomeoneElsesDevice)
{
    struct Row {
        const char* name;
        const char* user;
        std::optional<QString> owner;
    };
    const Row rows[] = {
        {"Ayşe's AirPods", "Mehmet Can", QStringLiteral("ayşe")},
        {"Ayşe's AirPods", "ayse", std::nullopt},          // folded, the same first word
        {"Ayşe's AirPods", "AYŞE Yılmaz", std::nullopt},
        {"İlker’s Speaker", "Mehmet", QStringLiteral("ilker")},  // lower-cased the Turkish way
        {"ILKER's Speaker", "Mehmet", QStringLiteral("ilker")},
        {"A's Speaker", "Mehmet", std::nullopt},           // one character is no name
        {"\U0001F44D\U0001F3FD's Speaker", "Mehmet", std::nullopt},  // one character in four code units
        {"Abcdefghijklmnopqrst's Speaker", "Mehmet", QStringLiteral("abcdefghijklmnopqrst")},
        {"Abcdefghijklmnopqrstu's Speaker", "Mehmet", std::nullopt},
        {"  \tBo 's Speaker", "Mehmet", QStringLiteral("bo")},
        {"Bo's", "Mehmet", std::nullopt},                  // no space after the s
        {"bo's speaker", "Mehmet", QStringLiteral("bo")},
        {"Bo'S Speaker", "Mehmet", std::nullopt},          // the search respects case
        {"Speaker", "Mehmet", std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Talk::someoneElses(output(OutputKind::speaker, 0.5, true, false, QString::fromUtf8(row.name)),
                                     QString::fromUtf8(row.user)),
                  row.owner)
            << row.name << " / " << row.user;
}

TEST_F(SoundLines, ABorrowedDeviceNamedAsItIs)
{
    watch.setOutput(output(OutputKind::airpods, 0.5, false, false, QStringLiteral("Ayşe's AirPods")));
    EXPECT_EQ(without(sounds(), {"halfVolume", "keySteps"}),
              (QStringList{"airpodsOutput", "airpodsOutput|ayşe's airpods", "borrowedOutput|ayşe's airpods|ayşe|ayşe",
                           "borrowedName|ayşe's airpods"}));
    // The Turkish line names the device only.
    EXPECT_TRUE(sounds({}, Language::turkish).contains(QStringLiteral("borrowedOutput|ayşe's airpods")));

    // A name is text, never markup or a placeholder, wherever it lands in a line.
    watch.setOutput(output(OutputKind::speaker, std::nullopt, false, false, QStringLiteral("<b>Bo</b>'s {1} Box")));
    EXPECT_EQ(sounds(), (QStringList{"speakerName|<b>bo</b>'s {1} box", "borrowedOutput|<b>bo</b>'s {1} box|<b>bo</b>|<b>bo</b>",
                                     "borrowedName|<b>bo</b>'s {1} box"}));
    userName = QStringLiteral("<B>BO</B> Smith");
    EXPECT_EQ(sounds(), QStringList{"speakerName|<b>bo</b>'s {1} box"});
}

TEST_F(SoundLines, LateAndEarlyListening)
{
    struct Row {
        QDateTime now;
        SoundOutput out;
        QStringList lines;
    };
    const Row rows[] = {
        {at(2, 23, 40), output(OutputKind::speakers, 0.6), {"lateLoud|23:40|60", "lateLoud|23:40", "lateLoud|60|23:40"}},
        {at(2, 23, 40), output(OutputKind::airpods, 0.3), {"lateInEars|23:40", "lateInEarsVolume|23:40|30"}},
        {at(3, 4, 59), output(OutputKind::speakers, 0.5), {"lateLoud|04:59|50", "lateLoud|04:59", "lateLoud|50|04:59"}},
        {at(2, 23, 40), output(OutputKind::speakers, 0.49), {}},
        {at(2, 6, 15), output(OutputKind::speakers, 0.8), {"earlySound|06:15", "earlyLoud|06:15|80"}},
        {at(2, 6, 15), output(OutputKind::speakers, 0.74), {"earlySound|06:15"}},
        {at(2, 8, 0), output(OutputKind::speakers, 0.8), {}},
    };
    const QStringList volume{"keySteps", "oddVolume", "halfVolume", "builtInVolume", "airpodsOutput"};
    for (const Row& row : rows) {
        clock.setNow(row.now);
        watch.setOutput(row.out);
        EXPECT_EQ(without(sounds(), volume), row.lines) << row.now.toString().toStdString();
    }
    // In Turkish the third late line takes the clock first.
    clock.setNow(at(2, 23, 40));
    watch.setOutput(output(OutputKind::speakers, 0.6));
    EXPECT_EQ(without(sounds({}, Language::turkish), volume),
              (QStringList{"lateLoud|23:40|60", "lateLoud|23:40", "lateLoud|23:40|60"}));
}

TEST_F(SoundLines, WhileSomethingPlays)
{
    clock.setNow(at(2, 14));
    watch.setOutput(output(OutputKind::headphones, 0.75, true, false, "Sony"));
    state.lateNight = true;
    state.fatigue = 1.234;
    brightness = 0.3;
    frontApp = QStringLiteral("code");
    watch.setLoudNow(SoundWatch::Hearing{20, 80});
    EXPECT_EQ(without(sounds(), {"headphonesOutput"}),
              (QStringList{"quarterVolume|75", "keySteps|75|12", "lateNightState", "wornOut|123", "dimScreenLoud|30|75",
                           "codeMusic", "loudInEars|20|80"}));
    tracksApps = false;
    watch.setLoudNow(SoundWatch::Hearing{19, 80});
    brightness = 0.31;
    EXPECT_EQ(without(sounds(), {"headphonesOutput"}),
              (QStringList{"quarterVolume|75", "keySteps|75|12", "lateNightState", "wornOut|123"}));
    // Muted, nothing of this can be heard.
    watch.setOutput(output(OutputKind::headphones, 0.75, true, true, "Sony"));
    EXPECT_EQ(without(sounds(), {"headphonesOutput"}), (QStringList{"mutedPlaying", "mutedPlaying"}));
}

TEST_F(SoundLines, ALongSilence)
{
    clock.setNow(at(2, 12));
    watch.setSilentSince(at(2, 9, 30));
    const DayRecord hundredMinutes = usedFor(9 * 3600 + 40 * 60, 100 * 60);
    EXPECT_EQ(sounds(hundredMinutes), (QStringList{"longSilence|3 hours", "longSilence|3 hours"}));
    EXPECT_EQ(sounds(usedFor(9 * 3600 + 40 * 60, 80 * 60)), QStringList());
    state.mood = MascotState::Mood::sleeping;
    EXPECT_EQ(sounds(hundredMinutes), QStringList());
    state.mood = MascotState::Mood::calm;
    watch.setOutput(output(OutputKind::speakers, std::nullopt, true));
    EXPECT_EQ(sounds(hundredMinutes), QStringList());  // something plays again
}

TEST_F(SoundLines, TheDaysListening)
{
    clock.setNow(at(2, 12));
    log().playingMinutes = 200;
    keepLog();
    EXPECT_EQ(sounds(), (QStringList{"playedAllDay|3 hours", "playedAllDay|3 hours"}));
    log().playingMinutes = 179;
    log().earMinutes = 120;
    log().loudEarMinutes = 1500;
    log().volumeChanges = 40;
    log().switches = 6;
    log().mutedMinutes = 240;
    log().awayPlayingMinutes = 30;
    keepLog();
    EXPECT_EQ(sounds(), (QStringList{"earsAllDay|2 hours", "earsAllDay|2 hours", "loudEarsToday|1,500", "loudEarsToday",
                                     "loudEarsToday", "volumeFiddled|40", "volumeFiddled|40", "manyOutputSwitches|6",
                                     "mutedForLong|4 hours", "playedWhileAway|30"}));

    // A log of another day says nothing of today.
    log().day = DayKey::format(clock.now().date().addDays(-1));
    keepLog();
    EXPECT_EQ(sounds(), QStringList());
}

TEST_F(SoundLines, AnUntouchedVolume)
{
    clock.setNow(at(2, 12));
    log();
    keepLog();
    watch.setOutput(output(OutputKind::speakers, 0.4, false));
    const QStringList device{"builtInVolume", "oddVolume"};
    EXPECT_EQ(without(sounds(usedFor(8 * 3600, 10800)), device), QStringList{"volumeUntouched|40"});
    EXPECT_EQ(without(sounds(usedFor(8 * 3600, 10799)), device), QStringList());
    watch.setOutput(output(OutputKind::speakers, 0.4, false, true));
    EXPECT_EQ(without(sounds(usedFor(8 * 3600, 10800)), device), QStringList());
}

TEST_F(SoundLines, VolumeHabits)
{
    const auto keptUsual = [](std::initializer_list<int> volumes) {
        QList<SoundWatch::Day> days;
        for (int volume : volumes)
            days.append(SoundWatch::Day{.volumeMinutes = {{volume, 60}}});
        return days;
    };
    log().volumeMinutes = {{50, 30}, {40, 29}};
    keepLog();
    watch.setDays(keptUsual({30, 50, 50, 50}));
    EXPECT_EQ(sounds(), (QStringList{"sameVolumeStreak|4|50", "sameVolumeStreak|4|50"}));
    watch.setDays(keptUsual({50, 30, 50, 50}));  // the newest first: the streak stops at 30
    EXPECT_EQ(sounds(), (QStringList{"sameVolumeStreak|3|50", "sameVolumeStreak|3|50"}));
    watch.setDays(keptUsual({50, 50, 30, 50}));
    EXPECT_EQ(sounds(), QStringList());

    log().volumeMinutes = {{70, 30}};
    keepLog();
    watch.setDays(keptUsual({60, 20, 40, 30}));
    EXPECT_EQ(sounds(), QStringList{"louderThanUsual|40|70"});
    log().volumeMinutes = {{50, 30}};
    keepLog();
    EXPECT_EQ(sounds(), QStringList());
    log().volumeMinutes = {{15, 30}};
    keepLog();
    EXPECT_EQ(sounds(), QStringList{"quieterThanUsual|40|15"});
    watch.setDays(keptUsual({90, 90}));
    log().volumeMinutes = {{10, 30}};
    keepLog();
    EXPECT_EQ(sounds(), QStringList());  // two kept days make no median
    log().volumeMinutes = {{10, 29}};
    keepLog();
    watch.setDays(keptUsual({10, 10, 10}));
    EXPECT_EQ(sounds(), QStringList());  // under half an hour logged: no usual volume today
}

TEST_F(SoundLines, NoCallsTodayOnABusyWeek)
{
    QList<SoundWatch::Day> kept(6);
    kept[0].calls = {call(at(1, 10), 30)};  // beyond the newest five
    kept[1].calls = {call(at(1, 10), 30)};
    kept[3].calls = {call(at(1, 10), 30, true)};  // a recording is no call
    kept[4].calls = {call(at(1, 10), 30)};
    kept[5].calls = {call(at(1, 10), 30)};
    watch.setDays(kept);
    clock.setNow(at(4, 16));  // Wednesday
    log();
    keepLog();
    EXPECT_EQ(sounds(), (QStringList{"noCallsToday", "noCallsToday"}));
    clock.setNow(at(4, 14));
    EXPECT_EQ(sounds(), QStringList());
    clock.setNow(at(7, 16));  // Saturday
    EXPECT_EQ(sounds(), QStringList());
    kept[4].calls.clear();
    watch.setDays(kept);
    clock.setNow(at(4, 16));
    EXPECT_EQ(sounds(), QStringList());
}

TEST_F(SoundLines, TodaysCalls)
{
    struct Row {
        const char* what;
        QList<SoundWatch::Call> calls;
        qint64 presses;
        QStringList lines;
    };
    const Row rows[] = {
        {"back to back", {call(at(2, 9), 30), call(at(2, 9, 30), 30)}, 0, {"callHour|an hour", "backToBack"}},
        {"three minutes apart", {call(at(2, 9), 30), call(at(2, 9, 33), 30)}, 0, {"callHour|an hour", "shortGap|3"}},
        {"ten minutes apart", {call(at(2, 9), 30), call(at(2, 9, 40), 30)}, 0, {"callHour|an hour"}},
        {"overlapping", {call(at(2, 9), 30), call(at(2, 9, 20), 30)}, 0, {"callHour|an hour", "backToBack"}},
        {"one of 25 minutes", {call(at(2, 10), 25)}, 0, {"oneLongCall|25"}},
        {"one of 130 minutes, few keys", {call(at(2, 10), 130)}, 2000,
         {"oneLongCall|130", "callsFewKeys|2 hours|2,000", "longestCall|2 hours"}},
        {"one of 130 minutes, many keys", {call(at(2, 10), 130)}, 3000,
         {"oneLongCall|130", "callHour|2 hours", "longestCall|2 hours"}},
        {"early", {call(at(2, 6, 30), 10)}, 0, {"earlyCall|06:30"}},
        {"at nine is not early", {call(at(2, 9), 10)}, 0, {}},
        {"evenings", {call(at(2, 19, 10), 10), call(at(2, 21, 5), 10)}, 0, {"eveningCall|21:05"}},
        {"three calls, one away", {call(at(2, 9), 30, false, 0), call(at(2, 11), 10), call(at(2, 13), 10)}, 0,
         {"manyCalls|3|50 minutes", "manyCalls|3", "awayDuringCalls"}},
        {"three calls, away a little", {call(at(2, 9), 30, false, 1), call(at(2, 11), 10), call(at(2, 13), 10)}, 0,
         {"manyCalls|3|50 minutes", "manyCalls|3"}},
        {"recordings only", {call(at(2, 9), 4, true), call(at(2, 10), 6, true)}, 0, {"recordedToday|10"}},
        {"a recording beside a call", {call(at(2, 9), 2, true), call(at(2, 10), 5)}, 0, {}},
    };
    clock.setNow(at(2, 22));
    for (const Row& row : rows) {
        log().calls = row.calls;
        keepLog();
        DayRecord today;
        today.hours[9] = row.presses;
        EXPECT_EQ(sounds(today), row.lines) << row.what;
    }
}

TEST_F(SoundLines, AWeekendCallSaysTheEnglishDayInEveryLanguageButTurkish)
{
    clock.setNow(at(7, 12));  // Saturday
    log().calls = {call(at(7, 10), 5)};
    keepLog();
    EXPECT_EQ(sounds(), QStringList{"weekendCall|saturday"});
    EXPECT_EQ(sounds({}, Language::turkish), QStringList{"weekendCall|cumartesi"});
    clock.setNow(at(8, 12));
    log().day = todayKey();
    log().calls = {call(at(8, 10), 5)};
    keepLog();
    EXPECT_EQ(sounds({}, Language::turkish), QStringList{"weekendCall|pazar"});

    // A deck dealt in German puts the same English word into its translation.
    Words::Deck deck = talktest::echoDeck();
    deck.language = QStringLiteral("de");
    const Talk::LinePair weekend = talktest::firstPair(Talk::soundLines(), "weekendCall");
    deck.phrases = QHash<QString, QString>{{QString::fromLatin1(weekend.key), QStringLiteral("Ein Anruf am {0}?")}};
    Words words;
    words.install(deck);
    Translations translations;
    const Fmt fmt(Language::german, translations, words);
    writeDays({{todayKey(), {}}});
    const Talk::Hearing hearing{watch, userName, tracksApps, brightness, frontApp, categories};
    EXPECT_EQ(Talk::sounds(reopenedHistory(), state, clock.now(), hearing, Talk::Voice{Language::german, words, fmt}),
              QStringList{"Ein Anruf am sunday?"});
}

TEST_F(SoundLines, TheWeeksCallsAndACallLeftOpen)
{
    QList<SoundWatch::Day> kept(7);
    kept[0].calls = {call(at(1, 10), 300)};  // the seventh kept day is not in the week
    for (int i = 1; i < 7; ++i)
        kept[i].calls = {call(at(1, 10), 50)};
    watch.setDays(kept);
    log().calls = {call(at(2, 10, 30), 10)};
    keepLog();
    EXPECT_EQ(sounds(), QStringList{"callWeek|5"});
    log().calls.clear();
    keepLog();
    EXPECT_EQ(sounds(), QStringList{"callWeek|5"});  // 300 minutes
    kept[1].calls = {call(at(1, 10), 49)};
    watch.setDays(kept);
    EXPECT_EQ(sounds(), QStringList());

    watch.setCall(SoundWatch::Call{clock.now().addSecs(-18000)});
    EXPECT_EQ(sounds(), (QStringList{"callLeftOpen|5", "callLeftOpen|5"}));
    watch.setCall(SoundWatch::Call{clock.now().addSecs(-17999)});
    EXPECT_EQ(sounds(), QStringList());
}

TEST_F(SoundLines, WithoutADeckTextALineIsLeftOut)
{
    watch.setOutput(output(OutputKind::speakers, 0.5));
    writeDays({{todayKey(), {}}});
    Words words;  // no deck at all
    Translations translations;
    const Fmt fmt(Language::english, translations, words);
    const Talk::Hearing hearing{watch, userName, tracksApps, brightness, frontApp, categories};
    EXPECT_EQ(Talk::sounds(reopenedHistory(), state, clock.now(), hearing, Talk::Voice{Language::english, words, fmt}),
              QStringList());
}
