#include "mascot/MascotState.h"

#include "text/Phrase.h"

#include "MascotTestSupport.h"

namespace {

using Mood = MascotState::Mood;

class StatusLine : public mascottest::InterfaceTexts {
protected:
    std::optional<QString> line(const MascotState& state, const char* name = "razare")
    {
        return state.line(QString::fromLatin1(name), defaults, translations, words);
    }
    QString label(const MascotState& state) { return state.description(defaults, translations, words); }
};

MascotState with(Mood mood, std::function<void(MascotState&)> change = {})
{
    MascotState state;
    state.mood = mood;
    if (change)
        change(state);
    return state;
}

// Every row in its order of precedence, from the states that tell them apart.
TEST_F(StatusLine, RowsInOrderOfPrecedence)
{
    speak("en");
    struct Row {
        const char* why;
        MascotState state;
        const char* sentence;  // nullptr: none
    };
    const auto all = [](MascotState& s) {  // everything at once but mute and sulk
        s.hurt = 0.9, s.forgaveLately = true, s.onCall = true, s.resting = true, s.fatigue = 1.6;
        s.lateNight = true, s.wakingUp = true, s.flagging = true, s.streak = 30;
    };
    const Row rows[] = {
        {"muted and sulking, even asleep", with(Mood::sleeping, [&](MascotState& s) { all(s), s.muted = true, s.sulking = 2; }),
         "razare is taped up and turning its back on you"},
        {"muted, even celebrating", with(Mood::celebrating, [&](MascotState& s) { all(s), s.muted = true; }),
         "razare has been told to shush"},
        {"sulking", with(Mood::exhausted, [&](MascotState& s) { all(s), s.sulking = 1; }),
         "razare isn't talking to you right now"},
        {"sulking while asleep skips to the nap", with(Mood::sleeping, [](MascotState& s) { s.sulking = 1, s.hurt = 0.9, s.forgaveLately = true; }),
         "razare is napping until you're back"},
        {"sulking while asleep on a call", with(Mood::sleeping, [](MascotState& s) { s.sulking = 1, s.onCall = true; }),
         "razare is keeping quiet while the mic's in use"},
        {"hurt above 0.3", with(Mood::typing, [](MascotState& s) { s.hurt = 0.31, s.forgaveLately = true; }),
         "razare is still a little hurt"},
        {"hurt of exactly 0.3 is not", with(Mood::typing, [](MascotState& s) { s.hurt = 0.3, s.forgaveLately = true; }),
         "razare has forgiven you"},
        {"hurt while celebrating", with(Mood::celebrating, [](MascotState& s) { s.hurt = 0.9; }),
         "razare is celebrating — nice work!"},
        {"forgiven while asleep", with(Mood::sleeping, [](MascotState& s) { s.forgaveLately = true; }),
         "razare is napping until you're back"},
        {"a call while celebrating", with(Mood::celebrating, [](MascotState& s) { s.onCall = true; }),
         "razare is celebrating — nice work!"},
        {"a call before every mood", with(Mood::exhausted, [](MascotState& s) { s.onCall = true, s.fatigue = 2; }),
         "razare is keeping quiet while the mic's in use"},
        {"celebrating", with(Mood::celebrating), "razare is celebrating — nice work!"},
        {"asleep", with(Mood::sleeping, [](MascotState& s) { s.streak = 9; }), "razare is napping until you're back"},
        {"resting tired", with(Mood::tired, [](MascotState& s) { s.resting = true, s.fatigue = 0.8; }),
         "razare is catching a breather — tiredness is coming down"},
        {"resting exhausted, whatever the fatigue", with(Mood::exhausted, [](MascotState& s) { s.resting = true, s.fatigue = 3; }),
         "razare is catching a breather — tiredness is coming down"},
        {"exhausted at 1.5", with(Mood::exhausted, [](MascotState& s) { s.fatigue = 1.5; }),
         "razare is running on fumes — please take a real break"},
        {"exhausted at 1.49", with(Mood::exhausted, [](MascotState& s) { s.fatigue = 1.49; }),
         "razare needs a break — stand up for 5 minutes"},
        {"tired", with(Mood::tired, [](MascotState& s) { s.fatigue = 0.8, s.lateNight = true; }),
         "razare is getting tired — a break soon would help"},
        {"late and flagging", with(Mood::typing, [](MascotState& s) { s.lateNight = true, s.flagging = true, s.streak = 10; }),
         "razare sees your typing slowing down — bedtime?"},
        {"late with a streak of 6", with(Mood::calm, [](MascotState& s) { s.lateNight = true, s.streak = 6; }),
         "razare thinks it's past bedtime"},
        {"late with a streak of 7 gives way", with(Mood::calm, [](MascotState& s) { s.lateNight = true, s.streak = 7; }),
         "7-day streak — razare is proud of you"},
        {"waking up and flagging", with(Mood::calm, [](MascotState& s) { s.wakingUp = true, s.flagging = true, s.streak = 7; }),
         "razare says your fingers aren't quite awake yet"},
        {"waking up", with(Mood::typing, [](MascotState& s) { s.wakingUp = true, s.streak = 7; }),
         "razare is waking up with you"},
        {"a long streak, written without grouping", with(Mood::typing, [](MascotState& s) { s.streak = 1200; }),
         "1200-day streak — razare is proud of you"},
        {"nothing worth saying", with(Mood::typing, [](MascotState& s) { s.streak = 6, s.hurt = 0.3, s.warmth = 1; }), nullptr},
        {"the neutral state", MascotState{}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const auto sentence = line(row.state);
        if (row.sentence) {
            EXPECT_EQ(sentence, QString::fromUtf8(row.sentence));
        } else {
            EXPECT_EQ(sentence, std::nullopt);
        }
    }
}

TEST_F(StatusLine, KeysHoldNumberedPlaceholders)
{
    MascotState muted;
    muted.muted = true;
    EXPECT_EQ(muted.status(QStringLiteral("pinky"))->key(), QStringLiteral("{0} has been told to shush"));
    EXPECT_EQ(muted.status(QStringLiteral("pinky"))->values(), QStringList{QStringLiteral("pinky")});
    MascotState proud;
    proud.streak = 7;
    const Phrase streak = *proud.status(QStringLiteral("razare"));
    EXPECT_EQ(streak.key(), QStringLiteral("{0}-day streak \u2014 {1} is proud of you"));
    EXPECT_EQ(streak.values(), (QStringList{QStringLiteral("7"), QStringLiteral("razare")}));
}

TEST_F(StatusLine, RenderedInTheInterfaceLanguage)
{
    write("de.json", R"({"{0}-day streak — {1} is proud of you": "{1} ist stolz: {0} Tage am Stück",
                         "tired": "müde"})");
    write("tr.json", R"({"{0} has been told to shush": "{0} SUSTURULDU", "asleep": "UYKUDA"})");
    MascotState proud;
    proud.streak = 1200;
    speak("de");
    EXPECT_EQ(line(proud), QStringLiteral("razare ist stolz: 1200 Tage am Stück"));
    MascotState muted;
    muted.muted = true;
    EXPECT_EQ(line(muted), QStringLiteral("razare has been told to shush"));  // no entry: English
    speak("tr");
    EXPECT_EQ(line(muted, "indy"), QStringLiteral("indy SUSTURULDU"));
    EXPECT_EQ(label(with(Mood::sleeping)), QStringLiteral("UYKUDA"));
    speak("de");
    EXPECT_EQ(label(with(Mood::tired, [](MascotState& s) { s.fatigue = 0.834; })), QStringLiteral("müde, 83%"));
}

TEST_F(StatusLine, MoodLabels)
{
    speak("en");
    struct Row {
        Mood mood;
        double fatigue;
        const char* label;
    };
    const Row rows[] = {
        {Mood::calm, 0.9, "calm"},
        {Mood::typing, 0.2, "watching you type"},
        {Mood::tired, 0.834, "tired, 83%"},
        {Mood::tired, 0.835, "tired, 84%"},
        {Mood::exhausted, 1.5, "completely worn out, 150%"},
        {Mood::exhausted, 1.62, "completely worn out, 162%"},
        {Mood::exhausted, 1.49, "worn out, 149%"},
        {Mood::sleeping, 2, "asleep"},
        {Mood::celebrating, 1, "celebrating"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(label(with(row.mood, [&](MascotState& s) { s.fatigue = row.fatigue; })), QLatin1String(row.label));
}

TEST(MascotStates, NeutralValues)
{
    const MascotState neutral;
    EXPECT_EQ(neutral.mood, Mood::calm);
    EXPECT_EQ(neutral.warmth, 0.5);
    EXPECT_EQ(neutral.minutes + neutral.streak + neutral.sulking, 0);
    EXPECT_EQ(neutral.fatigue + neutral.hurt, 0);
    EXPECT_FALSE(neutral.glare || neutral.dim || neutral.resting || neutral.lateNight || neutral.wakingUp ||
                 neutral.flagging || neutral.muted || neutral.forgaveLately || neutral.onCall);
}

} // namespace
