// The market card's purchase against the wallet on the test server, through the real friends
// client: the request, the refusals in the user's words, one request per purchase, a purchase that
// finishes after its card went, and what each kind of item does once it is the user's.
#include "SpinRig.h"

#include "economy-screen/MarketRules.h"
#include "text/InterfaceText.h"

#include <QJsonDocument>

namespace {

using spinrig::SpinRig;

struct BuyRig : SpinRig {
    InterfaceText texts{defaults, translations, words};
    std::vector<Chime> chimes;
    std::vector<std::pair<MascotAct, std::optional<Rarity>>> acts;
    std::vector<double> treats;

    explicit BuyRig(qint64 points) : SpinRig(points) {}
    std::unique_ptr<BuyCardModel> card(const Collectible& item)
    {
        return std::make_unique<BuyCardModel>(
            BuyCardModel::Services{inventory, defaults, [this](Chime chime) { chimes.push_back(chime); },
                                   [this](MascotAct act, std::optional<Rarity> glow) { acts.emplace_back(act, glow); },
                                   [this](double amount) { treats.push_back(amount); }},
            item);
    }
    void price(const Collectible& item, qint64 points) { wallets.priceOf.insert(item.id(), points); }
    int buys() const { return int(server.requests(QStringLiteral("/v1/shop/buy")).size()); }
    testsupport::WalletServer::Wallet& wallet() { return wallets.wallets[spinrig::token]; }
};

TEST(MarketBuy, APurchaseSendsTheItemsIdAndTheCardTurnsToBought)
{
    BuyRig rig(1000);
    const Collectible item{Entrance(Entrance::puff)};
    rig.price(item, 400);
    auto card = rig.card(item);
    EXPECT_EQ(card->offer(), (Inventory::Offer{Inventory::Offer::Kind::ready, 400, 0}));
    card->buy();
    EXPECT_EQ(card->state(), BuyCardModel::State::buying);
    card->buy();  // a second click while buying
    ASSERT_TRUE(testsupport::waitUntil([&] { return !card->buying(); }));
    ASSERT_EQ(rig.buys(), 1);
    const auto request = rig.server.requests(QStringLiteral("/v1/shop/buy")).first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(QJsonDocument::fromJson(request.body).object(), (QJsonObject{{"item", "entrance.puff"}}));
    EXPECT_TRUE(card->bought());
    EXPECT_EQ(card->take(), 1);  // the showcase performs once more
    EXPECT_EQ(rig.chimes, (std::vector<Chime>{Chime::coin}));
    EXPECT_EQ(rig.inventory.points(), 600);
    EXPECT_TRUE(rig.inventory.owns(QStringLiteral("entrance.puff")));
    card->buy();  // bought stays bought
    EXPECT_EQ(rig.buys(), 1);
}

TEST(MarketBuy, RefusalsAreShownInTheUsersWordsAndTheBuyButtonComesBack)
{
    struct Case {
        const char* name;
        std::function<void(BuyRig&, const Collectible&)> arrange;
        QString shown;
    };
    const Collectible item(MascotAct::flip);
    const QList<Case> cases{
        {"points", [](BuyRig& rig, const Collectible& it) { rig.price(it, 10); rig.wallet().points = 5; },
         QStringLiteral("Not enough points for it yet.")},
        {"owned", [](BuyRig& rig, const Collectible& it) { rig.price(it, 10); rig.wallet().owned.append(it.id()); },
         QStringLiteral("It's yours already.")},
        {"other", [](BuyRig&, const Collectible&) {}, QString()},  // not for sale: the server's own words
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuyRig rig(1000);
        c.arrange(rig, item);
        auto card = rig.card(item);
        card->buy();
        ASSERT_TRUE(testsupport::waitUntil([&] { return !card->buying(); }));
        ASSERT_TRUE(card->problem());
        const QString shown = BuyCardModel::message(*card->problem(), rig.texts);
        if (c.shown.isEmpty()) {
            EXPECT_EQ(card->problem()->reason, QStringLiteral("not_for_sale"));
            EXPECT_EQ(shown, card->problem()->message);
        } else {
            EXPECT_EQ(shown, c.shown);
        }
        EXPECT_EQ(card->state(), BuyCardModel::State::offering);
        EXPECT_TRUE(rig.chimes.empty());
    }
    // The wallet was read again before the answer: an item owned on the server shows as owned.
    BuyRig rig(1000);
    rig.price(item, 10);
    rig.wallet().owned.append(item.id());
    auto card = rig.card(item);
    card->buy();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !card->buying(); }));
    EXPECT_EQ(card->offer()->kind, Inventory::Offer::Kind::owned);
}

