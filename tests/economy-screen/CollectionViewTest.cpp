// The collection panel, its tiles and popovers and the market card offscreen, on a wallet held by
// the test server: what they show and do, and renders of their states, light and dark.
#include "../ui/HoldMotion.h"
#include "../ui/ThemeFixture.h"
#include "friends/FriendsState.h"
#include "friends/PersonRecord.h"
#include "SpinRig.h"

#include "economy-screen/CollectionPanel.h"
#include "economy-screen/HeartButton.h"
#include "economy-screen/MarketRules.h"
#include "economy-screen/MarketItem.h"
#include "economy-screen/MarketViews.h"
#include "economy-screen/MascotStage.h"
#include "mascot/LampStage.h"
#include "mascot/MascotLayerView.h"
#include "platform/fake/FakeCompositing.h"
#include "support/StageFakes.h"
#include "support/TestEnvironment.h"
#include "ui/PreviewBubble.h"
#include "ui/ChipPicker.h"
#include "ui/MotionViews.h"
#include "ui/ToolTip.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QGraphicsEffect>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>

#include <chrono>
#include <cmath>

namespace {

using spinrig::SpinRig;

struct MarketRig : SpinRig {
    platform::fake::FakeColorScheme scheme;
    Theme theme{defaults, scheme};
    std::vector<std::pair<MascotAct, std::optional<Rarity>>> performed;
    std::vector<Chime> sounded;
    CardServices services{theme, InterfaceText(defaults, translations, words), inventory, defaults, clock, random, {},
                          work.later(),
                          WheelStageModel::Effects{
                              .warm = {}, .clapper = {}, .stopClapper = {},
                              .play = [this](Chime chime, double) { sounded.push_back(chime); },
                              .act = [this](MascotAct act, std::optional<Rarity> glow) { performed.emplace_back(act, glow); }}};

