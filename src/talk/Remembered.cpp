#include "talk/Remembered.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "mascot/MascotMemory.h"
#include "talk/RuleLines.h"
#include "text/Fmt.h"
#include "text/Icu.h"
#include "text/Rendering.h"
#include "text/Words.h"

namespace {

// Each remembered line's deck keys, the line's own then the Turkish text's, in rule order. The
// long-break line is written in English in the program and has only its Turkish key.
const Talk::LinePair rememberedTable[] = {
    {"longShush", "cfbf62a9b4202678", "0a39232fd945ece1"},
    {"longShush", "c37c3328408b3bd6", "275a5ae74deb739d"},
    {"legendaryFind", "822a53014e567841", "9696fe2681a06f59"},
    {"rareFind", "8bd9126ca4b2b90d", "5cfc45537f7a11c1"},
    {"gambleLost", "58db5a7a5e6fce7c", "937abdc1f3795267"},
    {"gambleWon", "af33c51c716ed9b2", "bac62285e5fe5dc4"},
    {"gambleWon", "b175aaffd13ff40e", "1c8a03c793f48d97"},
    {"dimmed", "836a7391220429a9", "b506acdd93785387"},
    {"caughtDimming", "7c81781063a2cc44", "ee03b51921881dba"},
    {"streak", "83666241d7bf5db8", "407a76e8a25fe9d6"},
    {"calls", "4f3d4cdff358673a", "e32d5ecdc70d2524"},
    {"calls", "1fdfd4c065890fe9", "275220ebe364c38f"},
    {"calls", "b7ea402c95397f50", "ab80953401f19c01"},
    {"loudEars", "2a0cfb3a4cf2128f", "fe05357eb74987c8"},
    {"loudEars", "08fbd35bfb1069ca", "50c7e962223fc466"},
    {"loudLate", "02d0dbb3ff93b817", "1da4226636a6cefe"},
    {"loudLate", "992df2f85b1f7bd6", "11df19abdf76c6ec"},
    {"madeUp", "3040d06aa5fdc8c6", "3e90e0dfd535e01f"},
    {"madeUp", "bdf813ec389b9078", "9ebc13d4084edca2"},
    {"noRecord", "3d7ab235d3aab4a4", "5091036e25977e79"},
    {"hugeDay", "ed75ee518eee2c32", "4d5fb56bef0c5bf4"},
    {"bigDay", "31a82df5f9cbd763", "154167efdf1a9c01"},
    {"quietDay", "ee330d6a104bb6dc", "8a068393b4b7e842"},
    {"longDay", "70584a2229c0bf57", "b4717625817ce877"},
    {"recordDay", "0af28f57374f1211", "b25964d165a45388"},
    {"manyBreaks", "9b0cb734e1b592c2", "9a430bd70ae06ecd"},
    {"lateFinish", "b77fb1dc3fa6727c", "c26b43eae4c5f89e"},
    {"smallHours", "a2162ce11f377874", "7358bd2d69920485"},
    {"firstDay", "9c6d5941606509f8", "38f3e33824fd2d8d"},
    {"longBreak", nullptr, "243bbae23aa84fb7"},
};

// The Turkish for "earlier today".
const char* const earlierTodayTr = "e1882fb91f662e46";

const RuleLines& rememberedRules()
{
    static const RuleLines rules{rememberedTable};
    return rules;
}

QString rememberedNumber(qint64 n)
{
    return QString::number(n);
}

// A phrase in the mascot's language, its own text when the language gives nothing.
QString said(const Phrase& phrase, const QString& turkish, const Talk::Voice& voice)
{
    if (auto text = mascotLineIn(phrase, turkish, voice.language, voice.words))
        return *std::move(text);
    return phrase.text(voice.words);
}

// A shush's length: minutes under two hours, else whole hours.
QString shushLength(qint64 minutes, const Talk::Voice& voice)
{
    if (minutes < 120)
        return said(Phrase::of(minutes, " minutes"), rememberedNumber(minutes) + QStringLiteral(" dakika"), voice);
    const qint64 hours = minutes / 60;
    return said(Phrase::of(hours, " hours"), rememberedNumber(hours) + QStringLiteral(" saat"), voice);
}

// A costume's English title; any other collectible's name.
QString englishTitleOf(const Collectible& item)
{
    if (const auto* costume = std::get_if<Costume>(&item.payload()))
        return englishTitle(*costume);
    return item.id().section(u'.', 1);
}

struct Day {
    QString key;
    bool today = false;
    QString label;        // "yesterday", "earlier today"
    QString possessive;   // "yesterday's", "this morning's"
    QString possessiveTr;
};

} // namespace

std::span<const Talk::LinePair> Talk::rememberedLines()
{
    return rememberedTable;
}

