// The collection's shelves and the market's rules, headless: what each shelf lists and in which
// rows and order, the tiles' choices, the play chip's light, the favourite, the gift card's line
// and the showcase's cue and preview.
#include "economy-screen/CollectionShelves.h"
#include "economy-screen/MarketRules.h"
#include "economy/Inventory.h"
#include "friends/PersonRecord.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeClock.h"
#include "support/DelayedWork.h"
#include "text/InterfaceText.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QCollator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ShelfRig {
    QTemporaryDir dir;
    platform::Defaults defaults;
    Translations translations{dir.path()};
    Words words;
    InterfaceText texts{defaults, translations, words};
    Inventory inventory;
    ShelfRig() { defaults.set(platform::keys::language, QStringLiteral("en")); }
    void own(const QStringList& ids)
    {
        QSet<QString> owned = inventory.owned();
        for (const QString& id : ids)
            owned.insert(id);
        inventory.setOwned(owned);
    }
    QString title(const Collectible& item) const
    {
        return item.title(texts.language(), texts.translations(), texts.words());
    }
};

QStringList ids(const QList<Collectible>& items)
{
    QStringList list;
    for (const Collectible& item : items)
        list.append(item.id());
    return list;
}

TEST(CollectionShelves, TheCountRingAndFooterFollowTheCatalogueOnly)
{
    ShelfRig rig;
    auto count = shelves::count(rig.inventory);
    EXPECT_EQ(rig.texts.rendered(shelves::countPhrase(count)), QStringLiteral("0 of 192 yours"));
    EXPECT_EQ(shelves::countPhrase(count).key(), QStringLiteral("{0} of {1} yours"));
    EXPECT_EQ(count.share(), 0);
    EXPECT_EQ(shelves::footerSymbol(count), QStringLiteral("bag.fill"));
    EXPECT_EQ(rig.texts.rendered(shelves::footer(count)),
              QStringLiteral("Not yours yet: dimmed, with its price. Tap one to buy it, or find it on the wheel."));

    rig.own(ids(Collectible::all()));
    count = shelves::count(rig.inventory);
    EXPECT_EQ(count.found, 192);
    EXPECT_EQ(count.share(), 1);
    EXPECT_EQ(shelves::footerSymbol(count), QStringLiteral("checkmark.seal.fill"));
    EXPECT_EQ(rig.texts.rendered(shelves::footer(count)), QStringLiteral("Everything's yours. What a collection."));
}

TEST(CollectionShelves, FiveChipsInTheirOrder)
{
    ShelfRig rig;
    QStringList labels;
    for (const shelves::Shelf shelf : shelves::allShelves)
        labels.append(rig.texts.rendered(shelves::chip(shelf)));
    EXPECT_EQ(labels, (QStringList{"Moves", "Wear", "Mascots", "Notes", "Ways in"}));
}

TEST(CollectionShelves, RarityRowsRunFromLegendaryToTheStartersSkipEmptyOnesAndPutOwnedFirst)
{
    struct Item {
        QString name;
        std::optional<Rarity> rarity;
        bool owned;
    };
    const QList<Item> items{{"a", Rarity::common, false}, {"b", Rarity::legendary, false}, {"c", Rarity::common, true},
                            {"d", std::nullopt, true},    {"e", Rarity::common, false},    {"f", Rarity::common, true}};
    QList<int> indices{0, 1, 2, 3, 4, 5};
    const auto rows = shelves::byRarity<int>(
        indices, [&](const int& i) { return items[i].rarity; }, [&](const int& i) { return items[i].owned; });
    ASSERT_EQ(rows.size(), 3);  // no epic and no rare row
    EXPECT_EQ(rows[0].rarity, Rarity::legendary);
    EXPECT_EQ(rows[1].rarity, Rarity::common);
    EXPECT_EQ(rows[1].items, (QList<int>{2, 5, 0, 4}));  // owned first, each group keeping its order
    EXPECT_EQ(rows[1].owned, 2);
    EXPECT_EQ(shelves::rowCount(rows[1].owned, int(rows[1].items.size())), QStringLiteral("2/4"));
    EXPECT_EQ(rows[2].rarity, std::nullopt);
    EXPECT_EQ(rows[2].items, (QList<int>{3}));
}

