// The composer's move, note and gift steps offscreen on the real friends client: what each cell
// does when pressed, the locked cells that open the market and never pick, the choose button, the
// step area that shows the open step, and renders at three widths, light and dark, to the gallery.
#include "ComposerRig.h"
#include "ScreenGallery.h"

#include "friends-screen/GiftStep.h"
#include "friends-screen/LockedChip.h"
#include "friends-screen/MoveStep.h"
#include "friends-screen/NoteStep.h"
#include "friends-screen/StepArea.h"
#include "friends-screen/StepCells.h"
#include "ui/Fonts.h"
#include "ui/KitStyle.h"
#include "ui/LockedLook.h"
#include "ui/NoteBubble.h"
#include "ui/ToolTip.h"

#include <QAccessible>
#include <QLabel>
#include <QScrollArea>

namespace {

using Mode = composer::Mode;
using Step = composer::Step;

// The rig with the market stood in for: a price tag for every item but the ones listed, and a
// record of the cards opened.
struct StepRig : screenrig::ComposerRig {
    std::unique_ptr<ScreenServices> s;
    QStringList opened;                 // the ids whose card opened
    QList<QPointer<QWidget>> cards;
    QStringList unpriced;               // ids with no offer yet

    // The market: a price tag for every item but the unpriced, and a plain card that notes its item.
    struct Market final : BorrowedViews {
        StepRig& rig;
        explicit Market(StepRig& rig) : rig(rig) {}
        QWidget* duelBoard(const QString&, QWidget*) override { return nullptr; }
        LampStage* lampStage(qreal, QWidget*) override { return nullptr; }
        QWidget* priceTag(const Collectible& item, QWidget* parent) override
        {
            if (rig.unpriced.contains(item.id()))
                return nullptr;
            auto* tag = new QLabel(QStringLiteral("25"), parent);
            tag->setObjectName(QStringLiteral("price"));
            return tag;
        }
        QWidget* openMarket(QWidget*, const Collectible& item) override
        {
            rig.opened.append(item.id());
            auto* card = new QWidget;
            rig.cards.append(card);
            return card;
        }
    } market{*this};