    explicit MarketRig(qint64 points, bool dark = false) : SpinRig(points)
    {
        Fonts::registerAll();
        defaults.set(QStringLiteral("appearance"), dark ? QStringLiteral("dark") : QStringLiteral("light"));
        services.friends = &friends;
    }
    QString shade() const { return theme.shade() == Shade::dark ? QStringLiteral("dark") : QStringLiteral("light"); }
    void save(const QImage& image, const QString& name)
    {
        const QString file = QDir(testsupport::TestEnvironment::galleryFolder())
                                 .filePath(QStringLiteral("Collection-%1-%2.png").arg(name, shade()));
        ASSERT_TRUE(image.save(file));
    }
    QImage renderCard(QWidget& widget, QSize size = {})
    {
        return renderWidget(widget, 2, size, theme.color(theme.palette().card));
    }
    void own(const QStringList& ids)
    {
        QSet<QString> owned = inventory.owned();
        for (const QString& id : ids)
            owned.insert(id);
        inventory.setOwned(owned);
    }
    int buys() const { return int(server.requests(QStringLiteral("/v1/shop/buy")).size()); }
};

// The share of a logical area of a picture that stands apart from the colour at its top left
// corner: something drawn there.
double inkShareIn(const QImage& image, const QRectF& area)
{
    return ::drawnShare(image, area, 24);
}

// The views of one C++ type under a root (they have no meta-object of their own).
template <typename T>
QList<T*> all(QWidget& root)
{
    QList<T*> found;
    for (QWidget* widget : root.findChildren<QWidget*>())
        if (auto* view = dynamic_cast<T*>(widget))
            found.append(view);
    return found;
}

TEST(CollectionView, ThePanelCountsTheCatalogueAndShowsEveryShelf)
{
    for (const bool dark : {false, true}) {
        MarketRig rig(460, dark);
        rig.own({QStringLiteral("move.flip"), QStringLiteral("move.hop"), QStringLiteral("costume.beanie")});
        rig.inventory.setOwned(rig.inventory.owned());
        rig.defaults.set(platform::keys::favoriteMove, QStringLiteral("hop"));
        CollectionPanel panel(rig.services);
        panel.resize(330, 600);
        EXPECT_EQ(panel.countText(), QStringLiteral("3 of 192 yours"));
        EXPECT_EQ(panel.footerText(),
                  QStringLiteral("Not yours yet: dimmed, with its price. Tap one to buy it, or find it on the wheel."));
        QStringList chips;
        for (int i = 0; i < 5; ++i)
            chips.append(panel.picker()->chip(i)->text());
        EXPECT_EQ(chips, (QStringList{"Moves", "Wear", "Mascots", "Notes", "Ways in"}));
        const QList<std::pair<CollectionPanel::Shelf, QString>> shelves{
            {CollectionPanel::Shelf::moves, "moves"},       {CollectionPanel::Shelf::wear, "wear"},
            {CollectionPanel::Shelf::characters, "mascots"}, {CollectionPanel::Shelf::notes, "notes"},
            {CollectionPanel::Shelf::ways, "ways"}};
        for (const auto& [shelf, name] : shelves) {
            panel.setShelf(shelf);
            EXPECT_EQ(panel.nook()->isVisibleTo(&panel), shelf == CollectionPanel::Shelf::notes);
            rig.save(rig.renderCard(panel, QSize(330, 600)), QStringLiteral("panel-") + name);
        }
        panel.setShelf(CollectionPanel::Shelf::moves);
        const auto plays = all<PlayButton>(*panel.content());
        ASSERT_EQ(plays.size(), 2);  // owned moves are play chips; the rest are market chips
        EXPECT_EQ(all<MarketItem>(*panel.content()).size(), 44);
    }
}

TEST(CollectionView, EverythingOwnedFillsTheRingAndSaysSo)
{
    MarketRig rig(0);
    QStringList ids;
    for (const Collectible& item : Collectible::all())
        ids.append(item.id());
    rig.own(ids);
    CollectionPanel panel(rig.services);
    EXPECT_EQ(panel.countText(), QStringLiteral("192 of 192 yours"));
    EXPECT_EQ(panel.footerText(), QStringLiteral("Everything's yours. What a collection."));
}

TEST(CollectionView, APlayChipPerformsTheMoveAndItsHeartPicksTheFavourite)
{
    MarketRig rig(0);
    rig.own({QStringLiteral("move.flip")});
    CollectionPanel panel(rig.services);
    panel.resize(330, 600);
    auto* chip = all<PlayButton>(*panel.content()).value(0);
    ASSERT_TRUE(chip);
    EXPECT_FALSE(chip->heartShown());
    chip->click();
    ASSERT_EQ(rig.performed.size(), 1u);
    EXPECT_EQ(rig.performed[0].first, MascotAct::flip);
    chip->setHovering(true);
    EXPECT_TRUE(chip->heartShown());
    chip->heart()->click();
    EXPECT_EQ(rig.defaults.get(platform::keys::favoriteMove), QStringLiteral("flip"));
    EXPECT_EQ(rig.sounded.back(), Chime::switchOn);
    EXPECT_EQ(rig.performed.size(), 1u);  // the heart plays nothing
    chip->setHovering(false);
    EXPECT_TRUE(chip->heartShown());  // the favourite's heart stays
    rig.save(rig.renderCard(panel, QSize(330, 600)), QStringLiteral("moves-playing"));
    chip->heart()->click();
    EXPECT_EQ(rig.defaults.get(platform::keys::favoriteMove), QString());
    EXPECT_EQ(rig.sounded.back(), Chime::switchOff);
}

TEST(CollectionView, APlayChipLightsUpWithASpringAndFadesOutAfterTheMove)
{
    for (const bool dark : {false, true}) {
        MarketRig rig(0, dark);
        rig.own({QStringLiteral("move.flip")});
        CollectionPanel panel(rig.services);
        panel.resize(330, 600);
        panel.show();
        auto* chip = all<PlayButton>(*panel.content()).value(0);
        ASSERT_TRUE(chip);
        // It paints its own look but is a kit button: Tab reaches it, and assistive technology
        // reads the move's title it shows, which its help leaves out.
        EXPECT_EQ(chip->focusPolicy(), Qt::TabFocus);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(chip)->text(QAccessible::Name), QStringLiteral("Flip"));
        // So is its heart, which shows only a picture: it is read as its help, whether the move is
        // the favourite.
        auto* heart = chip->findChild<HeartButton*>();
        ASSERT_TRUE(heart);
        EXPECT_EQ(heart->focusPolicy(), Qt::TabFocus);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(heart)->text(QAccessible::Name),
                  market::heartTooltip(false, rig.services.texts));
        chip->click();
        EXPECT_EQ(chip->glow()->target(), 1);
        EXPECT_EQ(chip->glow()->motion(), Motion::spring(0.25, 0.6));
        EXPECT_EQ(chip->icon()->symbol(), QStringLiteral("waveform"));
        EXPECT_EQ(chip->wave()->state(), QAbstractAnimation::Running);
        holdMotion(chip->glow(), 0.12);
        holdMotion(chip->icon()->progress(), 0.12);
        rig.save(rig.renderCard(panel, QSize(330, 600)), QStringLiteral("moves-lighting"));
        holdMotion(chip->glow(), 1);
        holdMotion(chip->icon()->progress(), 1);
        EXPECT_EQ(chip->glow()->value(), 1);

