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

} // namespace

TEST(SettingsPageWires, EachRequestReachesThePartThatAnswersIt)
{
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
    expectEachWireReached<WiredPage>(pageWires);
    qputenv("XDG_CURRENT_DESKTOP", desktop);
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