TEST(CollectionShelves, TitlesSortByCodePointsNotByTheLanguagesAlphabet)
{
    // Upper case before every lower case, an accented letter after z; a decomposed accent is the
    // composed one; equal titles keep their order.
    QList<QString> titles{QStringLiteral("zebra"), QStringLiteral("\u00e9clair"), QStringLiteral("Zoo"),
                          QStringLiteral("apple"), QStringLiteral("e\u0301clair"), QStringLiteral("apple")};
    QList<int> order{0, 1, 2, 3, 4, 5};
    shelves::sortByTitle<int>(order, [&](int i) { return titles[i]; });
    EXPECT_EQ(order, (QList<int>{2, 3, 5, 0, 1, 4}));
    // A language's alphabet would put them otherwise.
    const QCollator english(QLocale(QStringLiteral("en_US")));
    EXPECT_LT(english.compare(QStringLiteral("apple"), QStringLiteral("Zoo")), 0);
    EXPECT_LT(english.compare(QStringLiteral("\u00e9clair"), QStringLiteral("zebra")), 0);
    EXPECT_TRUE(shelves::plainLess(QStringLiteral("Zoo"), QStringLiteral("apple")));
}

TEST(CollectionShelves, MovesAreTheFortySixCollectiblesWithoutAStarterRowAndNotesFillTheirStarterRows)
{
    ShelfRig rig;
    const auto moves = shelves::moves([&](MascotAct act) { return rig.title(act); });
    EXPECT_EQ(moves.size(), 46);
    for (qsizetype i = 1; i < moves.size(); ++i)
        EXPECT_FALSE(shelves::plainLess(rig.title(moves[i]), rig.title(moves[i - 1])));
    const auto moveRows = shelves::byRarity<MascotAct>(
        moves, [](const MascotAct& act) { return shelves::marketRarity(act); },
        [&](const MascotAct& act) { return shelves::owns(rig.inventory, act); });
    for (const auto& row : moveRows)
        EXPECT_TRUE(row.rarity.has_value());

    const auto hellos = shelves::notes(Note::Kind::hello, [&](Note note) { return rig.title(note); });
    const auto gifts = shelves::notes(Note::Kind::gift, [&](Note note) { return rig.title(note); });
    EXPECT_EQ(hellos.size(), 54);
    EXPECT_EQ(gifts.size(), 28);
    const auto rows = shelves::byRarity<Note>(
        gifts, [](const Note& note) { return shelves::marketRarity(note); },
        [&](const Note& note) { return shelves::owns(rig.inventory, note); });
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.last().rarity, std::nullopt);
    EXPECT_EQ(rows.last().items.size(), 4);
    EXPECT_EQ(rows.last().owned, 4);  // the free notes are everybody's
}

TEST(CollectionShelves, WearPutsOwnedFirstThenRarityThenTitle)
{
    ShelfRig rig;
    const auto title = [&](Costume costume) { return rig.title(costume); };
    QList<Costume> head;
    for (const Costume costume : Costume::allCases())
        if (costume.slot() == Costume::Slot::head)
            head.append(costume);
    // Own the cheapest-looking hat: a common one.
    const auto common = std::find_if(head.begin(), head.end(), [](Costume c) { return rarityOf(c) == Rarity::common; });
    ASSERT_NE(common, head.end());
    rig.own({Collectible(*common).id()});
    const auto list = shelves::wear(rig.inventory, Costume::Slot::head, title);
    ASSERT_EQ(list.size(), head.size());
    EXPECT_EQ(list.first(), *common);  // before any legendary hat not owned
    for (qsizetype i = 2; i < list.size(); ++i) {
        const Rarity before = rarityOf(list[i - 1]);
        const Rarity now = rarityOf(list[i]);
        EXPECT_TRUE(before > now || (before == now && !shelves::plainLess(title(list[i]), title(list[i - 1]))));
    }
}

