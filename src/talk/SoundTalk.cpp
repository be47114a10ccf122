#include "talk/AppKind.h"
#include "talk/RuleLines.h"
#include "talk/SoundTalk.h"
#include "talk/Today.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "mascot/MascotState.h"
#include "text/Fmt.h"
#include "text/Icu.h"
#include "watchers/SoundWatch.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Each sound line's deck keys, the line's own then the Turkish text's, in the order the rules
// say them.
const Talk::LinePair soundTable[] = {
    {"sevenPercent", "1121a5ccab4ff481", "60c8f37a2b7eba19"},
    {"thirteenPercent", "acd8b95b155c7cf8", "d0c94c74c9e4caa3"},
    {"quarterVolume", "6e2ff20ad00d78ee", "f3d87c2b3f654b30"},
    {"thirdVolume", "6e9b4a3dd06ee9fd", "35dc8084c85cdb0a"},
    {"fortyTwoPercent", "f19bfe92c89a0234", "2dfd48f09c357497"},
    {"halfVolume", "e8262ba8a5723f15", "c3178c35dd600da2"},
    {"twoThirdsVolume", "af8f90a5a68f8a6a", "f687d813ab7f1575"},
    {"sixtyNinePercent", "f822d87004dd8a7d", "77de214ccc1db171"},
    {"sixtyNinePercent", "dd2667564611dcd3", "f3076998ab54a9c2"},
    {"eightyEightPercent", "82471a14f97ac98d", "95e7ebdbac97b916"},
    {"almostFull", "2377a498034278c4", "1f89e49e8da2b1cd"},
    {"fullInEars", "0cbd94b05e30f3d4", "8bf8d8a1c45c0239"},
    {"fullInEars", "508d4a4d4ef1a11d", "c67f9e1c16c084a5"},
    {"fullOutLoud", "067550d39c74b811", "65bbfc72a159b6ca"},
    {"fullOutLoud", "bd3136813e973039", "2e86cbc0d408f3d0"},
    {"fullOnSpeakers", "a87fd4590f0434a7", "36c192c69ed55f4b"},
    {"keySteps", "2472093b92c27f4f", "7fadb6956c844845"},
    {"oddVolume", "4d2c67012a04575b", "c772ca7bfb18dbf2"},
    {"whisperVolume", "c616293004e7c6dc", "bd29b6cc1c3d2856"},
    {"quietForLong", "8d9e1bbaa3c96e0c", "031d51e1fd6d5164"},
    {"mutedPlaying", "e8ad9ecc47091dcc", "1b691c7f0cc97451"},
    {"mutedPlaying", "7117fed4f8de3490", "173be00038f1a188"},
    {"zeroPlaying", "22788923124905c5", "69fae2220f6ef3cf"},
    {"mutedForHours", "0688e8f75060ae11", "ea381867d5c2309f"},
    {"mutedForHours", "4d8669420399649c", "9bc492fb3eff9a52"},
    {"builtInVolume", "161490e213ecbc46", "7b0a3569161a8d66"},
    {"wiredOutput", "e05b76b1e9cbc844", "76003d150dba61d1"},
    {"wiredOutput", "12e297e20c2664c9", "7237734ca1dd0a59"},
    {"airpodsOutput", "187e40ac262df8dc", "1af15fc18a58f24c"},
    {"airpodsOutput", "05ce45eb88440349", "554bc142947cbf94"},
    {"airpodsHours", "36f8bc0fb0f753d7", "4e7ab57165dac0d2"},
    {"headphonesOutput", "64725dee9a756ec7", "48d32a001f896274"},
    {"headphonesOutput", "c5180cbd94d98c9e", "57b85f7688545322"},
    {"bluetoothOutput", "262428a4d0617072", "9aeb82bb2fa473c4"},
    {"speakerVolume", "ffaccac8220fcd4c", "9dca63fb100cf44e"},
    {"speakerName", "d9dda4b3bf50eef1", "bbfa8615c5601ad0"},
    {"displayOutput", "25dfec39a09aa5d5", "cc930b182bb87395"},
    {"displayOutput", "8007511003908f55", "73c689454e69c81e"},
    {"displayNoVolume", "1004dd43b770dbd9", "318967aa55a6dc8e"},
    {"airplayOutput", "03bf8aa63cead0f7", "f1a8491c968594cc"},
    {"airplayOutput", "79f016a4df54490b", "95faa431e7d3dac1"},
    {"interfaceOutput", "e3364a9b8bfdd8b7", "8ed74428d9a24536"},
    {"interfaceNoVolume", "1d1a921ad1d31920", "02ca7524ce4e8bd9"},
    {"virtualOutput", "b13bb90a7880af8c", "0a3063ad95314fe2"},
    {"borrowedOutput", "c9cad7db024ad37f", "87215e54cd8d20ad"},
    {"borrowedName", "fb7eed46295ec547", "6d2df0c641ac1a0a"},
    {"lateLoud", "0145d8b6550498f0", "a46de565a94c4e28"},
    {"lateLoud", "e9c8cd5de7a78fcf", "2615a22b2b8e4725"},
    {"lateLoud", "2ee05c8a1b3c3a6c", "be203f3800c22069"},
    {"lateInEars", "1f0f294a593f9afe", "684db1c1bfd7061e"},
    {"lateInEarsVolume", "b2a4b80ff0818683", "c6f3c8e953088bcd"},
    {"earlySound", "50ecf58fc6a72868", "cf835fa88ac6ce53"},
    {"earlyLoud", "79bd3d72e0aae77b", "bcb639835400fc45"},
    {"lateNightState", "37095cfd085617ca", "98347706a79bdaec"},
    {"wornOut", "a63ee397ec905ac6", "2f27169b489303ba"},
    {"fastTyping", "f8fe6da1d2d15e9d", "59928d65cda2cea4"},
    {"fastTyping", "40031a56849323ea", "50418d4977371647"},
    {"fastTyping", "4529b59f782e45b1", "6aebb90d0c881b1f"},
    {"dimScreenLoud", "433ae284e0b6f406", "f407b57a048ddaa2"},
    {"codeMusic", "44c3ba84af093b6e", "fda1ea9ccca0fde8"},
    {"terminalMusic", "7e2d8fc22d19fd7e", "8539a709c6b5349c"},
    {"designMusic", "721ebd4b01f49239", "7a2a7415b4608c26"},
    {"mailMusic", "4702dbb97c1d34c3", "6a0f3bf6e3376d4a"},
    {"writingMusic", "ee38bfc2d9027394", "b0a4c35984f7a770"},
    {"officeMusic", "9b6576b718845093", "9055239d83f76828"},
    {"gameVolume", "50e1b41ee6ecd6bb", "0acefd494002c220"},
    {"loudInEars", "987d5fa59d5309d4", "7063a68b3ef85558"},
    {"longSilence", "2729cfe9a55cdba1", "df78a5c8df8ccf15"},
    {"longSilence", "207601b0cd51b726", "8681292a60d03cac"},
    {"playedAllDay", "89bb811d646061d8", "b6f69fd609af156a"},
    {"playedAllDay", "b94c420c938de228", "e6b9468c746f09c7"},
    {"earsAllDay", "1f320579c44ea8d1", "54591965e14211f3"},
    {"earsAllDay", "7a2dc6d933f80702", "847d38a7df29b0e4"},
    {"loudEarsToday", "4936b24744e15e1e", "c13641f522d26d03"},
    {"loudEarsToday", "11fcc1f033fa75b5", "83937b996b753b0b"},
    {"loudEarsToday", "9fdf6ab9fd724deb", "383092ec6894b384"},
    {"volumeUntouched", "4e4c9b15dd2bef8f", "df54b9b836a7c7f5"},
    {"volumeFiddled", "c04f423d1ba58863", "be4f97999b5abade"},
    {"volumeFiddled", "893441ba96bd07ca", "291929b8d3c4abb4"},
    {"manyOutputSwitches", "bfe8604ba0f84763", "019ec57d4a70539e"},
    {"mutedForLong", "b436e434aa897861", "8ba1464ae31aa4aa"},
    {"playedWhileAway", "0a995f858573e1c7", "e9b22bb6420b01bc"},
    {"sameVolumeStreak", "723107084ca493f0", "c2dd9906bf78d73b"},
    {"sameVolumeStreak", "8b22a8a30f93ad6a", "c5ab1f3f8d9f2579"},
    {"louderThanUsual", "dd8b558ef49f2fc7", "af6af77df799e7a1"},
    {"quieterThanUsual", "98735eec2d3e0c4d", "cae2121773c2b543"},
    {"noCallsToday", "18e23d2eaf9d1f24", "2adb0e8985b4cc5e"},
    {"noCallsToday", "cf971245ddf44a08", "45487ffa3725f727"},
    {"manyCalls", "97dcc4ac5d7b083f", "d18fb985ac2540e8"},
    {"manyCalls", "78130b60fba173b0", "4e53d903f04ba971"},
    {"oneLongCall", "16b620a59f2be9f1", "6936fbd5158ad57d"},
    {"callsFewKeys", "b7944efd30b46c3d", "bf188ec5b4090998"},
    {"callHour", "7e302df668c7fab0", "ea50571a85a2c51a"},
    {"awayDuringCalls", "99fc593a677844f4", "dc74f5bf8a09d84d"},
    {"longestCall", "ce00b9e826686b0e", "12ced857565ba61e"},
    {"earlyCall", "dc876fdcb4f5b94e", "2c05b256d226067f"},
    {"eveningCall", "8dda51eded51b9a5", "c3932697b3511db3"},
    {"backToBack", "c4ff9c8254a43e76", "8b0cd26fc1ed83f0"},
    {"shortGap", "40e3ecf22fc29541", "3abf7a0e206152f6"},
    {"weekendCall", "c2ca0a646e4d7a5e", "bb4922e43bddf9e9"},
    {"recordedToday", "07e5017bef87eec5", "8b33b7c602f38851"},
    {"callWeek", "43969ba7db60f200", "18c405b24b7b3dd9"},
    {"callLeftOpen", "39bb0141da5cd6be", "35a65bceddcab46d"},
    {"callLeftOpen", "b60565e1bb4a9524", "d5f86e64396ed228"},
};

