// What a visiting mascot says and how a catch goes: the waited line's span, the line a hello
// picks, the words for a gift's outcome, and one catch per visit, paid only when the server says so.
#include "friends/HelloRecord.h"
#include "games/CatchStandIn.h"
#include "games/VisitorLines.h"
#include "games/VisitorVisit.h"

#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "support/TestEnvironment.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <gtest/gtest.h>

namespace visitorvisittest {

using friendsrecords::Hello;

struct Talk : ::testing::Test {
    Talk()
    {
        speak(Language::english);
        Words::Deck deck;
        deck.build = Words::build();
        deck.saidIn = QStringLiteral("en");
        deck.said = QHash<QString, QString>{
            {QStringLiteral("bbc58f387ee23a5f"), QStringLiteral("sorry, stuck in traffic for {span}")},
            {QStringLiteral("49e7d78799baac0d"), QStringLiteral("{span} yoldayım")},
            {QStringLiteral("ee448542a8ea43cf"), QStringLiteral("{0}: sent back")},
        };
        words.install(deck);
    }
    void speak(Language language) { defaults.set(platform::keys::mascotLanguage, language.rawValue()); }
    Hello hello(double waitedSeconds = 0) const
    {
        Hello h;
        h.id = QStringLiteral("h1");
        h.kind = QStringLiteral("hello");
        h.sentAt = double(clock.now().toMSecsSinceEpoch()) - waitedSeconds * 1000;
        h.from.nickname = QStringLiteral("Ayla");
        return h;
    }
    QStringList waited() { return Visitor::waitedLines(words).lines(Language::mascot(defaults), clock, words, {}); }
    std::optional<QString> waitedLine(double seconds)
    {
        return Visitor::waitedLine(seconds, Language::mascot(defaults), waited(), random, words);
    }

    platform::Defaults defaults;
    Translations translations{testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings")};
    Words words;
    platform::fake::FakeClock clock;
    platform::fake::FakeRandom random{{}, 0};
    gamestest::CatchStandIn catches;
    int& reports = catches.reports;
    std::function<void(bool)>& answer = catches.answer;
    Visitor::Visit::Services services{defaults, translations, words, clock, random, &catches};
};

TEST_F(Talk, WaitedSpans)
{
    struct Case {
        double seconds;
        const char* english;
        const char* turkish;
    };
    const Case cases[] = {
        {899, nullptr, nullptr},
        {900, "15 minutes", "15 dakikadır"},
        {119 * 60, "an hour", "1 saattir"},
        {120 * 60, "2 hours", "2 saattir"},
        {1439 * 60, "23 hours", "23 saattir"},
        {1440 * 60, "a day", "1 gündür"},
        {2879 * 60, "a day", "1 gündür"},
        {2880 * 60, "2 days", "2 gündür"},
        {1'209'600, "14 days", "14 gündür"},
        {1'209'601, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        speak(Language::english);
        const std::optional<QString> english = waitedLine(c.seconds);
        speak(Language::turkish);
        const std::optional<QString> turkish = waitedLine(c.seconds);
        if (!c.english) {
            EXPECT_EQ(english, std::nullopt) << c.seconds;
            EXPECT_EQ(turkish, std::nullopt) << c.seconds;
            continue;
        }
        EXPECT_EQ(english, QStringLiteral("sorry, stuck in traffic for ") + QString::fromUtf8(c.english)) << c.seconds;
        EXPECT_EQ(turkish, QString::fromUtf8(c.turkish) + QStringLiteral(" yoldayım")) << c.seconds;
    }
    // Without any waited line in the deck there is none to say.
    words.install(std::nullopt);
    EXPECT_EQ(waitedLine(3600), std::nullopt);
}

TEST_F(Talk, GiftOutcomeWords)
{
    const QString beanie = QStringLiteral("Beanie");
    using Outcome = friendsrecords::GiftOutcome;
    EXPECT_EQ(Visitor::said(Outcome::points, beanie, Language::english, words), "Beanie: +15 points instead");
    EXPECT_EQ(Visitor::said(Outcome::points, beanie, Language::turkish, words), "Beanie: yerine +15 puan");
    EXPECT_EQ(Visitor::said(Outcome::yours, beanie, Language::english, words), "Beanie: yours now");
    EXPECT_EQ(Visitor::said(Outcome::backWithYou, beanie, Language::turkish, words), "Beanie: yine senin");
    EXPECT_EQ(Visitor::said(Outcome::sentBack, beanie, Language::english, words), "Beanie: sent back");
    EXPECT_EQ(Visitor::said(Outcome::sentBack, beanie, Language::turkish, words), "");  // not in this deck
}

TEST_F(Talk, TheLineAVisitSays)
{
    // The first greeting, the note's text, a returned gift's empty deck line, and the waited line
    // counted from a put-off delivery.
    EXPECT_EQ(Visitor::Visit(services, hello(), {}, false, 250, false).line(), "hi! 👋");
    Hello noted = hello();
    noted.note = QStringLiteral("water");
    noted.returned = true;
    EXPECT_EQ(Visitor::Visit(services, noted, {}, false, 250, false).line(), "had any water today?");
    Hello returned = hello();
    returned.returned = true;
    EXPECT_EQ(Visitor::Visit(services, returned, {}, false, 250, false).line(), "");

    Hello late = hello(3 * 3600);
    EXPECT_EQ(Visitor::Visit(services, late, {}, false, 250, false).waitLine(), "sorry, stuck in traffic for 3 hours");
    late.deliverAfter = late.sentAt + 3 * 3600 * 1000 - 60'000;
    EXPECT_EQ(Visitor::Visit(services, late, {}, false, 250, false).waitLine(), std::nullopt);
    // Let in while shushed, with no quiet-visit lines in the deck: no first line, so no wait.
    EXPECT_FALSE(Visitor::Visit(services, hello(3 * 3600), {}, false, 250, true).waits());
}

TEST_F(Talk, CaughtOncePaidOnlyWhenTheServerSays)
{
    Visitor::Visit visit(services, hello(), {}, false, 250, false);
    int caught = 0, paid = 0;
    QObject::connect(&visit, &Visitor::Visit::caughtChanged, [&] { ++caught; });
    QObject::connect(&visit, &Visitor::Visit::paid, [&] { ++paid; });
    visit.catchIt();
    visit.catchIt();
    EXPECT_EQ(caught, 1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(visit.caughtAt(), clock.now());
    answer(true);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(visit.paidAt(), clock.now());

    Visitor::Visit refused(services, hello(), {}, false, 250, false);
    QObject::connect(&refused, &Visitor::Visit::paid, [&] { ++paid; });
    refused.catchIt();
    answer(false);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(refused.paidAt());

    // A preview and a free hello are never caught.
    Hello free = hello();
    free.free = true;
    for (Visitor::Visit* other : {new Visitor::Visit(services, hello(), {}, true, 250, false),
                                  new Visitor::Visit(services, free, {}, false, 250, false)}) {
        other->catchIt();
        EXPECT_FALSE(other->caught());
        delete other;
    }
    EXPECT_EQ(reports, 2);
}

} // namespace visitorvisittest