        // Lit for a little longer than the move, then it fades out quickly.
        rig.work.advance(std::chrono::duration<double>(PlayChipModel::litFor(MascotAct::flip)).count());
        EXPECT_EQ(chip->glow()->target(), 0);
        EXPECT_EQ(chip->glow()->motion(), Motion::easeOut(0.3));
        EXPECT_EQ(chip->glow()->duration(), 300);
        EXPECT_EQ(chip->icon()->symbol(), QStringLiteral("play.fill"));
        EXPECT_NE(chip->wave()->state(), QAbstractAnimation::Running);
        holdMotion(chip->glow(), 1);
        EXPECT_EQ(chip->glow()->value(), 0);
    }
}

TEST(CollectionView, AfterAPurchaseTheYoursSectionSpringsIn)
{
    const Collectible puff{Entrance(Entrance::puff)};
    for (const bool dark : {false, true}) {
        MarketRig rig(400, dark);
        rig.wallets.priceOf.insert(puff.id(), 400);
        BuyCard card(rig.services, puff, [] {});
        card.show();
        rig.work.advance(0.4);
        EXPECT_EQ(card.arrival()->target(), 0);
        card.buyButton()->click();
        ASSERT_TRUE(testsupport::waitUntil([&] { return card.model().bought(); }));
        EXPECT_EQ(card.arrival()->target(), 1);
        EXPECT_EQ(card.arrival()->motion(), Motion::spring(0.4, 0.65));
        holdMotion(card.arrival(), 0.05);
        card.model().raiseTake();  // the rows built again mid-way keep coming in
        const auto fading = [&card] {
            QList<QGraphicsOpacityEffect*> on;
            for (QGraphicsOpacityEffect* effect : card.findChildren<QGraphicsOpacityEffect*>())
                if (effect->isEnabled())
                    on << effect;
            return on;
        };
        ASSERT_EQ(fading().size(), 1);
        EXPECT_GT(fading()[0]->opacity(), 0);
        EXPECT_LT(fading()[0]->opacity(), 1);
        rig.save(rig.renderCard(card, card.sizeHint()), QStringLiteral("buy-bought-arriving"));
        holdMotion(card.arrival(), 1);
        EXPECT_TRUE(fading().isEmpty());
        EXPECT_EQ(card.rowTexts(), (QStringList{"It's yours", "[Arrive this way]"}));
    }
}

TEST(CollectionView, AMoveChipsKeptLookFollowsItsHoverItsPressAndTheTheme)
{
    MarketRig rig(1000);
    const Collectible move = *Collectible::find(QStringLiteral("move.flip"));
    MarketItem chip(rig.services, move);
    const QSize size(300, chip.heightForWidth(300));
    // The chip, drawn again over its kept look, shows what one made now and taken through the same
    // steps shows.
    std::vector<std::function<void(MarketItem&)>> steps;
    const auto same = [&](const char* state, const std::function<void(MarketItem&)>& step) {
        step(chip);
        steps.push_back(step);
        MarketItem made(rig.services, move);
        for (const auto& taken : steps)
            taken(made);
        for (const qreal ratio : {1.0, 2.0})
            EXPECT_EQ(renderWidget(chip, ratio, size), renderWidget(made, ratio, size)) << state << " at " << ratio;
    };
    same("plain", [](MarketItem&) {});
    same("hovered", [](MarketItem& item) { item.setHovering(true); });
    // Held down or let go, and the press's spring at its end.
    const auto press = [&](bool down) {
        return [&, down](MarketItem& item) {
            sendMouse(item, down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease,
                      QPointF(20, size.height() / 2.0), down);
            holdMotion(item.findChild<PressMotion*>()->value(), 1);
        };
    };
    same("pressed", press(true));
    same("let go", press(false));
    same("left", [](MarketItem& item) { item.setHovering(false); });
    rig.defaults.set(QStringLiteral("appearance"), QStringLiteral("dark"));
    same("dark", [](MarketItem&) {});
}

