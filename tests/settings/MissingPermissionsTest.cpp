#include "settings/MissingPermissions.h"

#include "SettingsRig.h"

namespace settingstest {
namespace {

using Authorization = platform::Notifications::Authorization;

// Everything allowed and every setting at its default: nothing missing.
MissingPermissions::Facts allowed()
{
    return {.hasPermission = true, .notifications = Authorization::authorized, .launchesAtLogin = true,
            .brightnessKnown = true, .screenRecordingAllowed = true};
}

} // namespace

TEST(MissingPermissionsTest, EachFlagFollowsItsRule)
{
    struct Case {
        const char* name;
        std::function<void(platform::Defaults&, MissingPermissions::Facts&)> set;
        MissingPermissions expected;
    };
    using namespace platform::keys;
    const QList<Case> cases{
        {"all well", [](auto&, auto&) {}, {}},
        {"no key access", [](auto&, auto& f) { f.hasPermission = false; }, {.keyboard = true}},
        {"notifications undecided", [](auto&, auto& f) { f.notifications = Authorization::notDetermined; },
         {.notifications = true}},
        {"every reminder off, notifications refused",
         [](auto& d, auto& f) {
             for (const auto* key : {&breakReminders, &eyeReminders, &bedtimeReminders, &pointsMessages})
                 d.set(*key, false);
             f.notifications = Authorization::denied;
         },
         {}},
        {"only the points note on, refused",
         [](auto& d, auto& f) {
             for (const auto* key : {&breakReminders, &bedtimeReminders})
                 d.set(*key, false);
             f.notifications = Authorization::denied;
         },
         {.notifications = true}},
        {"no autostart", [](auto&, auto& f) { f.launchesAtLogin = false; }, {.launchAtLogin = true}},
        {"per-app off", [](auto& d, auto&) { d.set(tracksApps, false); }, {.perApp = true}},
        {"dimming off", [](auto& d, auto&) { d.set(dimsScreen, false); }, {.dimming = true}},
        {"dimming off on a screen without brightness",
         [](auto& d, auto& f) {
             d.set(dimsScreen, false);
             f.brightnessKnown = false;
         },
         {}},
        {"softening off, no screen access", [](auto&, auto& f) { f.screenRecordingAllowed = false; }, {}},
        {"softening on, no screen access",
         [](auto& d, auto& f) {
             d.set(softensFlashes, true);
             f.screenRecordingAllowed = false;
         },
         {.screenRecording = true}},
    };
    for (const Case& c : cases) {
        platform::Defaults defaults;
        MissingPermissions::Facts facts = allowed();
        c.set(defaults, facts);
        EXPECT_EQ(MissingPermissions::of(defaults, facts), c.expected) << c.name;
    }
}

TEST(MissingPermissionsTest, TheWarningNamesWhatIsOffInOrder)
{
    Texts t;
    struct Case {
        MissingPermissions missing;
        QString title;
        QString detail;
    };
    const QList<Case> cases{
        {{.perApp = true}, "Per-app stats are off", "You won't see which apps you typed in. Turn it on below."},
        {{.keyboard = true, .perApp = true, .screenRecording = true},
         "3 permissions are off",
         "Vantel can't count your keys. You won't see which apps you typed in. Sudden bright screens can't be "
         "softened. Turn them on below."},
        {{.dimming = true, .screenRecording = true},
         "2 permissions are off",
         "The screen stays as bright at midnight as at noon. Sudden bright screens can't be softened. Turn them on below."},
        {{.dimming = true}, "Evening dimming is off", "The screen stays as bright at midnight as at noon. Turn it on below."},
        {{.screenRecording = true}, "Screen access is off", "Sudden bright screens can't be softened. Turn it on below."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t.say(c.missing.title()), c.title);
        QStringList sentences;
        for (const Phrase& sentence : c.missing.detail())
            sentences << t.say(sentence);
        EXPECT_EQ(sentences.join(u' '), c.detail);
    }
    t.speak("de");
    EXPECT_NE(t.say(MissingPermissions{.keyboard = true, .perApp = true}.title()), QStringLiteral("2 permissions are off"));
}

} // namespace settingstest
