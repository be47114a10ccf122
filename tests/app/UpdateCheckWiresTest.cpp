// Every request of the update check reaches the end of the app that answers it, through the wiring
// the program uses: a wire left out fails here instead of a check that ends in silence.
#include "EachWire.h"

#include "app/UpdateCheckWires.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeAppUpdates.h"
#include "platform/fake/FakeClock.h"
#include "watchers/Updates.h"

#include <QList>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

const QString releasePage = QStringLiteral("https://vantel.example/releases/2.10");

// A running 2.9 with a release feed and its daily checks started; the app's ends count what reaches
// them.
struct WiredCheck {
    WiredCheck()
    {
        defaults.set(platform::keys::updateFeed, QStringLiteral("https://vantel.example/release.json"));
        UpdateCheckWires::wire(updates, {.comeForward = [this] { ++forward; },
                                         .openPage = [this](const QUrl& page) { pages << page; },
                                         .tell = [this](Updates::Note note) { notes << note; }});
        updates.start();
    }
    // The check the user asked for, answered by the feed.
    void checkAnswered(const QString& version, const QString& page = {})
    {
        updates.check();
        feed.answer(version, page);
    }

    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    platform::fake::FakeAppUpdates feed;
    Updates updates{{.clock = clock, .defaults = defaults, .feed = feed, .current = QStringLiteral("2.9"),
                     .fromBuildTree = false}};
    int forward = 0;
    QList<QUrl> pages;
    QList<Updates::Note> notes;
};

const Wire<WiredCheck> updateCheckWires[] = {
    {"the window the check was asked from comes forward", {},
     [](WiredCheck& w) { w.updates.check(); },
     [](WiredCheck& w) { return w.forward == 1; }},
    {"a newer version's page is opened", {},
     [](WiredCheck& w) { w.checkAnswered(QStringLiteral("2.10"), releasePage); },
     [](WiredCheck& w) { return w.pages == QList<QUrl>{QUrl(releasePage)}; }},
    {"up to date is told", {},
     [](WiredCheck& w) { w.checkAnswered(QStringLiteral("2.9")); },
     [](WiredCheck& w) { return w.notes == QList<Updates::Note>{Updates::Note::upToDate}; }},
    {"a feed out of reach is told", {},
     [](WiredCheck& w) {
         w.updates.check();
         w.feed.fail();
     },
     [](WiredCheck& w) { return w.notes == QList<Updates::Note>{Updates::Note::failed}; }},
};

} // namespace

TEST(UpdateCheckWires, EachRequestReachesTheEndThatAnswersIt)
{
    expectEachWireReached<WiredCheck>(updateCheckWires);
}