TEST(CollectionView, AMarketChipOpensItsCardBelowItAndClosingClearsItsFlag)
{
    for (const bool dark : {false, true}) {
        MarketRig rig(1000, dark);
        CollectionPanel panel(rig.services);
        panel.resize(330, 600);
        panel.show();
        auto* chip = all<MarketItem>(*panel.content()).value(0);
        ASSERT_TRUE(chip);
        EXPECT_TRUE(chip->toolTip().contains(QStringLiteral("not yours yet: tap to buy it")));
        // A kit button, read as the item's title, which its help leaves out.
        EXPECT_EQ(chip->focusPolicy(), Qt::TabFocus);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(chip)->text(QAccessible::Name),
                  chip->item().title(rig.services.texts.language(), rig.services.texts.translations(),
                                     rig.services.texts.words()));
        chip->click();
        ASSERT_TRUE(chip->buying());
        Popover* popover = chip->popover();
        EXPECT_TRUE(popover->windowFlags() & Qt::Popup);
        EXPECT_EQ(popover->edge(), Popover::Edge::bottom);
        EXPECT_GE(popover->placement().y(), chip->mapToGlobal(QPoint(0, chip->height())).y() - 1);
        EXPECT_TRUE(qobject_cast<QWidget*>(popover->content()));
        rig.work.advance(0.4);  // the showcase performs once the card has opened
        auto* card = dynamic_cast<BuyCard*>(popover->content());
        ASSERT_TRUE(card);
        EXPECT_EQ(card->model().take(), 1);
        card->showcase()->holdAt(0.5);
        rig.save(renderWidget(*popover, 2, popover->sizeHint()), QStringLiteral("popover-move"));
        chip->click();  // already open: nothing more
        popover->close();
        EXPECT_FALSE(chip->buying());
        chip->click();
        EXPECT_TRUE(chip->buying());  // ready to open again
        chip->popover()->close();
    }
}

TEST(CollectionView, TheBuyCardInEachState)
{
    const Collectible puff{Entrance(Entrance::puff)};  // 400 in the built-in table
    for (const bool dark : {false, true}) {
        // Short of the price.
        {
            MarketRig rig(250, dark);
            BuyCard card(rig.services, puff, [] {});
            EXPECT_EQ(card.rowTexts(), (QStringList{"400", "150 points short", "You have 250.", "Or try your luck on the wheel."}));
            EXPECT_FALSE(card.buyButton());
            rig.work.advance(0.4);
            rig.save(rig.renderCard(card, card.sizeHint()), QStringLiteral("buy-short"));
        }
        // Exactly the price: Buy, then Buying…, then bought with its use.
        {
            MarketRig rig(400, dark);
            rig.wallets.priceOf.insert(puff.id(), 400);
            int done = 0;
            BuyCard card(rig.services, puff, [&] { ++done; });
            EXPECT_EQ(card.rowTexts(), (QStringList{"400", "[Buy]", "Or try your luck on the wheel."}));
            rig.work.advance(0.4);
            rig.save(rig.renderCard(card, card.sizeHint()), QStringLiteral("buy-ready"));
            card.buyButton()->click();
            EXPECT_EQ(card.rowTexts(), (QStringList{"400", "[Buying…]", "Or try your luck on the wheel."}));
            EXPECT_FALSE(card.buyButton()->isEnabled());
            card.model().buy();  // a second click while buying
            rig.save(rig.renderCard(card, card.sizeHint()), QStringLiteral("buy-buying"));
            ASSERT_TRUE(testsupport::waitUntil([&] { return card.model().bought(); }));
            EXPECT_EQ(rig.buys(), 1);
            EXPECT_EQ(card.rowTexts(), (QStringList{"It's yours", "[Arrive this way]"}));
            EXPECT_EQ(rig.sounded, (std::vector<Chime>{Chime::coin}));
            rig.save(rig.renderCard(card, card.sizeHint()), QStringLiteral("buy-bought"));
            card.useButton()->click();
            EXPECT_EQ(rig.defaults.get(platform::keys::friendsEntrance), QStringLiteral("puff"));
            EXPECT_EQ(done, 1);
        }
        // A refusal under the action.
        {
            MarketRig rig(1000, dark);
            rig.wallets.priceOf.insert(puff.id(), 5000);
            BuyCard card(rig.services, puff, [] {});
            ASSERT_TRUE(card.buyButton());
            card.buyButton()->click();
            ASSERT_TRUE(testsupport::waitUntil([&] { return !card.model().buying(); }));
            EXPECT_TRUE(card.rowTexts().contains(QStringLiteral("Not enough points for it yet.")));
            EXPECT_TRUE(card.buyButton()->isEnabled());
            rig.save(rig.renderCard(card, card.sizeHint()), QStringLiteral("buy-refused"));
        }
        // Already owned, and a note bought.
        {
            MarketRig rig(1000, dark);
            rig.own({puff.id()});
            BuyCard owned(rig.services, puff, [] {});
            EXPECT_EQ(owned.rowTexts(), (QStringList{"Yours"}));
            rig.save(rig.renderCard(owned, owned.sizeHint()), QStringLiteral("buy-owned"));
            const Collectible note{Note(Note::brb)};
            rig.wallets.priceOf.insert(note.id(), 100);
            BuyCard card(rig.services, note, [] {});
            card.buyButton()->click();
            ASSERT_TRUE(testsupport::waitUntil([&] { return card.model().bought(); }));
            EXPECT_EQ(card.rowTexts(), (QStringList{"It's yours", "Pick it when you say hello to a friend."}));
            rig.work.advance(0.4);
            rig.save(rig.renderCard(card, card.sizeHint()), QStringLiteral("buy-note-bought"));
        }
    }
}

