#include "settings/SettingsReactions.h"

#include "SettingsRig.h"

namespace settingstest {

// Which change sets off what: switching on asks, switching off never does, and a value already
// stored sets off nothing.
TEST(ReactionsTest, AChangeSetsOffOnlyItsOwnReaction)
{
    using namespace platform::keys;
    struct Case {
        const char* name;
        std::function<bool(SettingsReactions&)> write;
        QStringList expected;
    };
    const QList<Case> cases{
        {"break reminders off", [](auto& r) { return r.write(breakReminders, false); }, {}},
        {"break reminders back on",
         [](auto& r) {
             r.write(breakReminders, false);
             return r.write(breakReminders, true);
         },
         {"ask"}},
        {"eye breaks on", [](auto& r) { return r.write(eyeReminders, true); }, {"ask"}},
        {"bedtime already on", [](auto& r) { return r.write(bedtimeReminders, true); }, {}},
        {"points note off", [](auto& r) { return r.write(pointsMessages, false); }, {}},
        {"notifications switch", [](auto& r) { return r.write(notificationsOff, true); }, {}},
        {"softening on", [](auto& r) { return r.write(softensFlashes, true); }, {"flashGuard"}},
        {"softening off",
         [](auto& r) {
             r.write(softensFlashes, true);
             return r.write(softensFlashes, false);
         },
         {"flashGuard", "flashGuard"}},
        {"sounds off", [](auto& r) { return r.write(sounds, false); }, {}},
        {"sounds on again",
         [](auto& r) {
             r.write(sounds, false);
             return r.write(sounds, true);
         },
         {"reveal"}},
        {"a new language", [](auto& r) { return r.write(language, QStringLiteral("de")); }, {"present"}},
        {"the same language",
         [](auto& r) {
             r.write(language, QStringLiteral("de"));
             return r.write(language, QStringLiteral("de"));
         },
         {"present"}},
        {"the mascot's language", [](auto& r) { return r.write(mascotLanguage, QStringLiteral("ja")); }, {}},
        {"typing sounds on",
         [](auto& r) {
             r.write(typingSounds, false);
             return r.write(typingSounds, true);
         },
         {"prepare"}},
        {"another style", [](auto& r) { return r.write(typingSoundsKind, QStringLiteral("thock")); }, {"demo"}},
        {"the same style",
         [](auto& r) {
             r.write(typingSoundsKind, QStringLiteral("thock"));
             return r.write(typingSoundsKind, QStringLiteral("thock"));
         },
         {"demo"}},
        {"another level", [](auto& r) { return r.write(typingSoundsVolume, 0.85); }, {}},
        {"break length", [](auto& r) { return r.write(breakMinutes, 25); }, {}},
    };
    for (const Case& c : cases) {
        platform::Defaults defaults;
        QStringList done;
        SettingsReactions reactions(defaults, {.askNotifications = [&] { done << "ask"; },
                                               .updateFlashGuard = [&] { done << "flashGuard"; },
                                               .reveal = [&] { done << "reveal"; },
                                               .presentAgain = [&] { done << "present"; },
                                               .prepareTyping = [&] { done << "prepare"; },
                                               .demoTyping = [&] { done << "demo"; }});
        c.write(reactions);
        EXPECT_EQ(done, c.expected) << c.name;
    }
}

TEST(ReactionsTest, AValueIsStoredEvenWhenItReadsTheSame)
{
    platform::Defaults defaults;
    SettingsReactions reactions(defaults, {});
    EXPECT_FALSE(reactions.write(platform::keys::breakMinutes, 50));
    EXPECT_EQ(defaults.find(platform::keys::breakMinutes), 50);
    EXPECT_TRUE(reactions.write(platform::keys::breakMinutes, 90));
}

} // namespace settingstest
