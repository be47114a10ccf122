#include "talk/RuleLines.h"
#include "talk/Today.h"

#include "text/Fmt.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Each remark's deck keys, English then Turkish, in the order the rules say them.
const Talk::LinePair situationTable[] = {
    {"escapeKey", "80f7079b4d73e7a5", "83374618cf8b8505"},
    {"escapeKey", "a6b5274cd3e23439", "fce099b9fc631d49"},
    {"enterKey", "540e3097ca8d48b4", "c36865bcbcd5853c"},
    {"enterKey", "103e96d304f77d8e", "12ff82fc293c0e24"},
    {"tabKey", "d85668b8946c650f", "a4c264c9cc350c55"},
    {"tabKey", "a0973b72c4eb7fd3", "0efe2f6bf88a5d18"},
    {"arrowKeys", "e9b8399163ae3bf6", "115fe93208d50534"},
    {"capsLockKey", "519df859fb9756cf", "cd2898fe9ca79a59"},
    {"forwardDeleteKey", "ee9712c89df1b986", "84ed303000dc5515"},
    {"backspaceKey", "1d9445b8717f75cb", "e2578e82408ca178"},
    {"spaceShare", "5366ca5c39252351", "d2c3b9d64783e93f"},
    {"rareLetter", "e76f098586792118", "023d1c64780d76df"},
    {"commonLetter", "5a0ff802e6a48bf5", "07283ec38c1faf3b"},
    {"favouriteLetter", "09fb13ac0cde6aa0", "30552e5fd6be2b7c"},
    {"vimKeys", "c8700e71344ef5c2", "e230ef36809d3d2b"},
    {"vimKeys", "5ad1911b42059d06", "d3ce77f3972230df"},
    {"clicksNoKeys", "004730f117a3cdb0", "377e2c6b90f859de"},
    {"quitShortcut", "581ebf2baea1363f", "601ac0421457a78f"},
    {"closeShortcut", "7d003ee2a0937d58", "87316ed5bb581891"},
    {"newTabShortcut", "5c4fa275c546c315", "44dd2ff9255e81de"},
    {"reopenShortcut", "665ffed8cea52128", "c6cd44a6696d865c"},
    {"findShortcut", "ef1203c4ea318cd9", "ce23d899bdab86fb"},
    {"selectAllShortcut", "0078e077c4900e9c", "80b05f5e1dbdcba8"},
    {"redoShortcut", "6c91561e1bab3249", "ac6985c5ab5c005e"},
    {"reloadShortcut", "d9004e79feb42c59", "14822335c2f1a2cd"},
    {"screenshotShortcut", "d0c3fc1ea5e6ddd6", "f6637c57f8f6099e"},
    {"screenshotShortcut", "4b1a988e98b7b5f7", "7dae378969a2f38a"},
    {"spotlightShortcut", "8f7b3b89d147692b", "a854097fd22bc2cd"},
    {"interruptShortcut", "ee68966729e2b3c3", "391721addada8897"},
    {"commentShortcut", "7b5a84c362c10275", "f6364d0c0de519c9"},
    {"cutShortcut", "851adcfd6ae7d4bd", "9471af0e37a34ce3"},
    {"copyShortcut", "5880295a6d78e176", "9e450903e3ecbb10"},
    {"appKindDay.browser", "26404a1c6236f247", "c5adf3a11098fe50"},
    {"appKindDay.browser", "5bdaa6367d7aa3da", "e876773e83f30cfa"},
    {"appKindDay.browser", "d9bc237d3fc17d47", "0b31b591c5b0065e"},
    {"appKindDay.code", "64e2621e8916e44f", "de28bbfd608614b7"},
    {"appKindDay.code", "135bbcd1b9b42670", "835cf9adc0f3ee05"},
    {"appKindDay.code", "0e9e6b71fe219433", "6f4028dd68e8ebd7"},
    {"appKindDay.terminal", "5b297960e7932292", "a3e08b6a166a0046"},
    {"appKindDay.terminal", "4bdd18bd32537f42", "70d42f7e9d99edfb"},
    {"appKindDay.terminal", "01217ea3131c11ec", "16705b8221c0c82d"},
    {"appKindDay.chat", "abd866d2edd4fbf9", "525a970efa5fa295"},
    {"appKindDay.chat", "1ff2f0ab96b5d233", "b98a36196f9a75d4"},
    {"appKindDay.chat", "b55eb77cbbad75b8", "9e633b1b26b71c75"},
    {"appKindDay.call", "309d69d5b706108e", "fb42b6ae612b5d36"},
    {"appKindDay.call", "d35765d4e6b9d430", "1dbdbbc707ef58f3"},
    {"appKindDay.call", "e024b4715925c230", "1fa00bea4c48af5e"},
    {"appKindDay.design", "f56355bb7d05ce07", "83fa52de260905f6"},
    {"appKindDay.design", "d7270a4813a2c335", "85b29eb6875fc0d7"},
    {"appKindDay.design", "1da460158467a0ab", "256069946deea711"},
    {"appKindDay.music", "2aa6678e69aa0ca0", "a909a17ee6dc36fb"},
    {"appKindDay.music", "96a2d4ddef6fcdca", "e2f579bf47b10993"},
    {"appKindDay.mail", "17f21194dfb4f49f", "ad56ae4145d404e8"},
    {"appKindDay.mail", "e045a27335115b63", "21e1ce37cebe7657"},
    {"appKindDay.mail", "3e43f9a1f9c96f84", "72e7295ad7b21241"},
    {"appKindDay.writing", "d5ced1793d73c677", "d6fbc002b4c37a04"},
    {"appKindDay.writing", "543e3d38b57b6047", "f49b05b1ccae19b9"},
    {"appKindDay.writing", "40f2d7756d87b52f", "05c4a87401e3f63c"},
    {"appKindDay.office", "692a4d2f3b211137", "798ae8edec5a8eab"},
    {"appKindDay.office", "c28a81d8a23af796", "fe3c08cf0f332546"},
    {"appKindDay.game", "0ea44fbbe91c89f0", "5dd4bf169eac1c81"},
    {"appKindDay.game", "fab0b37271d31c74", "45f806eb76e934e0"},
    {"appKindDay.ai", "fdb7a1bafe6b38b9", "b2eef99ec8838266"},
    {"appKindDay.ai", "1316f33e25bf15cd", "037bf93044033f09"},
    {"appKindDay.ai", "1f9225518fc0bda6", "11ff513b5b750bb2"},
    {"appKindDay.video", "8f1a518d15f4c94c", "0805552e3fdb84db"},
    {"appKindDay.video", "ea4871cb65cdb0bd", "3535ef864ed1277f"},
    {"appKindDay.finder", "4d3ebf94675532e0", "9eb0f7c16b452aac"},
    {"earlyStart", "b92db303dae43685", "d00592087ebe23ec"},
    {"lateStart", "bbd743306251a9f6", "38f1772a36dd3293"},
    {"longStretch", "2597a52c1d1e3bcf", "5aaf70ac7596b304"},
    {"noPauses", "db8a51348afc3774", "e463cf1e4650c3a3"},
    {"manyPauses", "1eb1424725c11a13", "1dae0905d2003141"},
    {"longDay", "69c1821e0cdb17c3", "d638957c59344426"},
    {"clickHeavy", "b0b1be99691dfc30", "92bdb80248e3c370"},
    {"keysNoClicks", "8ed5efa6f7ca1b89", "f546f2d72d7c6726"},
    {"rightClicker", "9acc2572e3223e3b", "69be18f96d836dc6"},
    {"pointerTime", "6ccd24ac60562a9c", "2d270c54f103d665"},
    {"aheadOfYesterday", "acd1d04283247745", "5adb5ed6525b6703"},
    {"behindYesterday", "06c6d026e4ffdff1", "75d26bd0242de6df"},
    {"newBest", "e40256f669f518df", "9f4cdf454dc3e09b"},
    {"nearBest", "fa85b9711779d749", "9a943bf0c8ef1f98"},
    {"goalHalfway", "45ad2ab6d7f7f876", "3858c3a0806fb87c"},
    {"goalNear", "784f530babf447b6", "f55b7694802fbc7e"},
    {"goalDouble", "c3ddd48fa2d687fb", "31b38bfd1dad4b1f"},
    {"allTimeMilestone", "31b8ad4fd7bbb892", "626d1a65c374057c"},
    {"allTimeTotal", "77f027d0e7f3671c", "a801f31756f95896"},
    {"longStreak", "019d03ffd06ae8c0", "78ebc08f48f90546"},
    {"busyNewcomer", "f9d85585cd7ed914", "9d66c3e00b1dad6e"},
    {"manyScreens", "f190b992619e97dd", "759c096bcf59be18"},
    {"twoScreens", "32ac8a046e6b8ba3", "d8551f41adf4fa50"},
    {"fullOnCharger", "9a861d5182a118ec", "6a7962bd6e8ff336"},
    {"batteryLow", "31022d03da994ef4", "3899f45107b2ad7b"},
    {"batteryLowish", "4b6b56e3529df9d1", "2f71aa88f6a0f2fa"},
    {"longUptime", "5e9762ae1605746f", "41e1854df9fea0b6"},
    {"freshBoot", "ee0f07349b9920c5", "9480c9d65a5890d2"},
    {"fewApps", "443228d5232d44d3", "e4cb7ae20a0ae7f3"},
    {"manyApps", "de19b162e78cf52d", "be0143be5e767fd7"},
    {"diskAlmostFull", "e433ca87988fb5ca", "66010e090f5e2334"},
    {"diskRoomy", "6425dd4b9a7b4e45", "61c3891e1b783bcd"},
    {"lightAtNight", "8e1351c39c7ff6d7", "79260c155941a194"},
    {"macPro", "b52c0bed31f42aeb", "c7008f23d722b38b"},
    {"macAir", "e14a9fc8485f3010", "641956d0cc826abb"},
    {"macMini", "3aaee2f4bc71e3b0", "fb7f54be98cfd6a7"},
    {"weekdayLines.sunday", "33db4acc092729c1", "48999f6efc4494b0"},
    {"weekdayLines.sunday", "35ac18a4b25b4712", "ffb94a5da93e29ef"},
    {"weekdayLines.monday", "7ec4c62d4bcc1bf8", "8d6e3eb206028482"},
    {"weekdayLines.monday", "45fcff0eb95a7669", "1ede83ba7bde9d40"},
    {"weekdayLines.tuesday", "04f8249882e1a7cb", "0915f612ca17a004"},
    {"weekdayLines.tuesday", "7a70f9a92f16e463", "cb8f40f7d8839823"},
    {"weekdayLines.wednesday", "8486698df405fb77", "a72571c4002c98cf"},
    {"weekdayLines.wednesday", "1a57908fb0349d40", "dbf40e041e927255"},
    {"weekdayLines.thursday", "a6323315cf982ebc", "1cc8b5fc890c016b"},
    {"weekdayLines.thursday", "7bea031acef77282", "5e60a9bb62c2e611"},
    {"weekdayLines.friday", "2308ba2e2dac3d7b", "4a2196e4dec292d1"},
    {"weekdayLines.friday", "35b54ce4ae814171", "bf5041e7d405e544"},
    {"weekdayLines.saturday", "f22d7ea989ef2719", "f7fbe8000d2b44df"},
    {"weekdayLines.saturday", "781088631a034718", "5ae8cbf36b6d79a3"},
    {"seasonLines.winter", "2e3f6c3653d44767", "28c82c0d75469e9d"},
    {"seasonLines.winter", "e7b9966f023299bb", "49524279a76c87b7"},
    {"seasonLines.winter", "ab6cdc099afa41f6", "8688fa2e198c4938"},
    {"seasonLines.spring", "58f2486767d06461", "2f9875f70646ccf6"},
    {"seasonLines.spring", "59fc643e3894e1b8", "c4d07a7329833af0"},
    {"seasonLines.spring", "32561027501970f2", "7862a7712ecb89da"},
    {"seasonLines.summer", "39e9dfcc6b4b2b00", "22941970557e7085"},
    {"seasonLines.summer", "55f63fe230a3567e", "c0f6fe9c5a6e14d0"},
    {"seasonLines.summer", "a3152a8ce0849e80", "1852c7b8d4e84ec8"},
    {"seasonLines.autumn", "b51bc79efab0deae", "a8eca347282d9eb0"},
    {"seasonLines.autumn", "a76d004d1302e75b", "c66365865a83b811"},
    {"seasonLines.autumn", "819d0df35308d830", "6e9116b139c134b0"},
};