TEST(CollectionView, ClosingTheCardMidPurchaseStillLeavesTheItemSaved)
{
    MarketRig rig(5000);
    const Collectible item(MascotAct::flip);
    rig.wallets.priceOf.insert(item.id(), 300);
    auto card = std::make_unique<BuyCard>(rig.services, item, [] {});
    ASSERT_TRUE(card->buyButton());
    card->buyButton()->click();
    card.reset();
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.inventory.owns(item.id()); }));
    EXPECT_EQ(rig.inventory.points(), 4700);
}

TEST(CollectionView, ShelfTilesChooseOrOpenTheMarketAndAGiftTellsItsGiverAsPlainText)
{
    for (const bool dark : {false, true}) {
        MarketRig rig(1000, dark);
        const Costume hat = Costume::allCases()[0];
        rig.own({Collectible(hat).id()});
        // A gift from a friend nicknamed with markup.
        rig.inventory.reveal(Costume::allCases()[1], Inventory::Giver{QStringLiteral("f1"), QStringLiteral("<b>x</b>"),
                                                                      QStringLiteral("pinky"), {}});
        CollectionPanel panel(rig.services);
        panel.resize(330, 600);
        panel.setShelf(CollectionPanel::Shelf::wear);
        ShelfTile* owned = nullptr;
        ShelfTile* gift = nullptr;
        ShelfTile* locked = nullptr;
        for (ShelfTile* tile : all<ShelfTile>(*panel.content())) {
            if (tile->tile().gift)
                gift = tile;
            else if (!tile->tile().market && !owned)
                owned = tile;
            else if (tile->tile().market && !locked)
                locked = tile;
        }
        ASSERT_TRUE(owned && gift && locked);
        // Each is a kit button, read as the title it shows, not as its help.
        for (ShelfTile* tile : {owned, gift, locked}) {
            EXPECT_EQ(tile->focusPolicy(), Qt::TabFocus);
            EXPECT_EQ(QAccessible::queryAccessibleInterface(tile)->text(QAccessible::Name), tile->tile().title);
        }
        EXPECT_TRUE(owned->toolTip().isEmpty());
        EXPECT_TRUE(locked->toolTip().contains(QStringLiteral(" · not yours yet: tap to buy it")));
        gift->setHovering(true);
        ASSERT_TRUE(gift->showsGift());
        auto* card = dynamic_cast<GiftCard*>(gift->giftPopover()->content());
        ASSERT_TRUE(card);
        EXPECT_EQ(card->titleText(), QStringLiteral("A gift from <b>x</b>"));
        for (const QLabel* label : card->findChildren<QLabel*>())
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(card->statusText(), QStringLiteral("not friends any more"));
        rig.save(renderWidget(*gift->giftPopover(), 2, gift->giftPopover()->sizeHint()), QStringLiteral("gift-card"));
        gift->setHovering(false);
        EXPECT_FALSE(gift->showsGift());
        // The giver is a friend again: the line follows the list.
        friendsrecords::Person giver;
        giver.id = QStringLiteral("f1");
        giver.nickname = QStringLiteral("<b>x</b>");
        rig.friends.setFriends({giver});
        GiftCard again(rig.services, rig.inventory.gifts().value(Costume::allCases()[1].rawValue()));
        EXPECT_EQ(again.statusText(), QStringLiteral("about now: send a hello back?"));

        locked->click();
        EXPECT_TRUE(locked->buying());
        locked->popover()->close();
        EXPECT_FALSE(locked->buying());
    }
}

