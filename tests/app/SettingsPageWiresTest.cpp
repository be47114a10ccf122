// Every request of the settings page reaches the part that answers it, through the wiring the
// program uses: a request left unanswered fails here instead of doing nothing on the user's click.
#include "EachWire.h"

#include "app/ModelParts.h"
#include "app/SettingsPageWires.h"
#include "platform/DefaultsKey.h"
#include "settings/SettingsPageModel.h"
#include "sound/Chimes.h"
#include "sound/Pcm.h"
#include "sound/TypingSounds.h"
#include "../sound/ManualSoundQueue.h"
#include "support/ModelRig.h"

#include "platform/fake/FakeAudioOut.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using platform::fake::FakeAudioOut;

// The model's parts on fakes, and sounds on fake streams whose queues the test runs by hand.
struct WiredPage {
    WiredPage()
    {
        auto typingQueue = std::make_unique<ManualSoundQueue>();
        typingSteps = typingQueue.get();
        typing = std::make_unique<TypingSounds>(TypingSounds::Services{
            .out = typingOut, .queue = std::move(typingQueue), .clock = rig.clock, .defaults = rig.defaults,
            .random = rig.random, .recording = [this](const QString& name) {
                ++recordingsRead;
                return WavFile::read(QStringLiteral(":/KeySounds/%1.wav").arg(name));  // the shipped ones
            }});
        auto chimesQueue = std::make_unique<ManualSoundQueue>();
        chimeSteps = chimesQueue.get();
        chimes = std::make_unique<Chimes>(Chimes::Services{
            .out = chimesOut, .queue = std::move(chimesQueue), .clock = rig.clock, .defaults = rig.defaults,
            .inFront = [] { return true; },
            .later = [](std::chrono::milliseconds, std::function<void()> task) { task(); }});
        SettingsPageWires::wire(model, parts, *typing, *chimes, rig.defaults);
    }

    ModelRig rig;
    ModelParts parts{rig.services()};
    FakeAudioOut typingOut;
    ManualSoundQueue* typingSteps = nullptr;
    int recordingsRead = 0;
    std::unique_ptr<TypingSounds> typing;
    FakeAudioOut chimesOut;
    ManualSoundQueue* chimeSteps = nullptr;
    std::unique_ptr<Chimes> chimes;
    SettingsPageModel model;
    QSignalSpy help{&model, &SettingsPageModel::permissionHelp};
    QSignalSpy settingsMissing{&model, &SettingsPageModel::notificationSettingsUnavailable};
    QSignalSpy languages{&model, &SettingsPageModel::languageChanged};
};

const Wire<WiredPage> pageWires[] = {
    {"refresh: a fresh read of the desktop's answers",
     [](WiredPage& w) { (void)w.rig.loginItem.setEnabled(true); },
     [](WiredPage& w) { w.model.refresh(); },
     [](WiredPage& w) { return w.model.facts().launchesAtLogin; }},
    {"keyboard access: its help comes back",
     [](WiredPage& w) { w.rig.input.setAccess(platform::InputTap::Access::missing, QStringLiteral("join input")); },
     [](WiredPage& w) { w.model.askKeyboard(); },
     [](WiredPage& w) { return w.help.size() == 1 && w.help.at(0).at(0).toString() == QStringLiteral("join input"); }},
    {"notifications: the desktop is asked",
     {},
     [](WiredPage& w) { w.model.askNotifications(); },
     [](WiredPage& w) { return w.rig.desktop.requests == 1; }},
    {"notification settings: none on this desktop, and the page is told",
     [](WiredPage&) { qputenv("XDG_CURRENT_DESKTOP", "NoSuchDesktop"); },
     [](WiredPage& w) { emit w.model.notificationSettingsRequested(); },
     [](WiredPage& w) { return w.settingsMissing.size() == 1; }},
    {"launch at login",
     {},
     [](WiredPage& w) { w.model.setLaunchesAtLogin(true); },
     [](WiredPage& w) { return w.rig.loginItem.isEnabled() && w.model.facts().launchesAtLogin; }},
    {"the milestone chime",
     {},
     [](WiredPage& w) { w.model.setChimesAtMilestones(false); },
     [](WiredPage& w) {
         return !w.rig.defaults.get(platform::keys::milestoneChime) && !w.model.chimesAtMilestones();
     }},
    {"the flash guard follows its switch",
     [](WiredPage& w) {
         (void)w.rig.backlight.setLevel(0.5);
         w.rig.defaults.set(platform::keys::softensFlashes, true);
     },
     [](WiredPage& w) { w.model.updateFlashGuard(); },
     [](WiredPage& w) { return w.rig.flashGuard.running(); }},
    {"the typing sounds' demo",
     {},
     [](WiredPage& w) {
         w.model.demoTyping();
         w.typingSteps->advance(5);
     },
     [](WiredPage& w) { return !w.typingOut.played.empty(); }},
    {"the typing sounds made ready",
     {},
     [](WiredPage& w) {
         w.model.prepareTyping();
         w.typingSteps->run();
     },
     [](WiredPage& w) { return w.recordingsRead > 0; }},
    {"the reveal chime",
     {},
     [](WiredPage& w) {
         w.model.reveal();
         w.chimeSteps->run();
     },
     [](WiredPage& w) { return !w.chimesOut.played.empty(); }},
};

