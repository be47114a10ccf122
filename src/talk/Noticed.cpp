#include "talk/RuleLines.h"

#include "text/Fmt.h"

#include <cmath>

namespace {

// Each noticed line's deck keys, the line's own then the Turkish text's, in rule order.
const Talk::LinePair noticedTable[] = {
    {"topAppTime", "57adbf63078925cd", "2af347a79e26ca73"},
    {"topAppName", "55921eb1ceb5cf1a", "4c5a5e89845a7dda"},
    {"corrections", "973d173cdb90e18c", "1e01f0e35b414cb0"},
    {"corrections", "39bfd60e10a8c574", "44ad7439f7e95814"},
    {"undos", "869a15214612cad6", "372f04e38767b2af"},
    {"pastesOverCopies", "86d93a30a4c1caba", "2cbc07d4349ebbe7"},
    {"copiesAndPastes", "df41ad2fd2bd926b", "6b44d1a1aff1bdbf"},
    {"saves", "28de9d2daf6674de", "ff066def59ac3090"},
    {"switches", "183829f868545c5f", "a68164ce3e614e8c"},
    {"pages", "f5edf7079ce9035f", "342e149c8eba7843"},
    {"peak", "5b552463d2107d24", "3f954e75b10ad253"},
    {"faster", "ceef221e8b60dee2", "ed3f02ca8b2ff2e0"},
    {"slower", "8d9ae18f1eeb4b56", "d55f1c5f238127fe"},
    {"fastTypist", "dd8859546efdb08e", "8fe9f01fdf9cdd8b"},
    {"pageTime", "9b25690d905be5a8", "e75565607a570c06"},
    {"steadyPace", "2108e93842680e77", "eb001b80e811bbb0"},
    {"fastest", "d999128b7c08bf6d", "1da95dde9b2a8676"},
    {"accurate", "8f335ee5bd96808b", "e9872569255a95bb"},
    {"errorEvery", "852d143772360423", "bb9903fca4253bb4"},
    {"madeUp", "3d74ba8ad7401efb", "0de4188cffcfa6bd"},
    {"robotic", "cdefa21b3b7928b7", "25446f9362532362"},
    {"clicks", "78db9cdf0de07ea7", "df8b1b9eede98109"},
    {"lowBattery", "b4de9f396408e510", "64bb71a19c9b6562"},
    {"fullCharging", "8045e36b43770059", "04e63167f188348a"},
    {"upDays", "a4ef1daf5b69755b", "92e8489ab46b20fa"},
    {"openApps", "4d10f9f6b2af98ee", "53dc283604b49415"},
    {"lowDisk", "b4ca648492c2f3d5", "78079ebdcfe43658"},
    {"macName", "5e567fef8f764cec", "a1dbbe57699cbf41"},
    {"istanbulNight", "aa13fd2c41480065", "63bd9f9035e1d0a8"},
    {"cityNight", "2d32fbb3abf87b3f", "7ff1583b56e04bb6"},
    {"rushHour", "374a46c6577fe418", "efcf8a2f83dd20e5"},
    {"cityDay", "bfa675a0a3f52be2", "a791be76f7beba5c"},
    {"weekend", "51f4cc43f3fe93d8", "b3900956eb7cfe56"},
    {"monday", "f35585e40a894148", "2f873025e562f417"},
    {"friday", "d5f500855b7a493b", "88dc69590c814e32"},
    {"earlyMorning", "414bc4f645ec8365", "5d767d06fd0cd1e9"},
    {"midday", "a61f55c6febc88c5", "fd0765d8f5c84ebf"},
    {"midAfternoon", "8be631ec6990bef0", "1f3f5b554e4ea975"},
    {"evening", "d4354bf043ac3664", "8bf3d39b0cfb5be6"},
    {"darkDaylight", "3a96ca5a118d969b", "98b79873a825d871"},
};

const RuleLines& noticedRules()
{
    static const RuleLines rules{noticedTable};
    return rules;
}

QString noticedNumber(qint64 n)
{
    return QString::number(n);
}

} // namespace

std::span<const Talk::LinePair> Talk::noticedLines()
{
    return noticedTable;
}

