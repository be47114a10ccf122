// The notices and the status line before any deck is dealt: every kind but a payout says a line of
// the program's own in the mascot's language, with its numbers and times as that language writes
// them; a deck with lines for a kind still has the last word for it.
#include "NoticeRig.h"

#include "text/Fmt.h"
#include "text/Translations.h"

#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <vector>

using namespace noticetest;

namespace {

struct KindCase {
    const char* what;
    std::function<QString(Nudge::Voice&)> say;  // one wording of the case
    QList<qint64> numbers;                     // the values the lines may show
    bool percent = false;                      // its lines write a percent
    bool time = false;                         // its lines write the time of day
};

MascotState stateOf(Mood mood, double fatigue = 0, int streak = 0, bool resting = false, bool late = false)
{
    MascotState state;
    state.mood = mood;
    state.fatigue = fatigue;
    state.minutes = int(fatigue * 50);
    state.streak = streak;
    state.resting = resting;
    state.lateNight = late;
    return state;
}

// 23:05 on a Monday in the clock's zone, the usual bedtime 22:30.
const QDateTime lateAt(QDate(2026, 3, 2), QTime(23, 5), QTimeZone::utc());

std::vector<KindCase> kindCases()
{
    const auto nudge = [](Nudge n) { return [n](Nudge::Voice& v) { return n.message(QStringLiteral("razare"), v).second; }; };
    // The status line with the number its own draw makes, so that its branch is the one named.
    const auto status = [](MascotState state, std::optional<int> bedtime = std::nullopt) {
        return [state, bedtime](Nudge::Voice& v) { return Nudge::status(state, QStringLiteral("razare"), lateAt, bedtime, v); };
    };
    return {
        {"break, tired", nudge(Nudge::BreakDue{1.234, 1234}), {123, 1234}, true},
        {"break, fried", nudge(Nudge::BreakDue{1.6, 80}), {160, 80}, true},
        {"break, beyond", nudge(Nudge::BreakDue{2.5, 2125}), {250, 2125}, true},
        {"eyes, typing", nudge(Nudge::Eyes{Mood::typing}), {}},
        {"eyes, calm", nudge(Nudge::Eyes{Mood::calm}), {}},
        {"eyes, sleeping", nudge(Nudge::Eyes{Mood::sleeping}), {}},
        {"eyes, celebrating", nudge(Nudge::Eyes{Mood::celebrating}), {}},
        {"eyes, tired", nudge(Nudge::Eyes{Mood::tired}), {}},
        {"eyes, exhausted", nudge(Nudge::Eyes{Mood::exhausted}), {}},
        {"streak of 7", nudge(Nudge::Streak{7}), {7}},
        {"streak of 30", nudge(Nudge::Streak{30}), {30}},
        {"streak of 100", nudge(Nudge::Streak{100}), {100}},
        {"streak of 365", nudge(Nudge::Streak{365}), {365}},
        {"streak of 1200", nudge(Nudge::Streak{1200}), {1200}},
        {"bedtime, past the usual", nudge(Nudge::Bedtime{1.1, lateAt, 1350}), {110}, true, true},
        {"bedtime, no usual yet", nudge(Nudge::Bedtime{1.1, lateAt, std::nullopt}), {110}, true, true},
        {"rested", nudge(Nudge::Rested{5}), {5}},
        {"dimmed", nudge(Nudge::Dimmed{80, 55}), {80, 55}, true},
        {"softened once", nudge(Nudge::Softened{1}), {1}},
        {"softened many", nudge(Nudge::Softened{1500}), {1500}},
        {"hearing", nudge(Nudge::Hearing{1045, 92}), {1045, 92}, true},
        {"status, resting", status(stateOf(Mood::calm, 0.8, 0, true)), {80, 40}, true},
        {"status, typing", status(stateOf(Mood::typing)), {}},
        {"status, calm", status(stateOf(Mood::calm)), {}},
        {"status, late at night", status(stateOf(Mood::tired, 1.2, 0, false, true), 1350), {120}, true, true},
        {"status, tired", status(stateOf(Mood::exhausted, 1.2)), {120, 60}, true},
        {"status, celebrating a streak", status(stateOf(Mood::celebrating, 0, 1200)), {1200}},
    };
}

struct OwnWords : NoticeRig {
    OwnWords()
    {
        words.install(std::nullopt);
        clock.setTimeZone(QTimeZone::utc());
    }

    // Every distinct wording of a case over a run of draws that reaches each of its lines.
    QSet<QString> wordings(const KindCase& c)
    {
        QSet<QString> seen;
        for (int i = 0; i < 12; ++i) {
            random.setFallback(std::array{0.3, 0.5, 0.7, 0.99}[std::size_t(i % 4)]);
            seen.insert(c.say(voice));
        }
        return seen;
    }