const RuleLines& soundRules()
{
    static const RuleLines rules{soundTable};
    return rules;
}

// Spaces and tabs only: a line break inside a device name is part of the name.
QStringView trimmedBlanks(QStringView text)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!text.isEmpty() && blank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && blank(text.back()))
        text.chop(1);
    return text;
}

QString firstFoldedWord(QStringView text)
{
    const QString folded = icu_bridge::folded(text);
    const QStringList words = folded.split(u' ', Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.first();
}

qint64 wholeSecondsBetween(const QDateTime& from, const QDateTime& to)
{
    return from.secsTo(to);
}

QString soundNumber(qint64 n)
{
    return QString::number(n);
}

} // namespace

std::span<const Talk::LinePair> Talk::soundLines()
{
    return soundTable;
}

std::optional<QString> Talk::someoneElses(const SoundOutput& output, const QString& userName)
{
    qsizetype at = output.name.indexOf(QStringLiteral("'s "));
    if (at < 0)
        at = output.name.indexOf(QStringLiteral("\u2019s "));
    if (at < 0)
        return std::nullopt;
    const QStringView owner = trimmedBlanks(QStringView(output.name).first(at));
    const qsizetype length = icu_bridge::graphemes(owner);
    if (length < 2 || length > 20)
        return std::nullopt;
    if (firstFoldedWord(owner) == firstFoldedWord(userName))
        return std::nullopt;  // the user's own
    return icu_bridge::lowerName(owner);
}