const RuleLines& situationRules()
{
    static const RuleLines rules{situationTable};
    return rules;
}

bool oneOf(const QString& letter, QLatin1StringView letters)
{
    return letter.size() == 1 && letters.contains(letter.front());
}

} // namespace

std::span<const Talk::LinePair> Talk::situationLines()
{
    return situationTable;
}

QStringList Talk::situations(const KeyHistory& history, const QDateTime& now, const Senses& senses, const Facts& facts,
                             const Voice& voice)
{
    return situations(Today::gather(history, now, senses), facts, now, voice);
}

QStringList Talk::situations(const Today& t, const Facts& facts, const QDateTime& now, const Voice& voice)
{
    // Counts are multiplied out wide: a hand-edited day file may hold them near the 64-bit limit.
    using Wide = __int128;
    LineSayer say(situationRules(), voice);
    const int hour = now.time().hour();
    const int month = now.date().month();
    const auto grouped = [&](qint64 n) { return voice.fmt.integer(n); };
    const auto digits = [](qint64 n) { return QString::number(n); };
    const auto duration = [&](qint64 seconds) {
        return spoken(int(std::clamp<qint64>(seconds / 60, 0, INT_MAX)), voice.language, voice.words);
    };
    const auto clock = [](qint64 hours, qint64 minutes) {
        return QString::asprintf("%02d:%02d", int(hours), int(minutes));
    };
    const auto ratio = [](qint64 part, qint64 whole) { return double(part) / double(whole); };

    // Keys of the day.
    if (t.escapes >= 150)
        say.all("escapeKey", {grouped(t.escapes)});
    if (t.enters >= 800)
        say.all("enterKey", {grouped(t.enters)});
    if (t.tabs >= 400) {
        say.line("tabKey", 0, {grouped(t.tabs)});
        say.line("tabKey", 1);
    }
    if (t.arrows >= 1500)
        say.all("arrowKeys", {grouped(t.arrows)});
    if (t.capsLocks >= 20)
        say.all("capsLockKey", {digits(t.capsLocks)});
    if (t.forwardDeletes >= 100)
        say.all("forwardDeleteKey", {grouped(t.forwardDeletes)});
    if (t.backspaces >= 1500)
        say.all("backspaceKey", {grouped(t.backspaces)});
    if (t.keys >= 2000 && ratio(t.spaces, t.keys) >= 0.2)
        say.all("spaceShare", {digits(std::llround(ratio(t.spaces, t.keys) * 100))});
    if (t.letters >= 1500 && t.favourite) {
        const QString& letter = t.favourite->letter;
        if (oneOf(letter, QLatin1StringView("qxzjw")))
            say.all("rareLetter", {letter});
        else if (oneOf(letter, QLatin1StringView("ea")))
            say.all("commonLetter", {letter});
        else
            say.all("favouriteLetter", {letter, grouped(t.favourite->count)});
    }
    if (t.letters >= 2000 && ratio(t.vim, t.letters) >= 0.22) {
        say.line("vimKeys", 0);
        say.line("vimKeys", 1, {grouped(t.vim)});
    }
    if (t.keys <= 49 && t.clicks >= 150)
        say.all("clicksNoKeys");

    // Shortcuts of the day.
    const struct {
        const char* rule;
        qint64 count;
        qint64 least;
    } shortcuts[] = {
        {"quitShortcut", t.quits, 15},         {"closeShortcut", t.closes, 60},
        {"newTabShortcut", t.newTabs, 40},     {"reopenShortcut", t.reopened, 5},
        {"findShortcut", t.finds, 50},         {"selectAllShortcut", t.selectAlls, 40},
        {"redoShortcut", t.redos, 10},         {"reloadShortcut", t.reloads, 60},
        {"screenshotShortcut", t.screenshots, 10}, {"spotlightShortcut", t.spotlights, 40},
        {"interruptShortcut", t.interrupts, 30}, {"commentShortcut", t.comments, 30},
        {"cutShortcut", t.cuts, 30},           {"copyShortcut", t.copies, 100},
    };
    for (const auto& shortcut : shortcuts)
        if (shortcut.count >= shortcut.least)
            say.all(shortcut.rule, {digits(shortcut.count)});

    // The kind of app that led the day: which of the kind's lines tells the time spent (none for office).
    if (t.kind) {
        static constexpr std::array<int, AppKind::count> timed{1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1, 0, 0};
        const QByteArray rule = "appKindDay." + t.kind->kind.name().toLatin1();
        const QStringList spent{duration(t.kind->seconds)};
        const auto lines = say.of(std::string_view(rule.constData(), size_t(rule.size())));
        for (size_t i = 0; i < lines.size(); ++i)
            say.say(lines[i], int(i) == timed[size_t(t.kind->kind)] ? spent : QStringList());
    }

    // Time and pace of the day.
    if (t.started && hour >= 8) {
        const qint64 started = *t.started;
        if (started < 23400)
            say.all("earlyStart", {clock(started / 3600, (started % 3600) / 60)});
        else if (started >= 43200 && hour >= 13)
            say.all("lateStart", {clock(started / 3600, (started % 3600) / 60)});
    }
    if (t.longest >= 7200)
        say.all("longStretch", {duration(t.longest)});
    if (t.active >= 10800 && t.pauses == 0)
        say.all("noPauses", {duration(t.active)});
    else if (t.pauses >= 6)
        say.all("manyPauses", {digits(t.pauses)});
    if (t.active >= 28800)
        say.all("longDay", {duration(t.active)});

    // Clicks and pointer.
    if (t.clicks >= 300 && Wide(t.keys) < 8 * Wide(t.clicks))
        say.all("clickHeavy");
    if (t.clicks < 300 && t.keys >= 5000 && t.clicks <= 59)
        say.all("keysNoClicks", {grouped(t.keys)});
    if (t.rightClicks >= 150)
        say.all("rightClicker", {grouped(t.rightClicks)});
    if (t.pointer >= 7200)
        say.all("pointerTime", {duration(t.pointer)});

    // Today against other days, the goal and the totals.
    const Wide y = t.yesterdayByNow, k = t.keys, b = t.best, g = t.goal;
    if (y >= 500) {
        if (k >= (3 * y) / 2)
            say.all("aheadOfYesterday");
        else if (y >= 2000 && y > 2 * k)
            say.all("behindYesterday");
    }
    if (b >= 5000) {
        if (k > b)
            say.all("newBest", {grouped(t.keys)});
        else if (10 * k >= 9 * b)
            say.all("nearBest", {grouped(t.best - t.keys)});
    }
    if (g >= 1) {
        if (2 * k >= g && 10 * k < 6 * g)
            say.all("goalHalfway");
        if (k < g && 10 * k >= 9 * g)
            say.all("goalNear", {grouped(t.goal - t.keys)});
        if (k >= 2 * g)
            say.all("goalDouble");
    }
    const auto crossed = [&]() -> std::optional<qint64> {
        for (qint64 milestone : {1'000'000, 500'000, 100'000})
            if (t.allTime >= milestone && t.allTime - k < milestone)
                return milestone;
        return std::nullopt;
    }();
    if (crossed)
        say.all("allTimeMilestone", {voice.fmt.compact(*crossed)});
    else if (t.allTime >= 100'000)
        say.all("allTimeTotal", {voice.fmt.compact(t.allTime)});
    if (t.streak >= 10)
        say.all("longStreak", {digits(t.streak)});
    if (k >= 3000 && t.daysKnown <= 2)
        say.all("busyNewcomer");
    if (t.screens >= 3)
        say.all("manyScreens", {digits(t.screens)});
    else if (t.screens == 2)
        say.all("twoScreens");

    // The computer.
    if (facts.battery) {
        const int percent = facts.battery->percent;
        if (facts.battery->charging && percent >= 95)
            say.all("fullOnCharger");
        if (!facts.battery->charging) {
            if (percent <= 10)
                say.all("batteryLow", {digits(percent)});
            else if (percent >= 21 && percent <= 35)
                say.all("batteryLowish", {digits(percent)});
        }
    }
    if (facts.upDays >= 30)
        say.all("longUptime", {digits(facts.upDays)});
    else if (t.active < 3600 && facts.upDays == 0 && hour >= 10)
        say.all("freshBoot");
    if (facts.openApps >= 1 && facts.openApps <= 3)
        say.all("fewApps", {digits(facts.openApps)});
    else if (facts.openApps >= 25)
        say.all("manyApps", {digits(facts.openApps)});
    if (facts.freeGB) {
        if (*facts.freeGB <= 4)
            say.all("diskAlmostFull", {digits(*facts.freeGB)});
        else if (*facts.freeGB >= 500)
            say.all("diskRoomy", {digits(*facts.freeGB)});
    }
    if (!facts.darkMode && (hour < 5 || hour >= 22))
        say.all("lightAtNight", {clock(facts.hour, facts.minute)});
    // Plain substring tests: "pro" also matches inside a longer word.
    if (facts.macName) {
        const QString& name = *facts.macName;
        if (name.contains(QLatin1StringView("pro")))
            say.all("macPro", {name});
        else if (name.contains(QLatin1StringView("air")))
            say.all("macAir", {name});
        else if (name.contains(QLatin1StringView("mini")))
            say.all("macMini", {name});
    }

    // The weekday: Sunday evening and Friday afternoon have a second line.
    static constexpr const char* weekdays[] = {"weekdayLines.sunday",   "weekdayLines.monday", "weekdayLines.tuesday",
                                               "weekdayLines.wednesday", "weekdayLines.thursday", "weekdayLines.friday",
                                               "weekdayLines.saturday"};
    if (facts.weekday >= 1 && facts.weekday <= 7) {
        const char* rule = weekdays[facts.weekday - 1];
        if (facts.weekday == 1 || facts.weekday == 6) {
            say.line(rule, 0);
            if (hour >= (facts.weekday == 1 ? 18 : 14))
                say.line(rule, 1);
        } else {
            say.all(rule);
        }
    }

    // The season, grouped the same wherever the user is.
    if (month == 12 || month == 1 || month == 2)
        say.all("seasonLines.winter");
    else if (month >= 3 && month <= 5)
        say.all("seasonLines.spring");
    else if (month >= 6 && month <= 8)
        say.all("seasonLines.summer");
    else
        say.all("seasonLines.autumn");
    return say.take();
}
