// The About section's version row against a release feed on the test server.
#include "PageRig.h"

#include "platform/linux/FeedAppUpdates.h"
#include "settings/SettingsBlocks.h"
#include "support/TestServer.h"
#include "support/WaitUntil.h"
#include "ui/Buttons.h"
#include "watchers/Updates.h"

#include <QJsonObject>

namespace settingstest {
namespace {

using testsupport::TestServer;

struct AboutRig : PageRig {
    TestServer server;
    platform::native::FeedAppUpdates feed;
    QList<Updates::Note> notes;
    std::optional<Updates> updates;

    explicit AboutRig(bool withFeed = true)
    {
        server.trust();
        if (withFeed)
            defaults.set(platform::keys::updateFeed, server.base() + QStringLiteral("/release.json"));
        serve(QStringLiteral("2.3"));
        updates.emplace(Updates::Services{.clock = clock, .defaults = defaults, .feed = feed,
                                          .current = QStringLiteral("2.3"), .fromBuildTree = false});
        QObject::connect(&*updates, &Updates::noteRequested, [this](Updates::Note note) { notes << note; });
        services.updates = &*updates;
    }
    void serve(const QString& version)
    {
        server.route("GET", QStringLiteral("/release.json"), [version](const TestServer::Request&) {
            return TestServer::Response::json(QJsonObject{{QStringLiteral("version"), version}});
        });
    }
    static PillButton* button(const SettingsPage& page) { return page.findChild<PillButton*>(QStringLiteral("update")); }
};

} // namespace

TEST(AboutRowTest, CheckNowThenUpdateToTheNewerVersion)
{
    AboutRig t;
    t.updates->start();
    ASSERT_TRUE(testsupport::waitUntil([&] { return t.updates->upToDateAt().has_value(); }));
    auto page = t.page();
    ASSERT_TRUE(AboutRig::button(*page));
    EXPECT_EQ(AboutRig::button(*page)->text(), QStringLiteral("Check now"));
    EXPECT_FALSE(AboutRig::button(*page)->isProminent());
    EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("changelog")));

    // Asked again within a minute of a check that found nothing: the note, and no second request.
    const qsizetype asked = t.server.requests().size();
    AboutRig::button(*page)->click();
    EXPECT_EQ(t.notes, QList<Updates::Note>{Updates::Note::upToDateAgain});
    EXPECT_EQ(t.server.requests().size(), asked);

    // A minute later the feed has 2.4: the row offers it, without reopening the card.
    t.serve(QStringLiteral("2.4"));
    t.clock.advance(std::chrono::seconds(61));
    AboutRig::button(*page)->click();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        QApplication::processEvents();
        return AboutRig::button(*page) && AboutRig::button(*page)->text() == QStringLiteral("Update to 2.4");
    }));
    EXPECT_TRUE(AboutRig::button(*page)->isProminent());
}

TEST(AboutRowTest, WithoutAFeedTheRowOffersNothing)
{
    AboutRig t(false);
    t.updates->start();
    auto page = t.page();
    EXPECT_FALSE(AboutRig::button(*page));
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("changelog")));
    bool said = false;
    for (const SettingsLabel* label : page->findChildren<SettingsLabel*>())
        said = said || label->caption().startsWith(QStringLiteral("This copy doesn't look for new versions"));
    EXPECT_TRUE(said);
}

} // namespace settingstest