TEST(CollectionShelves, TilesCarryTheirChoiceOrTheirMarketItem)
{
    ShelfRig rig;
    // A chosen character that is not owned reads as razare.
    rig.defaults.set(platform::keys::mascot, QStringLiteral("pinky"));
    EXPECT_EQ(shelves::shownCharacter(rig.inventory, rig.defaults), MascotCharacter::razare);
    auto razare = shelves::characterTile(rig.inventory, rig.defaults, MascotCharacter::razare);
    auto pinky = shelves::characterTile(rig.inventory, rig.defaults, MascotCharacter::pinky);
    EXPECT_TRUE(razare.selected);
    EXPECT_EQ(razare.rarity, std::nullopt);
    EXPECT_EQ(razare.title, QStringLiteral("razare"));
    EXPECT_EQ(razare.voice, MascotCharacter::razare);
    EXPECT_FALSE(pinky.selected);
    EXPECT_EQ(pinky.voice, std::nullopt);  // not owned: no voice, only its market card
    EXPECT_EQ(pinky.market, Collectible(MascotCharacter::pinky));
    const auto rows = shelves::characterRows(rig.inventory);
    EXPECT_EQ(rows.last().rarity, std::nullopt);
    EXPECT_EQ(rows.last().items, (QList<MascotCharacter>{MascotCharacter::razare}));

    // Ways in: a value naming nothing, or a way not owned, selects the light; the setting stays.
    for (const QString& stored : {QStringLiteral("trapdoor"), QStringLiteral("portal")}) {
        rig.defaults.set(platform::keys::friendsEntrance, stored);
        EXPECT_TRUE(shelves::wayTile(rig.inventory, rig.defaults, Entrance::beam, {}).selected);
        EXPECT_FALSE(shelves::wayTile(rig.inventory, rig.defaults, Entrance::portal, {}).selected);
        EXPECT_EQ(rig.defaults.get(platform::keys::friendsEntrance), stored);
    }
    EXPECT_EQ(shelves::wayTile(rig.inventory, rig.defaults, Entrance::beam, {}).rarity, std::nullopt);
    EXPECT_EQ(shelves::wayTile(rig.inventory, rig.defaults, Entrance::door, {}).rarity, Rarity::rare);
    rig.own({QStringLiteral("entrance.portal")});
    shelves::choose(rig.inventory, rig.defaults, Entrance(Entrance::portal));
    EXPECT_EQ(rig.defaults.get(platform::keys::friendsEntrance), QStringLiteral("portal"));
    EXPECT_TRUE(shelves::wayTile(rig.inventory, rig.defaults, Entrance::portal, {}).selected);
}

TEST(CollectionShelves, AnOwnedCostumeTileWearsThenTakesOffAndAGiftTravelsWithItsTile)
{
    ShelfRig rig;
    const Costume hat = Costume::allCases()[0];
    rig.own({Collectible(hat).id()});
    const auto title = [&](Costume c) { return rig.title(c); };
    EXPECT_EQ(rig.texts.rendered(shelves::wornLine(rig.inventory, hat.slot(), title)), QStringLiteral("Nothing on"));
    shelves::choose(rig.inventory, rig.defaults, hat);
    EXPECT_TRUE(shelves::costumeTile(rig.inventory, hat, {}).selected);
    const Phrase on = shelves::wornLine(rig.inventory, hat.slot(), title);
    EXPECT_EQ(on.key(), QStringLiteral("On: {0}"));
    EXPECT_EQ(rig.texts.rendered(on), QStringLiteral("On: ") + title(hat));
    shelves::choose(rig.inventory, rig.defaults, hat);
    EXPECT_FALSE(shelves::costumeTile(rig.inventory, hat, {}).selected);
    EXPECT_TRUE(rig.inventory.equipped().empty());
    EXPECT_FALSE(shelves::costumeTile(rig.inventory, hat, {}).gift.has_value());
}

TEST(CollectionShelves, MarketTooltipsNameTheRarityInLowerCaseExceptOnNotes)
{
    ShelfRig rig;
    EXPECT_EQ(shelves::marketTooltip(Rarity::epic, rig.texts), QStringLiteral("epic · not yours yet: tap to buy it"));
    EXPECT_EQ(shelves::marketTooltip(std::nullopt, rig.texts), QStringLiteral("not yours yet: tap to buy it"));
    EXPECT_EQ(market::playTooltip(MascotAct::peekIn, rig.texts),
              rig.texts.lower(rarity::name(Collectible(MascotAct::peekIn).rarity(), rig.texts)) +
                  QStringLiteral(" · sent to a friend, it comes onto their screen in its own way · tap to watch"));
    EXPECT_TRUE(market::playTooltip(MascotAct::hop, rig.texts).endsWith(QStringLiteral(" · tap to watch")));
    EXPECT_FALSE(market::playTooltip(MascotAct::hop, rig.texts).contains(QStringLiteral("screen")));
}