    Translations translations;
};

} // namespace

TEST_F(OwnWords, EveryKindButPayoutsSpeaksInEveryLanguageWithItsValuesWrittenAsTheLanguageWritesThem)
{
    const std::vector<KindCase> cases = kindCases();
    for (const Language shown : Language::allCases()) {
        defaults.set(QStringLiteral("language"), shown.rawValue());
        const Language mascot = Language::mascot(defaults);
        // The mascot speaks only some of the languages; in the others it speaks English.
        EXPECT_EQ(mascot, shown.mascotSpeaks() ? shown : Language(Language::english)) << shown.rawValue().toStdString();
        const Fmt fmt(mascot, translations, words);
        const QString now = fmt.time(lateAt), usual = fmt.time(QDateTime(lateAt.date(), QTime(22, 30), QTimeZone::utc()));
        for (const KindCase& c : cases) {
            const std::string where = shown.rawValue().toStdString() + ", " + c.what;
            const QSet<QString> said = wordings(c);
            EXPECT_GE(said.size(), 3) << where;
            bool anyNumber = c.numbers.isEmpty();
            for (const QString& line : said) {
                const std::string text = where + ": " + line.toStdString();
                EXPECT_FALSE(line.trimmed().isEmpty()) << where;
                EXPECT_FALSE(line.contains(u'{') || line.contains(u'}')) << text;
                for (const qint64 n : c.numbers) {
                    const QString written = fmt.integer(n);
                    anyNumber = anyNumber || line.contains(written);
                    // A value the language groups is never shown bare.
                    if (written != QString::number(n)) {
                        EXPECT_FALSE(line.contains(QString::number(n))) << text;
                    }
                }
                if (c.percent && line.contains(u'%')) {
                    // Turkish writes the sign first, %88; the others after the figure.
                    const QRegularExpression signFirst(QStringLiteral("%\\d"));
                    EXPECT_EQ(line.contains(signFirst), mascot == Language::turkish) << text;
                }
                if (c.time) {
                    EXPECT_TRUE(line.contains(now)) << text;
                    if (now != QStringLiteral("23:05")) {
                        EXPECT_FALSE(line.contains(QStringLiteral("23:05"))) << text;
                    }
                    if (usual != QStringLiteral("22:30")) {
                        EXPECT_FALSE(line.contains(QStringLiteral("22:30"))) << text;
                    }
                }
            }
            EXPECT_TRUE(anyNumber) << where << ": no line shows its value";
        }
    }
}

TEST_F(OwnWords, TheUsualBedtimeIsWrittenOnTheLocalesClock)
{
    // One line of the table only, so that the bedtime line is sure to show both times.
    const auto pastBedtime = [&](const char* language) {
        defaults.set(QStringLiteral("language"), QString::fromLatin1(language));
        QSet<QString> said;
        for (double draw : {0.0, 0.4, 0.99, 0.0, 0.4, 0.99}) {
            random.setFallback(draw);
            said.insert(body(Nudge::Bedtime{1.0, lateAt, 1350}));
        }
        return said;
    };
    // ICU may part the figure from its PM with a space of any width.
    const QString gap = QStringLiteral("[ \\x{00A0}\\x{202F}]?");
    const QRegularExpression eleven(QStringLiteral("11:05") + gap + QStringLiteral("PM"));
    const QRegularExpression halfPastTen(QStringLiteral("10:30") + gap + QStringLiteral("PM"));
    bool usualShown = false;
    for (const QString& line : pastBedtime("en")) {
        EXPECT_TRUE(line.contains(eleven)) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("23:05")) || line.contains(QStringLiteral("22:30"))) << line.toStdString();
        usualShown = usualShown || line.contains(halfPastTen);
    }
    EXPECT_TRUE(usualShown);
    // A usual bedtime counted past midnight of the day before still reads as a time of day.
    for (const int usual : {1350 + 1440, -90}) {
        for (int i = 0; i < 4; ++i) {
            random.setFallback(std::array{0.0, 0.4, 0.99, 0.5}[std::size_t(i)]);
            const QString line = body(Nudge::Bedtime{1.0, lateAt, usual});
            EXPECT_FALSE(line.contains(QStringLiteral("24:")) || line.contains(u'-')) << line.toStdString();
            if (line.contains(QStringLiteral("10:30"))) {
                EXPECT_TRUE(line.contains(halfPastTen)) << line.toStdString();
            }
        }
    }
    usualShown = false;
    for (const QString& line : pastBedtime("de")) {
        EXPECT_TRUE(line.contains(QStringLiteral("23:05"))) << line.toStdString();
        usualShown = usualShown || line.contains(QStringLiteral("22:30"));
    }
    EXPECT_TRUE(usualShown);
}