    explicit StepRig(bool dark = false)
    {
        Fonts::registerAll();
        defaults.set(QStringLiteral("appearance"), dark ? QStringLiteral("dark") : QStringLiteral("light"));
    }
    const ScreenServices& services()
    {
        if (!s) {
            s = std::make_unique<ScreenServices>(ScreenRig::services());
            s->borrowed = &market;
        }
        return *s;
    }
    ~StepRig()
    {
        for (const auto& card : cards)
            delete card.data();
    }
    void flush()
    {
        for (int pass = 0; pass < 3; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
};

template <typename T>
QList<T*> ofType(const QList<QWidget*>& widgets)
{
    QList<T*> list;
    for (QWidget* widget : widgets)
        if (auto* typed = dynamic_cast<T*>(widget))
            list.append(typed);
    return list;
}

// Each width: every part within its parent and every text whole, and something drawn down the
// step's height, not just at its top.
void shoot(StepRig& rig, const std::function<QWidget*()>& make, const QString& name)
{
    for (const int width : {200, 320, 480}) {
        SCOPED_TRACE(testing::Message() << name.toStdString() << " at " << width);
        std::unique_ptr<QWidget> step(make());
        step->resize(width, 100);
        rig.flush();
        const int height = std::max(step->hasHeightForWidth() ? step->heightForWidth(width)
                                                               : step->sizeHint().height(),
                                    40);
        const QImage image = screenrig::rendered(*step, {width, height}, rig.theme);
        screenrig::saveToGallery(image, QStringLiteral("%1-%2").arg(name).arg(width), rig.theme);
        EXPECT_EQ(screenrig::stickingOut(*step), QStringList());
        EXPECT_EQ(testsupport::cutLabels(*step), QStringList());
        for (const qreal band : {0.0, 0.5})
            EXPECT_GT(screenrig::drawnShare(image, QRectF(0, band * height, width, height / 2.0)), 0.002) << band;
    }
}

} // namespace

TEST(MoveStepView, ChipsPickTheChosenCarriesTheButtonLockedOnesOpenTheMarket)
{
    StepRig rig;
    rig.unpriced = {QStringLiteral("move.bounce")};
    MoveStep step(rig.services(), *rig.model);
    const QList<StepCell*> chips = ofType<StepCell>(step.chips());
    const QList<LockedChip*> locked = ofType<LockedChip>(step.chips());
    ASSERT_EQ(chips.size(), 3);
    ASSERT_EQ(locked.size(), 45);
    EXPECT_EQ(chips[0]->text(), QStringLiteral("Wink"));
    ASSERT_NE(chips[0]->chooseButton(), nullptr);
    EXPECT_EQ(chips[1]->chooseButton(), nullptr);
    EXPECT_EQ(chips[0]->toolTip(), ToolTip::plain(QStringLiteral("every mascot knows this one")));

    // A chip picks its move; the choose button goes on to the message.
    const int take = rig.model->take();
    chips[1]->click();
    EXPECT_EQ(rig.model->moveName(), QStringLiteral("grin"));
    EXPECT_EQ(rig.model->take(), take + 1);
    chips[0]->chooseButton()->click();
    EXPECT_EQ(rig.model->current(), Step::note);
    EXPECT_EQ(rig.chimes, (std::vector<Chime>{Chime::tap, Chime::onward}));

    // A locked chip: faint, its price, its help; a press opens the card and picks nothing, and a
    // second press while it is open opens no other.
    LockedChip* first = locked.first();
    EXPECT_EQ(first->item(), Collectible(MascotAct::bounce));  // the commons first, by title
    EXPECT_TRUE(hasLockedLook(first->label()));
    EXPECT_EQ(first->priceTag(), nullptr);  // no price known yet
    EXPECT_EQ(first->toolTip(), ToolTip::plain(QStringLiteral("common \u00B7 not yours yet: tap to see it and buy it")));
    EXPECT_NE(locked[1]->priceTag(), nullptr);
    first->click();
    first->click();
    EXPECT_EQ(rig.opened, QStringList{QStringLiteral("move.bounce")});
    EXPECT_TRUE(first->buying());
    EXPECT_EQ(rig.model->moveName(), QStringLiteral("grin"));
    delete rig.cards.first().data();  // the card closed
    EXPECT_FALSE(first->buying());
    first->click();
    EXPECT_EQ(rig.opened.size(), 2);

    // Both are stock push buttons of the kit's style that Tab reaches; assistive technology reads
    // the choose button's text and the locked chip's help, all it has to say.
    for (QPushButton* button :
         {static_cast<QPushButton*>(first), static_cast<QPushButton*>(chips[0]->chooseButton())}) {
        EXPECT_TRUE(KitStyle::kindOf(button).has_value());
        EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(chips[0]->chooseButton())->text(QAccessible::Name),
              QStringLiteral("pick"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(first)->text(QAccessible::Name),
              QStringLiteral("common \u00B7 not yours yet: tap to see it and buy it"));
}

TEST(NoteStepView, CellsWriteThePickAndOnlyTheChooseButtonGoesBack)
{
    StepRig rig;
    std::optional<Note> picked = Note::water;
    int backs = 0;
    NoteStep step(rig.services(), Note::Kind::gift, picked, [&picked](std::optional<Note> note) { picked = note; },
                  [&backs] { ++backs; });
    const QList<StepCell*>& cells = step.buttons();
    ASSERT_EQ(cells.size(), 1 + 4 + 24);
    // "say nothing", gotYouSomething, madeMeThink, wearWithPride, justBecause; the picked one is none
    // of the free gift notes here, so nothing carries the button.
    EXPECT_EQ(std::count_if(cells.begin(), cells.end(), [](StepCell* c) { return c->chooseButton() != nullptr; }), 0);
    cells[2]->click();
    EXPECT_EQ(picked, Note::madeMeThink);
    cells[0]->click();
    EXPECT_EQ(picked, std::nullopt);
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(cells[0]->toolTip(), QString());
    // Assistive technology reads each cell: "say nothing" and a note by what they show, a faint one by
    // its help, as for every kit button.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(cells[0])->text(QAccessible::Name), QStringLiteral("say nothing"));
    for (StepCell* cell : cells) {
        EXPECT_EQ(cell->focusPolicy(), Qt::TabFocus);
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(cell)->text(QAccessible::Name).isEmpty());
    }
    const auto named = ofType<NoteBubble>(cells[2]->findChildren<QWidget*>());
    ASSERT_EQ(named.size(), 1);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(cells[2])->text(QAccessible::Name), named.first()->text());