QStringList Talk::sounds(const KeyHistory& history, const MascotState& state, const QDateTime& now, const Hearing& hearing,
                         const Voice& voice)
{
    if (state.onCall)
        return {};  // nothing about sound while the user is on a call

    LineSayer say(soundRules(), voice);
    const SoundWatch& watch = hearing.watch;
    const int hour = now.time().hour();
    const int weekday = now.date().dayOfWeek() % 7 + 1;  // 1 Sunday ... 7 Saturday
    const QString clock = clockText(history.secondOfDay(now));
    const DayRecord record = history.store().today();
    const QString todayKey = history.store().todayKey();
    // An earlier day's log is never spoken of as today's.
    SoundWatch::Day todaySound;
    todaySound.day = todayKey;
    if (watch.today().day == todayKey)
        todaySound = watch.today();
    const std::optional<SoundOutput>& output = watch.output();
    const auto spokenMinutes = [&](qint64 minutes) {
        return spoken(int(std::clamp<qint64>(minutes, 0, INT_MAX)), voice.language, voice.words);
    };

    std::optional<int> percent;
    bool audible = false;
    if (output) {
        percent = output->percent();
        audible = output->volume && !output->muted && *output->volume > 0.005;
    }

    if (output) {
        const SoundOutput& out = *output;
        using Kind = SoundOutput::Kind;
        const QString outputName = icu_bridge::lowerName(trimmedBlanks(out.name));
        const bool playingLong = watch.playingSince() && wholeSecondsBetween(*watch.playingSince(), now) / 60 >= 20;
        const bool audiblePlaying = out.playing && !out.muted && (!out.volume || *out.volume > 0.005);
        const QString percentText = percent ? soundNumber(*percent) : QString();

        // The volume's own number.
        if (audible) {
            switch (*percent) {
            case 7: say.all("sevenPercent"); break;
            case 13: say.all("thirteenPercent"); break;
            case 25:
            case 75: say.all("quarterVolume", {percentText}); break;
            case 33: say.all("thirdVolume"); break;
            case 42: say.all("fortyTwoPercent"); break;
            case 50: say.all("halfVolume"); break;
            case 67: say.all("twoThirdsVolume"); break;
            case 69: say.all("sixtyNinePercent"); break;
            case 88: say.all("eightyEightPercent"); break;
            case 99: say.all("almostFull"); break;
            case 100:
                if (out.inEars() && out.playing)
                    say.all("fullInEars");
                if (out.outLoud()) {
                    say.all("fullOutLoud");
                    if (out.kind == Kind::speakers)
                        say.all("fullOnSpeakers");
                }
                break;
            default: break;
            }
        }
        // The volume keys move in sixteen steps: a volume on one of them was set with the keys.
        if (audible && *percent >= 1 && *percent <= 99) {
            const double sixteenths = *out.volume * 16;
            const double steps = std::round(sixteenths);
            if (std::abs(sixteenths - steps) < 0.02)
                say.all("keySteps", {percentText, soundNumber(qint64(steps))});
            else
                say.all("oddVolume", {percentText});
        }
        if (audible && out.playing) {
            if (*percent >= 1 && *percent <= 5)
                say.all("whisperVolume", {percentText});
            else if (*percent <= 12 && playingLong)
                say.all("quietForLong", {percentText});
        }

        if (out.playing && out.muted)
            say.all("mutedPlaying");
        if (out.playing && !out.muted && out.volume && *out.volume < 0.005)
            say.all("zeroPlaying");
        if (out.muted && watch.mutedSince()) {
            const qint64 seconds = wholeSecondsBetween(*watch.mutedSince(), now);
            if (seconds >= 7200)
                say.all("mutedForHours", {soundNumber(seconds / 3600)});
        }

        switch (out.kind) {
        case Kind::speakers:
            if (audible)
                say.all("builtInVolume", {percentText});
            break;
        case Kind::wired: say.all("wiredOutput"); break;
        case Kind::airpods:
            say.line("airpodsOutput", 0);
            say.line("airpodsOutput", 1, {outputName});
            if (todaySound.earMinutes >= 60)
                say.all("airpodsHours", {spokenMinutes(todaySound.earMinutes)});
            break;
        case Kind::headphones:
            say.line("headphonesOutput", 0, {outputName});
            say.line("headphonesOutput", 1);
            break;
        case Kind::bluetooth: say.all("bluetoothOutput", {outputName}); break;
        case Kind::speaker:
            if (percent)
                say.all("speakerVolume", {percentText});
            say.all("speakerName", {outputName});
            break;
        case Kind::display:
            say.all("displayOutput");
            if (!out.volume)
                say.all("displayNoVolume");
            break;
        case Kind::airplay: say.all("airplayOutput", {outputName}); break;
        case Kind::interface:
            say.all("interfaceOutput", {outputName});
            if (!out.volume)
                say.all("interfaceNoVolume", {outputName});
            break;
        case Kind::virtual_: say.all("virtualOutput", {outputName}); break;
        case Kind::other: break;
        }

        if (const auto owner = someoneElses(out, hearing.userName)) {
            say.say(say.of("borrowedOutput")[0], {outputName, *owner, *owner}, {outputName});
            say.all("borrowedName", {outputName});
        }

        if (audiblePlaying) {
            const bool late = hour == 23 || hour <= 4;
            const bool early = hour >= 5 && hour <= 7;
            if (late && out.outLoud() && percent >= 50) {
                const auto lines = say.of("lateLoud");
                say.say(lines[0], {clock, percentText});
                say.say(lines[1], {clock});
                say.say(lines[2], {percentText, clock}, {clock, percentText});
            }
            if (late && out.inEars()) {
                say.all("lateInEars", {clock});
                if (percent)
                    say.all("lateInEarsVolume", {clock, percentText});
            }
            if (early) {
                say.all("earlySound", {clock});
                if (percent >= 75)
                    say.all("earlyLoud", {clock, percentText});
            }
            if (state.lateNight)
                say.all("lateNightState");
            if (state.fatigue >= 1.0)
                say.all("wornOut", {soundNumber(std::llround(state.fatigue * 100))});
            if (state.mood == MascotState::Mood::typing && history.store().keysPerMinute() >= 100) {
                say.line("fastTyping", 0, {soundNumber(history.store().keysPerMinute())});
                say.line("fastTyping", 1);
                say.line("fastTyping", 2);
            }
            if (hearing.brightness && *hearing.brightness <= 0.3 && percent >= 75)
                say.all("dimScreenLoud", {soundNumber(std::llround(*hearing.brightness * 100)), percentText});
            if (hearing.tracksApps && hearing.frontApp) {
                if (const auto kind = AppKind::ofApp(*hearing.frontApp, hearing.categories)) {
                    switch (*kind) {
                    case AppKind::code: say.all("codeMusic"); break;
                    case AppKind::terminal: say.all("terminalMusic"); break;
                    case AppKind::design: say.all("designMusic"); break;
                    case AppKind::mail: say.all("mailMusic"); break;
                    case AppKind::writing: say.all("writingMusic"); break;
                    case AppKind::office: say.all("officeMusic"); break;
                    case AppKind::game:
                        if (percent)
                            say.all("gameVolume", {percentText});
                        break;
                    default: break;  // browsers, chat, calls, music, video, ai and files say nothing
                    }
                }
            }
            if (const auto& loud = watch.loudNow(); loud && loud->minutes >= 20 && out.inEars())
                say.all("loudInEars", {soundNumber(loud->minutes), soundNumber(loud->percent)});
        }
    }

    // A long silence while the user kept working.
    if ((!output || !output->playing) && watch.silentSince() && state.mood != MascotState::Mood::sleeping) {
        const QDateTime& since = *watch.silentSince();
        const qint64 seconds = wholeSecondsBetween(since, now);
        if (seconds >= 7200 && Today::activeSeconds(record, since, history, now) >= 5400)
            say.all("longSilence", {spokenMinutes(seconds / 60)});
    }

    // The day's listening.
    if (todaySound.playingMinutes >= 180)
        say.all("playedAllDay", {spokenMinutes(todaySound.playingMinutes)});
    if (todaySound.earMinutes >= 120)
        say.all("earsAllDay", {spokenMinutes(todaySound.earMinutes)});
    if (todaySound.loudEarMinutes >= 30) {
        say.line("loudEarsToday", 0, {voice.fmt.integer(todaySound.loudEarMinutes)});
        say.line("loudEarsToday", 1);
        say.line("loudEarsToday", 2);
    }
    if (todaySound.volumeChanges == 0 && record.usageSeconds() >= 10800 && output && audible)
        say.all("volumeUntouched", {soundNumber(*percent)});
    if (todaySound.volumeChanges >= 40)
        say.all("volumeFiddled", {soundNumber(todaySound.volumeChanges)});
    if (todaySound.switches >= 6)
        say.all("manyOutputSwitches", {soundNumber(todaySound.switches)});
    if (todaySound.mutedMinutes >= 240)
        say.all("mutedForLong", {spokenMinutes(todaySound.mutedMinutes)});
    if (todaySound.awayPlayingMinutes >= 30)
        say.all("playedWhileAway", {soundNumber(todaySound.awayPlayingMinutes)});

    // Volume habits: the kept days are the days the watcher ran, so a skipped day is no gap.
    const QList<SoundWatch::Day>& kept = watch.days();
    if (const auto usual = todaySound.usualVolume()) {
        int streak = 1;
        for (auto day = kept.crbegin(); day != kept.crend() && day->usualVolume() == usual; ++day)
            ++streak;
        if (streak >= 3)
            say.all("sameVolumeStreak", {soundNumber(streak), soundNumber(*usual)});
        std::vector<int> usuals;
        for (const SoundWatch::Day& day : kept)
            if (const auto volume = day.usualVolume())
                usuals.push_back(*volume);
        if (usuals.size() >= 3) {
            std::sort(usuals.begin(), usuals.end());
            const int median = usuals[usuals.size() / 2];
            if (*usual - median >= 25)
                say.all("louderThanUsual", {soundNumber(median), soundNumber(*usual)});
            else if (median - *usual >= 25)
                say.all("quieterThanUsual", {soundNumber(median), soundNumber(*usual)});
        }
    }

    // Today's calls.
    QList<SoundWatch::Call> calls;
    int recorded = 0;
    for (const SoundWatch::Call& call : todaySound.calls) {
        if (call.recording)
            recorded += call.minutes();
        else
            calls.append(call);
    }
    if (calls.isEmpty()) {
        const auto newestFive = kept.mid(std::max<qsizetype>(0, kept.size() - 5));
        const auto withCalls = std::count_if(newestFive.begin(), newestFive.end(), [](const SoundWatch::Day& day) {
            return std::any_of(day.calls.begin(), day.calls.end(), [](const SoundWatch::Call& c) { return !c.recording; });
        });
        if (hour >= 15 && weekday >= 2 && weekday <= 6 && withCalls >= 3)
            say.all("noCallsToday");
    } else {
        const qsizetype n = calls.size();
        const int callTime = todaySound.callMinutes();
        const QString spokenCallTime = spokenMinutes(callTime);
        const qint64 total = record.total();
        if (n >= 3) {
            say.line("manyCalls", 0, {soundNumber(n), spokenCallTime});
            say.line("manyCalls", 1, {soundNumber(n)});
        }
        if (n == 1 && callTime >= 20)
            say.all("oneLongCall", {soundNumber(callTime)});
        if (callTime >= 120 && total < 3000)
            say.all("callsFewKeys", {spokenCallTime, voice.fmt.integer(total)});
        if ((callTime >= 60 && callTime <= 119) || (callTime >= 120 && total >= 3000))
            say.all("callHour", {spokenCallTime});
        qint64 away = 0;
        const SoundWatch::Call* longest = nullptr;
        const SoundWatch::Call* evening = nullptr;
        for (const SoundWatch::Call& call : calls) {
            away += call.minutes() - call.activeMinutes;
            if (!longest || call.minutes() > longest->minutes())
                longest = &call;
            if (history.secondOfDay(call.start) >= 68400)
                evening = &call;
        }
        if (away >= 30)
            say.all("awayDuringCalls");
        if (longest->minutes() >= 90)
            say.all("longestCall", {spokenMinutes(longest->minutes())});
        if (const qint64 start = history.secondOfDay(calls.first().start); start >= 18000 && start <= 32399)
            say.all("earlyCall", {clockText(start)});
        if (evening)
            say.all("eveningCall", {clockText(history.secondOfDay(evening->start))});
        // The smallest gap under five minutes between one call and the next.
        std::optional<qint64> gap;
        for (qsizetype i = 1; i < n; ++i) {
            const qint64 minutes = wholeSecondsBetween(calls[i - 1].lastSeen, calls[i].start) / 60;
            if (minutes < 5 && (!gap || minutes < *gap))
                gap = minutes;
        }
        if (gap && *gap < 1)
            say.all("backToBack");
        else if (gap)
            say.all("shortGap", {soundNumber(*gap)});
        if (weekday == 7 || weekday == 1) {
            // The English word goes to every language but Turkish, which has its own.
            const bool saturday = weekday == 7;
            say.say(say.of("weekendCall")[0], {saturday ? QStringLiteral("saturday") : QStringLiteral("sunday")},
                    {saturday ? QStringLiteral("cumartesi") : QStringLiteral("pazar")});
        }
    }
    if (recorded >= 3)
        say.all("recordedToday", {soundNumber(recorded)});

    // The week's calls.
    qint64 week = todaySound.callMinutes();
    for (qsizetype i = std::max<qsizetype>(0, kept.size() - 6); i < kept.size(); ++i)
        week += kept[i].callMinutes();
    if (week >= 300)
        say.all("callWeek", {soundNumber(week / 60)});

    // A microphone held for five hours or more: a call left open, most likely.
    if (const auto& open = watch.call(); open && open->start.isValid()) {
        const qint64 seconds = wholeSecondsBetween(open->start, now);
        if (seconds >= 18000)
            say.all("callLeftOpen", {soundNumber(seconds / 3600)});
    }
    return say.take();
}