TEST(CollectionView, AMarketTileOnTheLastRowOpensItsCardAboveItAndItsBuyButtonOnTheScreen)
{
    MarketRig rig(1000);
    CollectionPanel panel(rig.services);
    panel.setShelf(CollectionPanel::Shelf::wear);
    // The panel reaching down to the screen's free area's bottom edge, as in a window that fills it.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    panel.setGeometry(QRect(room.left() + 40, room.top(), 330, room.height()));
    panel.show();
    QCoreApplication::processEvents();
    // The lowest market tile wholly in sight.
    const QRect seen(panel.mapToGlobal(QPoint()), panel.size());
    ShelfTile* lowest = nullptr;
    QRect lowestAt;
    for (ShelfTile* tile : all<ShelfTile>(*panel.content())) {
        const QRect at(tile->mapToGlobal(QPoint()), tile->size());
        if (tile->tile().market && tile->isVisible() && seen.contains(at) && (!lowest || at.top() > lowestAt.top())) {
            lowest = tile;
            lowestAt = at;
        }
    }
    ASSERT_TRUE(lowest);
    ASSERT_GT(lowestAt.bottom(), room.bottom() - 200) << "the tile is on the panel's last row in sight";
    lowest->click();
    Popover* popover = lowest->popover();
    ASSERT_TRUE(popover);
    const QRect card(popover->pos(), popover->size());
    EXPECT_TRUE(room.contains(card)) << card.y() << " " << card.height() << " in " << room.height();
    EXPECT_EQ(popover->edge(), Popover::Edge::top);
    EXPECT_LE(card.bottom(), lowestAt.top());
    auto* buy = dynamic_cast<BuyCard*>(popover->content());
    ASSERT_TRUE(buy && buy->buyButton());
    const QRect button(buy->buyButton()->mapToGlobal(QPoint()), buy->buyButton()->size());
    EXPECT_TRUE(room.contains(button));

    // The screen as the user sees it: the panel and the card over it.
    QImage screen(room.size() * 2, QImage::Format_ARGB32_Premultiplied);
    screen.setDevicePixelRatio(2);
    screen.fill(rig.theme.color(rig.theme.palette().background));
    panel.render(&screen, panel.pos() - room.topLeft(), QRegion(), QWidget::DrawChildren);
    popover->render(&screen, card.topLeft() - room.topLeft(), QRegion(), QWidget::DrawChildren);
    rig.save(screen, QStringLiteral("buy-card-last-row"));
    popover->close();
}

TEST(CollectionView, OnADesktopThatDoesNotBlendAPopoverIsASquareOpaqueCardWithoutItsArrow)
{
    MarketRig rig(1000);
    platform::fake::FakeCompositing compositing;
    compositing.setBlends(false);
    const Theme bare(rig.defaults, rig.scheme, compositing);
    QWidget anchor;
    anchor.resize(60, 30);
    auto* content = new QLabel(QStringLiteral("card"));
    content->setFixedSize(200, 120);
    Popover popover(bare, &anchor, content, Popover::Edge::bottom);
    EXPECT_FALSE(popover.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(popover.sizeHint(), QSize(200, 120));  // no room for the arrow
    const QImage image = renderWidget(popover, 1, popover.sizeHint(), Qt::transparent);
    for (const QPoint corner : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 119), QPoint(199, 119)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 255) << corner.x() << "," << corner.y();
    // Where the desktop blends: the arrow's room and see-through corners, as before.
    auto* blended = new QLabel(QStringLiteral("card"));
    blended->setFixedSize(200, 120);
    Popover round(rig.theme, &anchor, blended, Popover::Edge::bottom);
    EXPECT_TRUE(round.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(round.sizeHint(), QSize(200, 120 + int(Popover::arrow)));
}

TEST(CollectionView, ACharacterTileSaysItsNameThenBecomesTheMascot)
{
    MarketRig rig(0);
    std::vector<std::pair<QString, MascotCharacter>> said;
    rig.services.babble = [&](const QString& text, MascotCharacter by) { said.emplace_back(text, by); };
    rig.own({QStringLiteral("character.pinky")});
    CollectionPanel panel(rig.services);
    panel.resize(330, 600);
    panel.setShelf(CollectionPanel::Shelf::characters);
    for (ShelfTile* tile : all<ShelfTile>(*panel.content()))
        if (tile->tile().title == u"pinky")
            tile->click();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], std::pair(QStringLiteral("pinky!"), MascotCharacter::pinky));
    EXPECT_EQ(rig.defaults.get(platform::keys::mascot), QStringLiteral("pinky"));
}