QStringList Talk::remembered(const Recall& recall, const Voice& voice)
{
    LineSayer say(rememberedRules(), voice);
    const KeyHistory& history = recall.history;
    const int hour = recall.now.time().hour();
    const auto grouped = [&voice](qint64 n) { return voice.fmt.integer(n); };
    const auto spokenMinutes = [&voice](qint64 minutes) { return spoken(int(minutes), voice.language, voice.words); };
    const auto titleOf = [&](const Collectible& item) {
        const QString title = recall.title ? recall.title(item) : englishTitleOf(item);
        return icu_bridge::lower(title, voice.language.localeIdentifier().toLatin1().constData());
    };

    const Day days[] = {
        {history.yesterdayKey(), false, said(Phrase("yesterday"), QStringLiteral("dün"), voice),
         QStringLiteral("yesterday's"), QStringLiteral("dünkü")},
        {history.store().todayKey(), true,
         said(Phrase("earlier today"), voice.words.said(QString::fromLatin1(earlierTodayTr)).value_or(QString()), voice),
         QStringLiteral("this morning's"), QStringLiteral("bugünkü")},
    };
    using Kind = MascotMemory::Event::Kind;
    for (const Day& day : days) {
        const bool yesterday = !day.today;
        for (const MascotMemory::Event& event : recall.memory.events(day.key)) {
            const qint64 a = event.values[0];
            const qint64 b = event.values[1];
            switch (event.kind) {
            case Kind::shushed:
                if (a >= 45) {
                    say.line("longShush", 0, {day.label, shushLength(a, voice)});
                    say.say(say.of("longShush")[1], {day.possessive}, {day.possessiveTr});
                }
                break;
            case Kind::found: {
                const auto it = std::find_if(recall.catalogue.begin(), recall.catalogue.end(),
                                             [&event](const Collectible& item) { return item.id() == event.id; });
                if (it == recall.catalogue.end() || it->rarity() == Rarity::common)
                    break;
                const QString title = titleOf(*it);
                if (it->rarity() == Rarity::legendary)
                    say.say(say.of("legendaryFind")[0], {title, day.label}, {day.label, title});
                else
                    say.all("rareFind", {day.label, title});
                break;
            }
            case Kind::gambled:
                if (a <= -31) {
                    say.all("gambleLost", {day.label, rememberedNumber(-a)});
                } else if (a >= 31) {
                    say.line("gambleWon", 0, {day.label, rememberedNumber(a)});
                    say.say(say.of("gambleWon")[1], {rememberedNumber(a), day.label}, {day.label, rememberedNumber(a)});
                }
                break;
            case Kind::dimmed:
                if (yesterday)
                    say.all("dimmed");
                break;
            case Kind::caughtDimming:
                if (yesterday)
                    say.all("caughtDimming");
                break;
            case Kind::longBreak: {
                // Written in English; the Turkish text is the deck's.
                const Phrase english = Phrase::of("that ", a, "-hour break ", day.label, " did you good");
                const QString turkish = voice.language == Language::turkish
                                            ? deckLine(QString::fromLatin1(say.of("longBreak")[0].turkish),
                                                       {day.label, rememberedNumber(a)}, voice.words)
                                            : QString();
                if (auto text = mascotLineIn(english, turkish, voice.language, voice.words))
                    say.add(*std::move(text));
                break;
            }
            case Kind::streak:
                if (day.today)
                    say.all("streak", {rememberedNumber(a)});
                break;
            case Kind::calls:
                if (yesterday && (a >= 3 || b >= 90)) {
                    if (recall.callsToday < a)
                        say.line("calls", 0, {day.label, rememberedNumber(a), spokenMinutes(b)});
                    say.line("calls", 1, {rememberedNumber(a)});
                    if (b >= 180)
                        say.line("calls", 2, {spokenMinutes(b)});
                }
                break;
            case Kind::loudEars:
                if (yesterday) {
                    say.line("loudEars", 0, {day.label, rememberedNumber(a), rememberedNumber(b)});
                    say.line("loudEars", 1, {rememberedNumber(b)});
                }
                break;
            case Kind::loudLate:
                if ((yesterday && a >= 72000) || (day.today && a <= 17999 && hour >= 8))
                    say.all("loudLate", {clockText(a)});
                break;
            case Kind::madeUp:
                say.all("madeUp", {day.label});
                break;
            }
        }
    }

    if (!history.store().days().empty()) {
        const auto y = history.store().days().find(history.yesterdayKey());
        if (y == history.store().days().end()) {
            say.all("noRecord");
        } else {
            const DayRecord& record = *y->second;
            const qint64 total = record.hours.sum();
            qint64 used = 0;
            for (const UsageSpan& span : record.usage)
                used += span.end - span.start;
            if (total >= 20000)
                say.all("hugeDay", {grouped(total)});
            else if (total >= 10000)
                say.all("bigDay");
            else if (total >= 1 && total <= 1999)
                say.all("quietDay");
            if (used >= 28800)
                say.all("longDay", {rememberedNumber(used / 3600)});
            if (total >= 1 && history.store().days().size() >= 5) {
                qint64 best = 0;
                for (const auto& entry : history.store().days())
                    best = std::max(best, entry.second->hours.sum());
                if (total >= best)
                    say.all("recordDay");
            }
            int breaks = 0;
            for (qsizetype i = 1; i < record.usage.size(); ++i)
                breaks += record.usage[i].start - record.usage[i - 1].end >= 300;
            if (breaks >= 6)
                say.all("manyBreaks");
            if (!record.usage.isEmpty()) {
                const qint64 end = record.usage.last().end;
                if (end >= 84600 && pastYourBedtime(int(end / 60), recall.window))
                    say.all("lateFinish", {clockText(end)});
            }
        }
    }

    for (const UsageSpan& span : history.store().today().usage) {
        if (span.end > 18000)
            continue;
        if (hour >= 8 && pastYourBedtime(int(span.end / 60), recall.window))
            say.all("smallHours", {clockText(span.end)});
        break;
    }
    if (history.store().days().size() <= 1)
        say.all("firstDay");
    return say.take();
}