TEST_F(OwnWords, TurkishPutsThePercentSignFirst)
{
    defaults.set(QStringLiteral("mascotLanguage"), QStringLiteral("tr"));
    QSet<QString> said;
    for (double draw : {0.0, 0.4, 0.99, 0.0, 0.4, 0.99}) {
        random.setFallback(draw);
        said.insert(body(Nudge::BreakDue{0.875, 43}));
    }
    bool percent = false;
    for (const QString& line : said) {
        if (line.contains(u'%')) {
            percent = true;
            EXPECT_TRUE(line.contains(QStringLiteral("%88"))) << line.toStdString();
        }
    }
    EXPECT_TRUE(percent);
}

TEST_F(OwnWords, APayoutHasNoWordsOfItsOwn)
{
    for (const Nudge::Points& paid : {Nudge::Points{120, 5000}, Nudge::Points{20, 100, true, 0, 5, 1}})
        for (const char* language : {"en", "tr", "de", "ja"}) {
            defaults.set(QStringLiteral("language"), QString::fromLatin1(language));
            EXPECT_EQ(body(paid), QString()) << language;
        }
}

// A deck with lines for a kind is the kind's voice, in every language, as before the program
// had words of its own; for a kind it has no lines for, the program's own speak.
TEST_F(OwnWords, ADeckWithLinesForAKindHasTheLastWordForIt)
{
    const std::vector<std::pair<Nudge, Table>> kinds{
        {Nudge::BreakDue{1.2, 60}, Table::tired},       {Nudge::BreakDue{2.2, 110}, Table::beyond},
        {Nudge::Eyes{Mood::calm}, Table::eyesCalm},     {Nudge::Streak{30}, Table::milestone30},
        {Nudge::Streak{12}, Table::streaks},            {Nudge::Bedtime{1.0, lateAt, 1350}, Table::pastBedtime},
        {Nudge::Bedtime{1.0, lateAt, {}}, Table::lateNight}, {Nudge::Rested{4}, Table::rested},
        {Nudge::Dimmed{80, 60}, Table::dimmed},         {Nudge::Softened{1}, Table::softened},
        {Nudge::Softened{5}, Table::softenedMany},      {Nudge::Hearing{40, 90}, Table::hearing},
    };
    words.install(testsupport::nudgeDeck());
    for (const Language language : Language::allCases()) {
        defaults.set(QStringLiteral("language"), language.rawValue());
        const bool turkish = Language::mascot(defaults) == Language::turkish;
        for (const auto& [nudge, table] : kinds) {
            const QString line = body(nudge);
            EXPECT_EQ(testsupport::nudgeTableOf(line), testsupport::nudgeTableName(table)) << line.toStdString();
            EXPECT_EQ(line.startsWith(QLatin1String("tr.")), turkish) << line.toStdString();
        }
    }

    // The deck says nothing for the hearing table: that kind falls back on the program's words,
    // the others keep the deck's.
    defaults.set(QStringLiteral("language"), QStringLiteral("de"));
    keepOnly(Table::hearing, 0);
    const QString hearing = body(Nudge::Hearing{40, 90});
    EXPECT_TRUE(hearing.contains(QStringLiteral("40 Min."))) << hearing.toStdString();
    EXPECT_EQ(body(Nudge::Rested{4}).left(6), QStringLiteral("rested"));
}

TEST_F(OwnWords, ADeckInAnotherLanguageOrWithoutItsKeyLeavesTheProgramsOwnWords)
{
    // Dealt in Spanish, with none of the notices' lines: a German mascot speaks German.
    Words::Deck spanish = testsupport::nudgeDeck();
    spanish.language = QStringLiteral("es");
    spanish.phrases = QHash<QString, QString>{};
    spanish.said = QHash<QString, QString>{};
    words.install(spanish);
    defaults.set(QStringLiteral("language"), QStringLiteral("de"));
    random.setFallback(0.0);
    EXPECT_EQ(body(Nudge::Streak{7}), QStringLiteral("Eine ganze Woche: 7 Tage am Stück"));
    // The Spanish mascot, dealt in its own language but with no lines for the kind, speaks its own.
    defaults.set(QStringLiteral("language"), QStringLiteral("es"));
    EXPECT_EQ(body(Nudge::Streak{30}), QStringLiteral("30 días seguidos. un mes entero juntos"));

    // The kept deck holds the lines, but its key is not to be had: no wait, and the program's own.
    Words locked([] { return std::optional(testsupport::nudgeDeck()); });
    locked.setKeyReady(false);
    Nudge::Voice lockedVoice{{locked, defaults, clock, random, workdayOnly}};
    defaults.set(QStringLiteral("language"), QStringLiteral("en"));
    EXPECT_EQ(Nudge(Nudge::Streak{7}).message(QStringLiteral("razare"), lockedVoice).second,
              QStringLiteral("a whole week: 7 days in a row"));
}