// A setting chosen on the page is stored, and what its change sets off reaches its part.
const Wire<WiredPage> choiceWires[] = {
    {"a chosen setting is stored", {},
     [](WiredPage& w) { w.model.choose(platform::keys::breakMinutes, 25); },
     [](WiredPage& w) { return w.rig.defaults.get(platform::keys::breakMinutes) == 25; }},
    {"a reminder switched on asks for notifications",
     [](WiredPage& w) { w.rig.defaults.set(platform::keys::eyeReminders, false); },
     [](WiredPage& w) { w.model.choose(platform::keys::eyeReminders, true); },
     [](WiredPage& w) { return w.rig.desktop.requests == 1 && w.rig.defaults.get(platform::keys::eyeReminders); }},
    {"the softening switched on guards the screen",
     [](WiredPage& w) { (void)w.rig.backlight.setLevel(0.5); },
     [](WiredPage& w) { w.model.choose(platform::keys::softensFlashes, true); },
     [](WiredPage& w) { return w.rig.flashGuard.running(); }},
    {"sounds switched back on chime",
     [](WiredPage& w) { w.rig.defaults.set(platform::keys::sounds, false); },
     [](WiredPage& w) {
         w.model.choose(platform::keys::sounds, true);
         w.chimeSteps->run();
     },
     [](WiredPage& w) { return !w.chimesOut.played.empty(); }},
    {"typing sounds switched back on are made ready",
     [](WiredPage& w) { w.rig.defaults.set(platform::keys::typingSounds, false); },
     [](WiredPage& w) {
         w.model.choose(platform::keys::typingSounds, true);
         w.typingSteps->run();
     },
     [](WiredPage& w) { return w.recordingsRead > 0; }},
    {"another typing style is heard", {},
     [](WiredPage& w) {
         w.model.choose(platform::keys::typingSoundsKind, QStringLiteral("thock"));
         w.typingSteps->advance(5);
     },
     [](WiredPage& w) { return !w.typingOut.played.empty(); }},
    {"a new language retitles the card", {},
     [](WiredPage& w) { w.model.choose(platform::keys::language, QStringLiteral("de")); },
     [](WiredPage& w) { return w.languages.size() == 1; }},
};

} // namespace

TEST(SettingsPageWires, EachRequestReachesThePartThatAnswersIt)
{
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
    expectEachWireReached<WiredPage>(pageWires);
    qputenv("XDG_CURRENT_DESKTOP", desktop);
}

TEST(SettingsPageWires, EachChosenSettingIsStoredAndWhatItSetsOffReachesItsPart)
{
    expectEachWireReached<WiredPage>(choiceWires);
}

TEST(SettingsPageWires, ASettingChosenAsItReadsSetsOffNothing)
{
    // Sounds and typing sounds read as on while the file holds neither: choosing on again is no change.
    WiredPage page;
    page.model.choose(platform::keys::sounds, true);
    page.model.choose(platform::keys::typingSounds, true);
    page.model.choose(platform::keys::language, page.rig.defaults.get(platform::keys::language));
    page.chimeSteps->run();
    page.typingSteps->run();
    EXPECT_TRUE(page.chimesOut.played.empty());
    EXPECT_EQ(page.recordingsRead, 0);
    EXPECT_EQ(page.languages.size(), 0);
    EXPECT_EQ(page.rig.defaults.find(platform::keys::sounds), true) << "stored all the same";
}

TEST(SettingsPageWires, ThePageReadsThePartsAsTheyChange)
{
    WiredPage page;
    // The day is read as the page builds, without a signal; the permissions' facts are followed.
    page.parts.commit.setChimesAtMilestones(false);
    EXPECT_FALSE(page.model.chimesAtMilestones());
    QSignalSpy changed(&page.model, &SettingsPageModel::changed);
    page.parts.permissions.setLaunchesAtLogin(true);
    EXPECT_TRUE(page.model.facts().launchesAtLogin);
    EXPECT_EQ(changed.size(), 1);
}