QStringList Talk::noticed(const Facts& facts, const Voice& voice, const SenseTalk* senses)
{
    LineSayer say(noticedRules(), voice);
    const auto grouped = [&voice](qint64 n) { return voice.fmt.integer(n); };
    const QString clock = QString::asprintf("%02d:%02d", facts.hour, facts.minute);

    if (facts.topApp && facts.topApp->seconds >= 1800) {
        const QString duration = spoken(int(facts.topApp->seconds / 60), voice.language, voice.words);
        const QString& name = facts.topApp->name;
        say.say(say.of("topAppTime")[0], {duration, name}, {name, duration});
        say.all("topAppName", {name});
    }
    if (facts.backspaces >= 200 && facts.keys >= 1 && double(facts.backspaces) / double(facts.keys) >= 0.05)
        say.all("corrections", {grouped(facts.backspaces)});
    if (facts.undos >= 20)
        say.all("undos", {noticedNumber(facts.undos)});
    if (facts.copies >= 10 && facts.pastes >= 2 * facts.copies)
        say.say(say.of("pastesOverCopies")[0], {noticedNumber(facts.pastes), noticedNumber(facts.copies)},
                {noticedNumber(facts.copies), noticedNumber(facts.pastes)});
    if (facts.copies >= 10 && facts.pastes < 2 * facts.copies)
        say.all("copiesAndPastes", {noticedNumber(facts.copies), noticedNumber(facts.pastes)});
    if (facts.saves >= 30)
        say.all("saves", {noticedNumber(facts.saves)});
    if (facts.switches >= 50)
        say.all("switches", {noticedNumber(facts.switches)});
    if (facts.keys >= 2000) {
        const qint64 pages = facts.keys < 3600 ? 1 : facts.keys / 1800;
        const QString suffix = facts.keys >= 3600 ? QStringLiteral("s") : QString();
        say.say(say.of("pages")[0], {grouped(facts.keys), noticedNumber(pages), suffix}, {grouped(facts.keys), noticedNumber(pages)});
    }
    if (facts.peak >= 150)
        say.all("peak", {noticedNumber(facts.peak)});
    const bool faster = facts.wpm && facts.usualWPM && *facts.usualWPM >= 1 && *facts.usualWPM * 1.1 <= *facts.wpm;
    if (faster)
        say.all("faster", {noticedNumber(*facts.wpm), noticedNumber(*facts.usualWPM)});
    else if (facts.wpm && facts.usualWPM && *facts.usualWPM * 0.88 >= *facts.wpm)
        say.all("slower", {noticedNumber(*facts.wpm), noticedNumber(*facts.usualWPM)});
    if (facts.wpm) {
        const int wpm = *facts.wpm;
        if (wpm >= 90)
            say.all("fastTypist", {noticedNumber(wpm)});
        else if (wpm >= 31)
            say.all("pageTime", {noticedNumber(wpm), noticedNumber(250 / wpm)});
        else
            say.all("steadyPace", {noticedNumber(wpm)});
    }
    if (facts.fastestWPM >= 100)
        say.all("fastest", {noticedNumber(facts.fastestWPM)});
    if (facts.accuracy) {
        const double accuracy = *facts.accuracy;
        if (accuracy >= 0.97)
            say.all("accurate", {noticedNumber(std::lround(accuracy * 100))});
        else if (accuracy <= 0.86)
            say.all("errorEvery", {noticedNumber(std::max<qint64>(2, std::lround(1 / (1 - accuracy))))});
    }
    if (facts.madeUp >= 50)
        say.all("madeUp", {grouped(facts.madeUp)});
    if (facts.robotic >= 100)
        say.all("robotic", {grouped(facts.robotic)});
    if (facts.clicks >= 500)
        say.all("clicks", {grouped(facts.clicks)});
    if (facts.battery && facts.battery->percent <= 20 && !facts.battery->charging)
        say.all("lowBattery", {noticedNumber(facts.battery->percent)});
    else if (facts.battery && facts.battery->percent >= 100 && facts.battery->charging)
        say.all("fullCharging");

    QStringList lines = say.take();
    lines += sensesNoticed(facts, senses);

    if (facts.upDays >= 7)
        say.all("upDays", {noticedNumber(facts.upDays)});
    if (facts.openApps >= 15)
        say.all("openApps", {noticedNumber(facts.openApps)});
    if (facts.freeGB && *facts.freeGB <= 19)
        say.all("lowDisk", {noticedNumber(*facts.freeGB)});
    if (facts.macName && !facts.macName->isEmpty())
        say.all("macName", {*facts.macName});
    lines += say.take();
    lines += facts.computerNoticed;

    const int hour = facts.hour;
    if (facts.city) {
        const bool istanbul = *facts.city == u"istanbul";
        if (hour < 5)
            istanbul ? say.all("istanbulNight", {clock}) : say.all("cityNight", {clock, *facts.city});
        else if (istanbul && (hour == 8 || hour == 9 || hour == 17 || hour == 18))
            say.all("rushHour");
        else if (hour >= 9 && hour <= 18)
            say.all("cityDay", {*facts.city});
    }
    if (facts.weekday == 1 || facts.weekday == 7)
        say.all("weekend");
    if (facts.weekday == 2)
        say.all("monday");
    if (facts.weekday == 6)
        say.all("friday");
    if (hour >= 5 && hour <= 7)
        say.all("earlyMorning");
    if (hour == 12 || hour == 13)
        say.all("midday");
    if (hour == 15 || hour == 16)
        say.all("midAfternoon");
    if (hour == 19 || hour == 20)
        say.all("evening");
    if (facts.darkMode && hour >= 11 && hour <= 15)
        say.all("darkDaylight");
    lines += say.take();
    lines += lid(facts, voice);
    return lines;
}
