#include "talk/Rhythm.h"

#include "talk/RuleLines.h"
#include "talk/WelcomeBack.h"

#include <algorithm>
#include <cmath>

namespace {

// Each rhythm line's deck keys, the line's own then the Turkish text's, in rule order.
const Talk::LinePair rhythmTable[] = {
    {"slowLate", "f1aee042bbc57535", "479cd4ab8218eb9e"},
    {"slowLate", "e6faca7d6ad84325", "39cab664b2a952cd"},
    {"manyFixesLate", "1900844ff4a4b09d", "7ec49c5d9dba844a"},
    {"pastBedtime", "ecb7bec525e85e68", "e2adee379cf4c4b3"},
    {"upForHours", "84802a4d7edcb5f2", "6f84e7be05ad056c"},
    {"slowStart", "635d00d16c244460", "d895f8aa0ab8f27b"},
    {"slowStart", "8190084f7e779b45", "31b66ec68fc03681"},
    {"sloppyStart", "a0afa0de950c6a13", "98c3c85982e936d0"},
    {"freshStart", "5513663db9774fd8", "a1675789c990e872"},
    {"slept", "da9647134ff965cf", "ca1e469789d42ade"},
    {"slowDay", "4c1cc0be10f1855a", "08af3840523cc433"},
    {"slowDay", "702a4c236e169bb1", "8656e675fc75ba27"},
};

const RuleLines& rhythmRules()
{
    static const RuleLines rules{rhythmTable};
    return rules;
}

QString rhythmNumber(qint64 n)
{
    return QString::number(n);
}

} // namespace

std::span<const Talk::LinePair> Talk::rhythmLines()
{
    return rhythmTable;
}

Talk::Rhythm Talk::rhythm(const Body* body, const QDateTime& now, const Voice& voice)
{
    if (!body)
        return {};
    LineSayer say(rhythmRules(), voice);
    const QString clock = QString::asprintf("%02d:%02d", now.time().hour(), now.time().minute());
    const SleepWindow window = body->window.value_or(SleepWindow::fallback());
    const BodyClock::Phase phase = BodyClock::phase(window, body->lastSleep, now, now.timeZone());
    const auto& fingers = body->fingers;
    const double ratio = fingers ? fingers->wpm / double(std::max(fingers->usual, 1)) : 1;
    const bool slow = fingers && ratio <= 0.84;
    const qint64 slower = std::lround((1 - ratio) * 100);
    const bool manyFixes = fingers && fingers->usualFixes > 0
                           && fingers->fixes >= std::max(fingers->usualFixes * 1.5, fingers->usualFixes + 0.03);
    const QDateTime sleepEnd = body->lastSleep ? body->lastSleep->end : QDateTime();
    const qint64 awakeMinutes = body->lastSleep ? std::max<qint64>(1, sleepEnd.secsTo(now) / 60) : 1;
    const auto spokenMinutes = [&voice](int minutes) { return spoken(minutes, voice.language, voice.words); };

    switch (phase.kind) {
    case BodyClock::Phase::Kind::late: {
        if (slow) {
            say.line("slowLate", 0, {rhythmNumber(fingers->wpm), rhythmNumber(fingers->usual), clock});
            say.line("slowLate", 1, {rhythmNumber(slower)});
        }
        if (manyFixes)
            say.all("manyFixesLate");
        if (!body->lastSleep)
            say.all("pastBedtime", {SleepWindow::spoken(body->window ? body->window->bedtime : 0),
                                    spokenMinutes(phase.minutes)});
        else
            say.all("upForHours", {rhythmNumber(sleepEnd.secsTo(now) / 3600), spokenMinutes(phase.minutes)});
        return {say.take(), slow || manyFixes ? 0.4 : 0.1};
    }
    case BodyClock::Phase::Kind::justWoke:
        if (fingers && slow) {
            say.line("slowStart", 0, {rhythmNumber(fingers->wpm), rhythmNumber(fingers->usual)});
            say.line("slowStart", 1, {rhythmNumber(fingers->wpm)});
        } else if (fingers && manyFixes) {
            say.all("sloppyStart");
        } else if (fingers) {
            say.all("freshStart", {rhythmNumber(awakeMinutes), rhythmNumber(fingers->wpm)});
        }
        if (body->lastSleep && awakeMinutes >= 10) {
            const QString length = WelcomeBack::length(int(body->lastSleep->start.secsTo(sleepEnd) / 60),
                                                       voice.language, voice.words);
            say.say(say.of("slept")[0], {rhythmNumber(awakeMinutes), length}, {length, rhythmNumber(awakeMinutes)});
        }
        return {say.take(), 0.35};
    case BodyClock::Phase::Kind::awake:
        if (!slow)
            return {};
        say.line("slowDay", 0, {rhythmNumber(fingers->wpm), rhythmNumber(fingers->usual)});
        say.line("slowDay", 1, {rhythmNumber(slower)});
        return {say.take(), 0.1};
    }
    return {};
}