TEST(MarketBuy, WithoutTheServerTheMarketCannotBeReached)
{
    BuyRig rig(1000);
    Inventory offline;
    BuyCardModel card({offline, rig.defaults}, MascotAct::flip);
    card.buy();
    ASSERT_TRUE(card.problem());
    EXPECT_EQ(BuyCardModel::message(*card.problem(), rig.texts), QStringLiteral("Can't reach the market right now."));
    EXPECT_EQ(rig.buys(), 0);
}

TEST(MarketBuy, APurchaseFinishesAndIsSavedWhenTheCardClosesMidway)
{
    BuyRig rig(1000);
    const Collectible item(MascotAct::flip);
    rig.price(item, 300);
    auto card = rig.card(item);
    card->buy();
    card.reset();  // the card closes while the request is out
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.inventory.owns(item.id()); }));
    EXPECT_EQ(rig.inventory.points(), 700);
    Inventory reread(rig.dir.filePath(QStringLiteral("collection.json")), rig.clock);
    EXPECT_TRUE(reread.owns(item.id()));
    EXPECT_EQ(reread.points(), 700);
}

TEST(MarketBuy, EachKindPutsItselfToUseOnceBought)
{
    BuyRig rig(100000);
    const Costume lamp = *std::find_if(Costume::allCases().begin(), Costume::allCases().end(),
                                       [](Costume c) { return c.slot() == Costume::Slot::lamp; });
    const Costume hat = *std::find_if(Costume::allCases().begin(), Costume::allCases().end(),
                                      [](Costume c) { return c.slot() == Costume::Slot::head; });
    const QList<Collectible> items{MascotAct::flip, lamp, hat, MascotCharacter::pinky, Entrance(Entrance::portal),
                                   Note(Note::brb)};
    QStringList titles;
    for (const Collectible& item : items) {
        rig.price(item, 10);
        auto card = rig.card(item);
        card->buy();
        ASSERT_TRUE(testsupport::waitUntil([&] { return card->bought(); }));
        const auto use = card->use();
        titles.append(use ? rig.texts.rendered(use->title) : QStringLiteral("-"));
        if (use)
            use->action();
    }
    EXPECT_EQ(titles, (QStringList{"Play it", "Put it up", "Wear it", "Make it mine", "Arrive this way", "-"}));
    ASSERT_EQ(rig.acts.size(), 1u);
    EXPECT_EQ(rig.acts[0], std::pair(MascotAct::flip, std::optional(Collectible(MascotAct::flip).rarity())));
    EXPECT_EQ(rig.treats, (std::vector<double>{0.02}));
    EXPECT_EQ(rig.inventory.equipped().at(Costume::Slot::lamp), lamp);
    EXPECT_EQ(rig.inventory.equipped().at(Costume::Slot::head), hat);
    EXPECT_EQ(rig.defaults.get(platform::keys::mascot), QStringLiteral("pinky"));
    EXPECT_EQ(rig.defaults.get(platform::keys::friendsEntrance), QStringLiteral("portal"));
    // Wearing what is already worn changes nothing.
    auto again = rig.card(hat);
    rig.inventory.wear(hat, hat.slot());
    EXPECT_EQ(rig.inventory.equipped().at(Costume::Slot::head), hat);
}

TEST(MarketBuy, ShortOfThePriceTheOfferNamesTheShortfallAndTurnsReadyWithPoints)
{
    BuyRig rig(250);
    const Collectible item{Entrance(Entrance::puff)};  // 400 in the built-in table
    auto card = rig.card(item);
    EXPECT_EQ(card->offer(), (Inventory::Offer{Inventory::Offer::Kind::shortBy, 400, 150}));
    rig.inventory.setPoints(400);
    EXPECT_EQ(card->offer(), (Inventory::Offer{Inventory::Offer::Kind::ready, 400, 0}));
}

} // namespace