TEST(PlayChip, StaysLitForALittleLongerThanTheMoveAndOnlyTheLatestTapEndsTheLight)
{
    platform::fake::FakeClock clock;
    testsupport::DelayedWork work{clock};
    std::vector<std::pair<MascotAct, std::optional<Rarity>>> acts;
    std::vector<double> treats;
    PlayChipModel chip({work.later(), [&](MascotAct act, std::optional<Rarity> glow) { acts.emplace_back(act, glow); },
                        [&](double amount) { treats.push_back(amount); }},
                       MascotAct::hop);
    const double lit = Mascot::length(MascotAct::hop) * 1.15;
    EXPECT_EQ(PlayChipModel::litFor(MascotAct::hop).count(), std::llround(lit * 1000));
    chip.tap();
    EXPECT_TRUE(chip.playing());
    ASSERT_EQ(acts.size(), 1u);
    EXPECT_EQ(acts[0].second, Collectible(MascotAct::hop).rarity());
    EXPECT_EQ(treats, (std::vector<double>{0.02}));
    work.advance(lit / 2);
    chip.tap();  // a second performance while the first is lit
    work.advance(lit / 2 + 0.01);
    EXPECT_TRUE(chip.playing());  // the first tap's reset came due and left it alone
    work.advance(lit / 2);
    EXPECT_FALSE(chip.playing());
}

TEST(PlayChip, ATwoSecondMoveIsLitForTwoPointThreeSeconds)
{
    ASSERT_EQ(Mascot::length(MascotAct::boing), 2.0);
    EXPECT_EQ(PlayChipModel::litFor(MascotAct::boing).count(), 2300);
}

TEST(PlayChip, TheHeartStoresTheMoveAndASecondTapClearsIt)
{
    platform::Defaults defaults;
    EXPECT_EQ(market::toggleFavorite(defaults, MascotAct::hop), Chime::switchOn);
    EXPECT_EQ(defaults.get(platform::keys::favoriteMove), QStringLiteral("hop"));
    EXPECT_TRUE(market::isFavorite(defaults, MascotAct::hop));
    EXPECT_EQ(market::toggleFavorite(defaults, MascotAct::bounce), Chime::switchOn);  // takes it from hop
    EXPECT_FALSE(market::isFavorite(defaults, MascotAct::hop));
    EXPECT_EQ(market::toggleFavorite(defaults, MascotAct::bounce), Chime::switchOff);
    EXPECT_EQ(defaults.get(platform::keys::favoriteMove), QString());
}

TEST(GiftCardStatus, NoRecordQuietHoursByMinutesOrUntilAnInstantAndFree)
{
    ShelfRig rig;
    const QDateTime now(QDate(2026, 3, 10), QTime(23, 30));
    EXPECT_EQ(market::giftStatus(std::nullopt, now, rig.texts), QStringLiteral("not friends any more"));
    market::Person friendOf;
    friendOf.id = QStringLiteral("f1");
    EXPECT_EQ(market::giftStatus(friendOf, now, rig.texts), QStringLiteral("about now: send a hello back?"));
    // Quiet from 22:00 to 07:00, across midnight.
    friendOf.quietStart = 22 * 60;
    friendOf.quietEnd = 7 * 60;
    EXPECT_EQ(market::giverNow(friendOf, now), market::GiverNow::quiet);
    EXPECT_TRUE(market::giftStatus(friendOf, now, rig.texts).startsWith(QStringLiteral("in quiet hours now, till ")));
    EXPECT_TRUE(market::giftStatus(friendOf, now, rig.texts).contains(QStringLiteral("7")));
    EXPECT_EQ(market::giverNow(friendOf, QDateTime(QDate(2026, 3, 10), QTime(12, 0))), market::GiverNow::free);
    // Only a quiet-until instant: quiet while it lies ahead.
    market::Person until;
    until.id = QStringLiteral("f2");
    until.quietUntil = double(now.addSecs(3600).toMSecsSinceEpoch());
    EXPECT_EQ(market::giverNow(until, now), market::GiverNow::quiet);
    until.quietUntil = double(now.addSecs(-60).toMSecsSinceEpoch());
    EXPECT_EQ(market::giverNow(until, now), market::GiverNow::free);
    EXPECT_EQ(rig.texts.rendered(market::giftTitle(QStringLiteral("<b>x</b>"))), QStringLiteral("A gift from <b>x</b>"));
}

