#include "settings/SettingsCaptions.h"

#include "SettingsRig.h"
#include "text/Fmt.h"

#include <QTimeZone>

namespace settingstest {
namespace {
using Authorization = platform::Notifications::Authorization;
}

TEST(CaptionsTest, NotificationsSayWhatStandsInTheWay)
{
    Texts t;
    struct Case {
        Authorization status;
        bool remindersOn;
        const char* caption;
    };
    for (const Case& c : std::initializer_list<Case>{
             {Authorization::authorized, false, "For break, bedtime and eye-break reminders."},
             {Authorization::denied, false, "Only needed if you turn on a reminder below."},
             {Authorization::notDetermined, false, "Only needed if you turn on a reminder below."},
             {Authorization::notDetermined, true, "Needed for break and bedtime reminders. Not allowed yet."},
             {Authorization::denied, true,
              "The desktop isn't showing notifications for Vantel, so reminders can't reach you."},
         })
        EXPECT_EQ(t.say(SettingsCaptions::notifications(c.status, c.remindersOn)), QString::fromUtf8(c.caption));
}

TEST(CaptionsTest, DimmingTellsTonightOnlyWhileItDims)
{
    Texts t;
    const QString forty = Fmt(t.defaults, t.translations, t.words).percent(40);
    const auto tonight = std::optional(std::pair(70, 55));
    const QString dims = t.say(SettingsCaptions::dimming(true, true, tonight, forty));
    EXPECT_TRUE(dims.startsWith(QStringLiteral("From about 6 pm"))) << dims.toStdString();
    EXPECT_TRUE(dims.contains(QStringLiteral("never under 40% or below")));
    EXPECT_TRUE(dims.endsWith(QStringLiteral(" for the night. Tonight so far: 70% to 55%."))) << dims.toStdString();
    EXPECT_FALSE(t.say(SettingsCaptions::dimming(true, false, tonight, forty)).contains(QStringLiteral("Tonight")));
    EXPECT_FALSE(t.say(SettingsCaptions::dimming(true, true, std::nullopt, forty)).contains(QStringLiteral("Tonight")));
    // A screen whose brightness is out of reach says so and nothing more.
    EXPECT_EQ(t.say(SettingsCaptions::dimming(false, true, tonight, forty)), t.say(SettingsCaptions::fixedBrightness()));
    EXPECT_EQ(t.say(SettingsCaptions::flash(false, false)), t.say(SettingsCaptions::fixedBrightness()));
    EXPECT_NE(t.say(SettingsCaptions::flash(false, true)), t.say(SettingsCaptions::fixedBrightness()));
}

TEST(CaptionsTest, BedtimeTellsWhatWasLearned)
{
    Texts t;
    const QString first = QStringLiteral("One nudge a night if you're still at it, tired, half an hour past your bedtime.");
    struct Case {
        std::optional<SleepWindow> window;
        QString second;
    };
    const QList<Case> cases{
        {std::nullopt, QStringLiteral(" Still learning when you sleep, from the gaps in your days; until then it goes by midnight.")},
        {SleepWindow{1420, 425, 6, std::nullopt}, QStringLiteral(" Learned from 6 nights: usually asleep 23:40\u201307:05.")},
        {SleepWindow{1420, 425, 4, 1380},
         QStringLiteral(" Your last two nights moved it: asleep about 23:40\u201307:05 now (bedtime was around 23:00 before).")},
        {SleepWindow{5, 420, 1234, std::nullopt}, QStringLiteral(" Learned from 1234 nights: usually asleep 00:05\u201307:00.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.say(SettingsCaptions::bedtime(c.window)), first + c.second);
}

TEST(CaptionsTest, AMoveShowsForThirtyDays)
{
    Texts t;
    const QDateTime now(QDate(2026, 3, 31), QTime(12, 0), QTimeZone::utc());
    const QString plain = t.say(SettingsCaptions::move(std::nullopt, now, {}));
    EXPECT_TRUE(plain.endsWith(QStringLiteral("Key counts stay on each computer.")));
    const QString moved = QStringLiteral(" Your profile moved to another computer on Mar 2; this computer has one of its own now.");
    EXPECT_EQ(t.say(SettingsCaptions::move(now.addDays(-29), now, QStringLiteral("Mar 2"))), plain + moved);
    EXPECT_EQ(t.say(SettingsCaptions::move(now.addDays(-30), now, QStringLiteral("Mar 1"))), plain);
    // A move dated ahead (a clock set back) counts as recent.
    EXPECT_EQ(t.say(SettingsCaptions::move(now.addDays(2), now, QStringLiteral("Mar 2"))), plain + moved);
}

TEST(CaptionsTest, TheRefusedNameWarnsWhileItIsTheName)
{
    const auto refused = std::optional(QStringLiteral("Ana"));
    // The user's name is read trimmed; the warning compares it exactly.
    EXPECT_TRUE(SettingsCaptions::showsNameTaken(refused, QStringLiteral("Ana")));
    EXPECT_FALSE(SettingsCaptions::showsNameTaken(refused, QStringLiteral("Anab")));
    EXPECT_FALSE(SettingsCaptions::showsNameTaken(std::nullopt, QStringLiteral("Ana")));
    // The server saw the name cut to 16: a longer name typed never shows the warning.
    EXPECT_FALSE(SettingsCaptions::showsNameTaken(QStringLiteral("Bartholomew Kaye"), QStringLiteral("Bartholomew Kayes")));

    Texts t;
    EXPECT_EQ(t.say(SettingsCaptions::nameTaken(QStringLiteral("<b>Ana</b>"))),
              QStringLiteral("Someone among friends has that name; they still see you as <b>Ana</b>."));
    EXPECT_EQ(t.say(SettingsCaptions::nameTaken(std::nullopt)),
              QStringLiteral("Someone among friends has that name; they still see you as before."));
}

TEST(CaptionsTest, TheGoalIsTenThousandInTheInterfaceLanguage)
{
    Texts t;
    for (const char* code : {"en", "de"}) {
        t.speak(code);
        const Fmt fmt(t.defaults, t.translations, t.words);
        const QString caption = t.say(SettingsCaptions::goal(fmt.integer(10000)));
        EXPECT_TRUE(caption.contains(fmt.integer(10000))) << caption.toStdString();
    }
    t.speak("en");
    EXPECT_EQ(Fmt(t.defaults, t.translations, t.words).compact(10000), QStringLiteral("10K"));
    EXPECT_EQ(t.say(SettingsCaptions::goal(QStringLiteral("10,000"))),
              QStringLiteral("The same 10,000 keys for everyone, so a day's points mean the same for everyone."));
}

} // namespace settingstest