TEST(CollectionView, TheShowcaseOfEachKind)
{
    for (const bool dark : {false, true}) {
        MarketRig rig(0, dark);
        int watched = 0;
        rig.services.watch = [&](const market::Preview&, std::function<void()>) {
            ++watched;
            return std::function<void()>([] {});
        };
        const Costume lamp = *std::find_if(Costume::allCases().begin(), Costume::allCases().end(),
                                           [](Costume c) { return c.slot() == Costume::Slot::lamp; });
        const QList<std::pair<Collectible, QString>> items{{MascotAct::flip, "move"},
                                                           {Costume::allCases()[0], "hat"},
                                                           {lamp, "lamp"},
                                                           {MascotCharacter::gramps, "character"},
                                                           {Note(Note::brb), "note"},
                                                           {Entrance(Entrance::portal), "way"}};
        for (const auto& [item, name] : items) {
            int replays = 0;
            Showcase showcase(rig.services, item, [&] { ++replays; });
            showcase.setTake(1, false);
            showcase.holdAt(0.5);
            EXPECT_EQ(showcase.replayButton() != nullptr, item.kind() != Collectible::Kind::entrance);
            const bool watches = item.kind() == Collectible::Kind::move || item.kind() == Collectible::Kind::note ||
                                 item.kind() == Collectible::Kind::entrance;
            EXPECT_EQ(showcase.watchButton() != nullptr, watches);
            if (showcase.watchButton()) {
                showcase.watchButton()->click();
                EXPECT_FALSE(showcase.watchButton()->isEnabled());  // one preview at a time
            }
            if (showcase.replayButton()) {
                showcase.replayButton()->click();
                EXPECT_EQ(replays, 1);
            }
            rig.save(renderWidget(showcase, 2, showcase.sizeHint()), QStringLiteral("showcase-") + name);
        }
        EXPECT_EQ(watched, 3);
    }
}

TEST(CollectionView, TheShowcaseOfANoteHoldsItUpAsAFriendsPreviewShowsIt)
{
    for (const Note note : {Note(Note::brb), Note(Note::legacy)}) {
        MarketRig rig(0, false);
        Showcase showcase(rig.services, note, [] {});
        const QImage image = renderWidget(showcase, 2, showcase.sizeHint());
        // It has no meta-object of its own: found by its C++ type.
        QList<const PreviewBubble*> bubbles;
        for (const QWidget* child : showcase.findChildren<QWidget*>())
            if (const auto* found = dynamic_cast<const PreviewBubble*>(child))
                bubbles << found;
        ASSERT_EQ(bubbles.size(), 1);
        const PreviewBubble* bubble = bubbles.first();
        EXPECT_EQ(bubble->note(), note);
        // In lower case, at the top of the panel, 8 in from its edges.
        EXPECT_EQ(bubble->text(), rig.services.texts.lower(note.text(Language::english, rig.services.texts.translations(),
                                                                     rig.services.texts.words())));
        EXPECT_EQ(bubble->text(), bubble->text().toLower());
        const QRect drawn = bubble->bubbleRect().translated(bubble->pos());
        EXPECT_EQ(drawn.topLeft(), QPoint(8, 8));
        EXPECT_EQ(drawn.width(), showcase.width() - 16);
        EXPECT_TRUE(showcase.rect().contains(bubble->geometry()));  // its shadow too
        // The bubble's card fill in its middle, and a shadow below its edge, darker than the panel there.
        const QPointF under(drawn.center().x(), drawn.bottom() + 2.5);
        EXPECT_LT(pixelAt(image, under).lightness(), pixelAt(image, {under.x(), drawn.bottom() + 14.0}).lightness());
        rig.save(image, QStringLiteral("showcase-note-") + note.rawValue());
    }
}