TEST(ShowcaseRules, TheCueWaitsForTheFirstTakeAndCelebratesAfterThePurchase)
{
    const Costume lamp = *std::find_if(Costume::allCases().begin(), Costume::allCases().end(),
                                       [](Costume c) { return c.slot() == Costume::Slot::lamp; });
    const Costume hat = *std::find_if(Costume::allCases().begin(), Costume::allCases().end(),
                                      [](Costume c) { return c.slot() == Costume::Slot::head; });
    EXPECT_EQ(market::cue(MascotAct::flip, 0, false), std::nullopt);
    EXPECT_EQ(market::cue(MascotAct::flip, 1, false), (market::Cue{MascotAct::flip, 1}));
    EXPECT_EQ(market::cue(lamp, 2, false), (market::Cue{MascotAct::stretchUp, 2}));
    EXPECT_EQ(market::cue(hat, 1, false), (market::Cue{MascotAct::curtsy, 1}));
    EXPECT_EQ(market::cue(MascotCharacter::pinky, 1, false), (market::Cue{MascotAct::hop, 1}));
    EXPECT_EQ(market::cue(Note(Note::brb), 1, false), (market::Cue{MascotAct::wink, 1}));
    EXPECT_EQ(market::cue(Entrance(Entrance::door), 1, false), std::nullopt);
    EXPECT_EQ(market::cue(hat, 3, true), (market::Cue{MascotAct::bounce, 3}));
}

TEST(ShowcaseRules, APreviewArrivesByTheOwnedWayInOrTheLightAndOnePlaysAtATime)
{
    ShelfRig rig;
    rig.defaults.set(platform::keys::friendsEntrance, QStringLiteral("door"));
    EXPECT_EQ(market::preview(MascotAct::flip, rig.inventory, rig.defaults),
              (market::Preview{MascotAct::flip, std::nullopt, Entrance::beam}));
    rig.own({QStringLiteral("entrance.door")});
    EXPECT_EQ(market::preview(Note(Note::brb), rig.inventory, rig.defaults),
              (market::Preview{MascotAct::wink, Note::brb, Entrance::door}));
    EXPECT_EQ(market::preview(Entrance(Entrance::portal), rig.inventory, rig.defaults),
              (market::Preview{MascotAct::wink, std::nullopt, Entrance::portal}));
    EXPECT_EQ(market::preview(MascotCharacter::pinky, rig.inventory, rig.defaults), std::nullopt);

    int shown = 0;
    int closed = 0;
    std::function<void()> finish;
    {
        ShowcaseModel showcase(MascotAct::flip, [&](const market::Preview&, std::function<void()> done) {
            ++shown;
            finish = std::move(done);
            return std::function<void()>([&] { ++closed; });
        });
        showcase.watch(rig.inventory, rig.defaults);
        showcase.watch(rig.inventory, rig.defaults);  // disabled while one is on screen
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(showcase.watching());
        finish();
        EXPECT_FALSE(showcase.watching());
        showcase.watch(rig.inventory, rig.defaults);
        EXPECT_EQ(shown, 2);
    }
    EXPECT_EQ(closed, 1);  // the showcase went during the second preview and closed it
    finish();               // the visit's own end afterwards changes nothing
}

} // namespace

// The gift card's date: day, full month and time, in the order and words of the interface language.
TEST(GiftCardDate, FollowsTheInterfaceLanguage)
{
    ShelfRig rig;
    const QDateTime at(QDate(2026, 3, 5), QTime(21, 5));
    struct Case {
        const char* language;
        QStringList holds;  // in this order
    };
    for (const Case& c : std::initializer_list<Case>{{"en", {"March", "5", "9:05", "PM"}},
                                                     {"de", {"5.", "März", "21:05"}},
                                                     {"ja", {"3月5日", "21:05"}},
                                                     {"tr", {"5", "Mart", "21:05"}}}) {
        rig.defaults.set(platform::keys::language, QString::fromLatin1(c.language));
        const QString date = market::giftDate(at, rig.texts);
        qsizetype from = 0;
        for (const QString& part : c.holds) {
            const qsizetype found = date.indexOf(part, from);
            EXPECT_GE(found, 0) << c.language << ": " << date.toStdString() << " lacks " << part.toStdString();
            from = found < 0 ? from : found + part.size();
        }
    }
}