    // A faint note: greyed bubble, opens its card, writes nothing.
    StepCell* faint = cells[5];
    EXPECT_EQ(faint->toolTip(), ToolTip::plain(QStringLiteral("not yours yet: tap to see it and buy it")));
    const auto bubbles = ofType<NoteBubble>(faint->findChildren<QWidget*>());  // no meta-object of its own
    ASSERT_EQ(bubbles.size(), 1);
    EXPECT_TRUE(hasLockedLook(bubbles.first()));
    picked = Note::justBecause;
    faint->click();
    EXPECT_EQ(rig.opened, QStringList{QStringLiteral("note.onSale")});
    EXPECT_EQ(picked, Note::justBecause);

    // Built anew with a free note picked: the button sits on it, and goes back.
    NoteStep again(rig.services(), Note::Kind::gift, Note::justBecause, {}, [&backs] { ++backs; });
    ASSERT_NE(again.buttons()[4]->chooseButton(), nullptr);
    EXPECT_EQ(again.buttons()[0]->chooseButton(), nullptr);
    again.buttons()[4]->chooseButton()->click();
    EXPECT_EQ(backs, 1);
}

TEST(GiftStepView, TilesByGroupTheWornBadgeAndTheEmptyShelf)
{
    StepRig rig;
    {
        GiftStep empty(rig.services(), MascotCharacter::razare, std::nullopt, {});
        EXPECT_TRUE(empty.empty());
        EXPECT_TRUE(empty.headings().isEmpty());
    }
    rig.own({QStringLiteral("costume.beanie"), QStringLiteral("costume.halo"), QStringLiteral("costume.lantern")});
    rig.inventory.wear(Costume::beanie, Costume::Slot::head);
    std::optional<Costume> picked;
    GiftStep shelf(rig.services(), MascotCharacter::pinky, Costume::halo, [&picked](Costume c) { picked = c; });
    EXPECT_EQ(shelf.headings(), (QStringList{"Head 2", "Lamp 1"}));
    ASSERT_EQ(shelf.tiles().size(), 3);
    EXPECT_EQ(shelf.tiles()[0]->costume(), Costume::halo);
    EXPECT_TRUE(shelf.tiles()[0]->picked());
    EXPECT_EQ(shelf.tiles()[1]->costume(), Costume::beanie);
    ASSERT_NE(shelf.tiles()[1]->wearingBadge(), nullptr);
    EXPECT_EQ(shelf.tiles()[1]->wearingBadge()->toolTip(),
              ToolTip::plain(QStringLiteral("you're wearing it: it comes off if you give it")));
    EXPECT_EQ(shelf.tiles()[0]->wearingBadge(), nullptr);
    EXPECT_EQ(shelf.tiles()[1]->toolTip(), ToolTip::plain(QStringLiteral("Beanie \u00B7 Common")));
    shelf.tiles()[1]->click();
    EXPECT_EQ(picked, Costume::beanie);  // the worn one may go
}

TEST(StepAreaView, ShowsTheOpenStepAndFollowsAPurchase)
{
    StepRig rig;
    rig.own({QStringLiteral("costume.beanie")});
    StepArea area(rig.services(), *rig.model);
    const struct {
        Mode mode;
        Step step;
        const char* view;
    } cases[] = {
        {Mode::hello, Step::pick, "MoveStep"}, {Mode::hello, Step::note, "NoteStep"},
        {Mode::gift, Step::pick, "GiftStep"},  {Mode::gift, Step::note, "NoteStep"},
        {Mode::hello, Step::way, ""},          {Mode::gift, Step::place, ""},
    };
    auto shown = [&area] {
        QWidget* view = area.view();
        if (!view)
            return std::string();
        if (dynamic_cast<MoveStep*>(view))
            return std::string("MoveStep");
        if (dynamic_cast<NoteStep*>(view))
            return std::string("NoteStep");
        if (dynamic_cast<GiftStep*>(view))
            return std::string("GiftStep");
        return std::string("?");
    };
    for (const auto& c : cases) {
        rig.panel.setMode(c.mode);
        rig.model->go(c.step);
        rig.flush();
        EXPECT_EQ(shown(), c.view) << int(c.mode) << " " << int(c.step);
    }
    // A move bought elsewhere joins the sendable chips at the next drawing.
    rig.panel.setMode(Mode::hello);
    rig.model->go(Step::pick);
    rig.flush();
    auto* moves = dynamic_cast<MoveStep*>(area.view());
    ASSERT_NE(moves, nullptr);
    EXPECT_EQ(ofType<StepCell>(moves->chips()).size(), 3);
    rig.own({QStringLiteral("move.handstand")});
    rig.flush();
    moves = dynamic_cast<MoveStep*>(area.view());
    ASSERT_NE(moves, nullptr);
    EXPECT_EQ(ofType<StepCell>(moves->chips()).size(), 4);
    EXPECT_EQ(ofType<LockedChip>(moves->chips()).size(), 44);
}

TEST(StepViews, RenderedAtThreeWidths)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        {
            StepRig rig(dark);
            rig.unpriced = {QStringLiteral("move.bounce")};
            rig.model->pickMove(MascotAct::grin);
            shoot(rig, [&rig] { return new MoveStep(rig.services(), *rig.model); }, QStringLiteral("step-move-none"));
            rig.own({QStringLiteral("move.peekIn"), QStringLiteral("move.fallIn"), QStringLiteral("move.hop")});
            rig.model->pickMove(MascotAct::fallIn);
            shoot(rig, [&rig] { return new MoveStep(rig.services(), *rig.model); }, QStringLiteral("step-move-some"));
            shoot(rig, [&rig] {
                return new NoteStep(rig.services(), Note::Kind::hello, std::nullopt, {}, {});
            }, QStringLiteral("step-note-hello"));
            rig.own({QStringLiteral("note.forgiven"), QStringLiteral("note.brb")});
            shoot(rig, [&rig] {
                return new NoteStep(rig.services(), Note::Kind::hello, Note::forgiven, {}, {});
            }, QStringLiteral("step-note-hello-owned"));
            shoot(rig, [&rig] {
                return new NoteStep(rig.services(), Note::Kind::gift, Note::madeMeThink, {}, [] {});
            }, QStringLiteral("step-note-gift"));
            shoot(rig, [&rig] {
                return new GiftStep(rig.services(), MascotCharacter::pinky, std::nullopt, {});
            }, QStringLiteral("step-gift-empty"));
            rig.own({QStringLiteral("costume.beanie"), QStringLiteral("costume.halo"), QStringLiteral("costume.sunglasses"),
                     QStringLiteral("costume.scarf"), QStringLiteral("costume.lantern"), QStringLiteral("costume.partyHat")});
            rig.inventory.wear(Costume::beanie, Costume::Slot::head);
            shoot(rig, [&rig] {
                return new GiftStep(rig.services(), MascotCharacter::pinky, Costume::halo, {});
            }, QStringLiteral("step-gift"));
        }
    }
}