TEST(CollectionView, ALampsCardShowsTheStreetLampOverTheMascotAndTheAuroraTileItsRainbow)
{
    for (const bool dark : {false, true}) {
        MarketRig rig(0, dark);
        testsupport::MascotFakes mascots;
        mascots.defaults.set(QStringLiteral("appearance"), dark ? QStringLiteral("dark") : QStringLiteral("light"));
        testsupport::StageFakes stages(mascots);
        const Collectible aurora(Costume::auroraLamp);
        // Without live mascots the still figure stands under the street lamp: post and head to its
        // left and above it, where the flat symbol stood, and the lamp's light over it.
        Showcase still(rig.services, aurora, [] {});
        const QImage drawn = renderWidget(still, 2, still.sizeHint());
        const QRectF square = still.figureSquare();
        EXPECT_EQ(square.center().x(), still.width() / 2.0 + 14);
        // The post's lower half, down to its foot beside the figure's, where no symbol ever reached.
        const QRectF post(square.left() - 0.5 * Showcase::figureSide, square.center().y(), 0.5 * Showcase::figureSide,
                          0.5 * Showcase::figureSide - 2);
        EXPECT_GT(inkShareIn(drawn, post), 0.02);
        rig.save(drawn, QStringLiteral("showcase-lamp-still"));

        // With them, the market card holds the live figure under its lamp, cued to stretch up.
        rig.services.stages = &stages;
        BuyCard card(rig.services, aurora, [] {});
        Showcase* showcase = card.showcase();
        LampStage* lamp = showcase->lampStage();
        ASSERT_NE(lamp, nullptr);
        EXPECT_EQ(QRectF(lamp->mapTo(showcase, lamp->mascotRect().topLeft()), QSizeF(lamp->mascotRect().size())),
                  showcase->figureSquare());
        EXPECT_TRUE(lamp->testAttribute(Qt::WA_TransparentForMouseEvents));
        rig.work.advance(0.4);  // the card's first performance, once it has opened
        ASSERT_TRUE(showcase->cue());
        EXPECT_EQ(showcase->cue()->act, MascotAct::stretchUp);
        EXPECT_EQ(lamp->mascot().layerView().host().take(), showcase->cue()->take);
        const QImage image = rig.renderCard(card, card.sizeHint());
        const QRectF onCard(QPointF(showcase->mapTo(&card, post.topLeft().toPoint())), post.size());
        EXPECT_GT(inkShareIn(image, onCard), 0.02);
        rig.save(image, QStringLiteral("buy-lamp-aurora"));
        // Its replay plays the stretch again.
        const qint64 take = showcase->cue()->take;
        showcase->replayButton()->click();
        EXPECT_EQ(lamp->mascot().layerView().host().take(), take + 1);

        // The aurora lamp's tile on the wear shelf: faint while it is for sale, its rainbow in its
        // colours once it is the user's.
        for (const bool owned : {false, true}) {
            if (owned)
                rig.own({aurora.id()});
            CollectionPanel panel(rig.services);
            panel.resize(330, 600);
            panel.setShelf(CollectionPanel::Shelf::wear);
            renderWidget(panel, 1);  // lays the shelves out
            ShelfTile* tile = nullptr;
            for (ShelfTile* each : all<ShelfTile>(*panel.content()))
                if (each->tile().title == QStringLiteral("Aurora lamp"))
                    tile = each;
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->tile().market.has_value(), !owned);
            rig.save(rig.renderCard(*tile, tile->size()),
                     owned ? QStringLiteral("tile-aurora-owned") : QStringLiteral("tile-aurora"));
        }
    }
}

TEST(CollectionView, ALockedPickerRowOpensItsMarketCardAndSaysItIsNotYoursYet)
{
    MarketRig rig(1000);
    MascotStage stage(rig.services, false);
    stage.toggle(QStringLiteral("who"));
    ASSERT_TRUE(stage.picker());
    Buyable* row = nullptr;
    for (QWidget* widget : stage.picker()->window()->findChildren<QWidget*>())
        if (auto* buyable = dynamic_cast<Buyable*>(widget); buyable && buyable->objectName() == u"character.gramps")
            row = buyable;
    ASSERT_TRUE(row);
    EXPECT_EQ(row->toolTip(), ToolTip::plain(rig.services.texts.lower(rarity::name(Collectible(MascotCharacter::gramps).rarity(),
                                                                                    rig.services.texts)) +
                                             QStringLiteral(" · not yours yet: tap to buy it")));
    // A kit button read as the character it offers; so is the figure on its card, which only
    // shows the character.
    const QString gramps = Collectible(MascotCharacter::gramps)
                               .title(rig.services.texts.language(), rig.services.texts.translations(),
                                      rig.services.texts.words());
    EXPECT_EQ(row->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name), gramps);
    row->click();
    ASSERT_TRUE(row->buying());
    EXPECT_TRUE(dynamic_cast<BuyCard*>(row->popover()->content()));
    QAbstractButton* figure = nullptr;
    for (QAbstractButton* button : row->popover()->content()->findChildren<QAbstractButton*>())
        if (button->toolTip() == ToolTip::plain(rig.services.texts.rendered(Phrase("tap to hear it"))))
            figure = button;
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(figure)->text(QAccessible::Name), gramps);
    row->popover()->close();
    EXPECT_FALSE(row->buying());
}

} // namespace
