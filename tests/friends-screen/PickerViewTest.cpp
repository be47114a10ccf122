// The composer's way-in and place pickers and its preview offscreen, as they act on the model and
// the real friends client: the marks and cells a click picks, the stage's controls, the rows of
// exchanges; renders at three widths, light and dark, and a frame halfway through the springs.
// Also the friends tab's dial dragged with the mouse, and a friend row's pick.
#include "ComposerRig.h"
#include "friends/PanelStandIn.h"
#include "friends/SentRecord.h"
#include "ScreenGallery.h"

#include "../ui/HoldMotion.h"
#include "friends-screen/Composer.h"
#include "friends-screen/ComposerPreview.h"
#include "friends-screen/EntrancePicker.h"
#include "friends-screen/FriendHours.h"
#include "friends-screen/FriendList.h"
#include "friends-screen/LockedChip.h"
#include "friends-screen/OwnCardModel.h"
#include "friends-screen/PlacePicker.h"
#include "friends-screen/QuietHoursEditor.h"
#include "friends-screen/ScreenParts.h"
#include "mascot/MascotActBus.h"
#include "mascot/MascotLayerView.h"
#include "platform/ReferenceDate.h"
#include "support/StageFakes.h"
#include "ui/FlowGrid.h"
#include "ui/Fonts.h"
#include "ui/MotionViews.h"
#include "ui/ToolTip.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

namespace {

using Mode = composer::Mode;
using Step = composer::Step;
using Place = Visitor::Place;
using friendstest::PanelStandIn;

struct PickerRig : screenrig::ComposerRig {
    std::unique_ptr<ScreenServices> s;

    explicit PickerRig(bool dark, bool server = true) : ComposerRig(100, true, server)
    {
        Fonts::registerAll();
        defaults.set(QStringLiteral("appearance"), dark ? QStringLiteral("dark") : QStringLiteral("light"));
    }
    const ScreenServices& services()
    {
        if (!s)
            s = std::make_unique<ScreenServices>(ScreenRig::services());
        return *s;
    }
    PanelStandIn& visits() { return static_cast<friendstest::ClientRig&>(*this).panel; }
    QImage shot(QWidget& widget, QSize size, const QString& name)
    {
        QImage image = screenrig::rendered(widget, size, theme);
        screenrig::saveToGallery(image, name, theme);
        return image;
    }
};

// A step's view on the screen's card, as wide as the step column would be.
class StepCard final : public ThemedWidget {
public:
    StepCard(const Theme& theme, QWidget* step) : ThemedWidget(theme)
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(16, 16, 16, 16);
        step->setParent(this);
        column->addWidget(step, 1);
    }

protected:
    void paintEvent(QPaintEvent*) override { paintScreenCard(this, theme()); }
};

} // namespace

TEST(PlacePickerView, MarksSitOnTheDrawingAndAClickNearOnePicksItWithASpring)
{
    PickerRig rig(false, false);
    auto* picker = new PlacePicker(rig.services(), *rig.model);
    StepCard card(rig.theme, picker);
    card.show();  // on screen, so that a change springs
    screenrig::rendered(card, {352, 290}, rig.theme);
    // Nothing stored: the bottom right, by its name.
    EXPECT_EQ(picker->caption(), QStringLiteral("Bottom right"));
    PlaceScreen* screen = picker->screen();
    const placedrawing::Drawing drawing = screen->drawing();
    EXPECT_EQ(drawing.w, 320);
    for (PlaceMark* mark : screen->marks()) {
        EXPECT_EQ(mark->chosen()->value(), mark->place() == Place::bottomRight ? 1 : 0);
        // A kit button showing only a frame: read as its help, the place's title.
        EXPECT_EQ(mark->focusPolicy(), Qt::TabFocus);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(mark)->text(QAccessible::Name),
                  rig.model->placeTitle(mark->place()));
        // Each mark's frame is centred on its place.
        const QPointF centre = QRectF(mark->geometry()).center();
        EXPECT_NEAR(centre.x(), drawing.centre(mark->place()).x(), 1) << int(mark->place());
        EXPECT_NEAR(centre.y(), drawing.centre(mark->place()).y(), 1) << int(mark->place());
    }
    EXPECT_EQ(screen->mark(Place::left)->toolTip(), ToolTip::plain(QStringLiteral("Left")));

    // A click 6 pt beyond the drawn edge of the top mark still picks it, stored at once.
    PlaceMark* top = screen->mark(Place::top);
    const QPoint beside = top->rect().center() + QPoint(int(drawing.d / 2 + 6), 0);
    QTest::mouseClick(top, Qt::LeftButton, {}, beside);
    EXPECT_EQ(rig.model->place(), Place::top);
    EXPECT_EQ(rig.defaults.string(QStringLiteral("friendsPlace")), QStringLiteral("top"));
    EXPECT_EQ(picker->caption(), QStringLiteral("Top"));
    EXPECT_EQ(rig.chimes.back(), Chime::tap);
    // Both marks move on the same spring; halfway, the old one shrinks as the new one grows.
    PlaceMark* old = screen->mark(Place::bottomRight);
    EXPECT_EQ(top->chosen()->motion(), Motion::spring(0.25, 1));
    EXPECT_EQ(old->chosen()->motion(), Motion::spring(0.25, 1));
    holdMotion(top->chosen(), 0.15);
    holdMotion(old->chosen(), 0.15);
    EXPECT_GT(top->side(), drawing.d);
    EXPECT_LT(top->side(), 1.4 * drawing.d);
    EXPECT_LT(old->side(), 1.4 * drawing.d);
    rig.shot(card, {352, 290}, QStringLiteral("place-mid-spring"));

    // Beyond the 8 pt the click goes nowhere; clicking the chosen mark changes nothing.
    const QPoint far = top->rect().center() + QPoint(0, int(1.4 * drawing.d / 2 + 9));
    QTest::mouseClick(top, Qt::LeftButton, {}, far);
    EXPECT_EQ(rig.model->place(), Place::top);
    QTest::mouseClick(screen->mark(Place::top), Qt::LeftButton);
    EXPECT_EQ(rig.defaults.string(QStringLiteral("friendsPlace")), QStringLiteral("top"));
}

TEST(PlacePickerView, RenderedAtThreeWidths)
{
    for (const bool dark : {false, true}) {
        for (const int width : {200, 320, 480}) {
            PickerRig rig(dark, false);
            rig.model->setPlace(Place::left);
            auto* picker = new PlacePicker(rig.services(), *rig.model);
            StepCard card(rig.theme, picker);
            SCOPED_TRACE(testing::Message() << (dark ? "dark " : "light ") << width);
            const QSize size(width + 32, int(width / 1.6) + 110);
            const QImage image = screenrig::rendered(card, size, rig.theme);
            PlaceScreen* screen = picker->screen();
            const placedrawing::Drawing drawing = screen->drawing();
            EXPECT_EQ(drawing.w, width);
            // Every mark drawn on its place within the drawing, the chosen one too (their frames
            // reach past it, to take clicks near the edge), and the drawing drawn.
            for (PlaceMark* mark : screen->marks()) {
                const QPointF centre = QRectF(mark->geometry()).center();
                const QRectF drawn(centre - QPointF(mark->side(), mark->side()) / 2, QSizeF(mark->side(), mark->side()));
                EXPECT_TRUE(QRectF(screen->rect()).contains(drawn)) << int(mark->place());
                EXPECT_NEAR(centre.x(), drawing.centre(mark->place()).x(), 1) << int(mark->place());
                EXPECT_NEAR(centre.y(), drawing.centre(mark->place()).y(), 1) << int(mark->place());
            }
            EXPECT_GT(screenrig::drawnShare(image, screenrig::placeIn(card, *screen)), 0.004);
            EXPECT_EQ(picker->caption(), QStringLiteral("Left"));
            EXPECT_EQ(testsupport::cutLabels(card), QStringList());
            rig.shot(card, size, QStringLiteral("place-%1").arg(width));
        }
    }
}

TEST(EntrancePickerView, UsableCellsThenLockedChipsAndTheChosenOneCarriesPick)
{
    PickerRig rig(false, false);
    rig.defaults.set(platform::keys::friendsEntrance, QStringLiteral("portal"));  // not owned
    rig.own({QStringLiteral("entrance.door")});
    rig.model->go(Step::way);
    auto* picker = new EntrancePicker(rig.services(), *rig.model);
    StepCard card(rig.theme, picker);
    screenrig::rendered(card, {352, 260}, rig.theme);
    const auto describe = [picker] {
        QStringList cells;
        for (QWidget* cell : picker->cells()) {
            if (auto* usable = dynamic_cast<EntranceCell*>(cell))
                cells.append(usable->entrance().rawValue() + (usable->chosen() ? QStringLiteral("*") : QString()));
            else if (auto* chip = dynamic_cast<LockedChip*>(cell))
                cells.append(QStringLiteral("locked ") + chip->item().id());
        }
        return cells;
    };
    // The stored portal is not owned: the light shows as chosen, the stored name stays.
    EXPECT_EQ(describe(), (QStringList{"beam*", "door", "locked entrance.puff", "locked entrance.portal"}));
    EXPECT_EQ(rig.model->entranceName(), QStringLiteral("portal"));
    const QList<EntranceCell*> usable = picker->usable();
    EXPECT_NE(usable[0]->chooseButton(), nullptr);
    EXPECT_EQ(usable[1]->chooseButton(), nullptr);
    EXPECT_EQ(usable[0]->toolTip(), ToolTip::plain(QStringLiteral("every mascot comes in this way")));
    EXPECT_EQ(usable[1]->toolTip(), ToolTip::plain(QStringLiteral("Rare")));
    // Two columns of at least 150 in 320.
    EXPECT_EQ(FlowGrid::columnsFor({.minimumColumn = 150, .columns = 0, .columnSpacing = 6, .rowSpacing = 6, .stretch = true},
                                   320),
              2);
    EXPECT_EQ(usable[0]->y(), usable[1]->y());
    rig.shot(card, {352, 260}, QStringLiteral("arrival-portal-not-owned"));

    // A tap stores the way in at once; the chosen one moves there.
    usable[1]->click();
    EXPECT_EQ(rig.defaults.string(QStringLiteral("friendsEntrance")), QStringLiteral("door"));
    EXPECT_EQ(describe(), (QStringList{"beam", "door*", "locked entrance.puff", "locked entrance.portal"}));
    EXPECT_EQ(rig.model->step(), Step::way);  // a tap stays on the step
    // Pick goes back to the hello's first step.
    picker->usable()[1]->chooseButton()->click();
    EXPECT_EQ(rig.model->current(), Step::note);

    // Bought in the market: the portal joins the usable ones at its place, and is the stored one.
    rig.own({QStringLiteral("entrance.portal")});
    rig.model->setEntranceName(QStringLiteral("portal"));
    EXPECT_EQ(describe(), (QStringList{"beam", "door", "portal*", "locked entrance.puff"}));
}

TEST(EntrancePickerView, RenderedAtThreeWidths)
{
    for (const bool dark : {false, true}) {
        for (const int width : {200, 320, 480}) {
            for (const bool all : {false, true}) {
                PickerRig rig(dark, false);
                if (all)
                    rig.own({QStringLiteral("entrance.puff"), QStringLiteral("entrance.door"),
                             QStringLiteral("entrance.portal")});
                SCOPED_TRACE(testing::Message() << (dark ? "dark " : "light ") << width << (all ? " all owned" : " none owned"));
                auto* picker = new EntrancePicker(rig.services(), *rig.model);
                StepCard card(rig.theme, picker);
                const QSize size(width + 32, std::max(200, picker->heightForWidth(width) + 32));
                const QImage image = screenrig::rendered(card, size, rig.theme);
                EXPECT_EQ(picker->cells().size(), 4);
                // Each cell whole within the picker, beside the others and not over one, with room
                // for its symbol, its whole title and its pick button or price; a usable one drawn.
                QList<QRect> taken;
                for (QWidget* cell : picker->cells()) {
                    const QRect at(cell->mapTo(picker, QPoint()), cell->size());
                    const auto* usable = dynamic_cast<EntranceCell*>(cell);
                    const auto* chip = dynamic_cast<LockedChip*>(cell);
                    const std::string name = usable ? usable->entrance().rawValue().toStdString()
                                                    : chip ? chip->item().id().toStdString() : "?";
                    EXPECT_TRUE(cell->isVisibleTo(picker)) << name;
                    EXPECT_TRUE(picker->rect().contains(at)) << name;
                    for (const QRect& other : std::as_const(taken))
                        EXPECT_FALSE(other.intersects(at)) << name;
                    taken.append(at);
                    EXPECT_GE(cell->width(), cell->sizeHint().width()) << name;
                    if (usable) {  // a faint chip stays too close to the card for this measure
                        EXPECT_GT(screenrig::drawnShare(image, screenrig::placeIn(card, *cell)), 0.01) << name;
                    }
                    if (chip) {
                        EXPECT_TRUE(chip->label()->isVisibleTo(chip)) << name;
                        EXPECT_GE(chip->label()->width(), chip->label()->sizeHint().width()) << name;
                    }
                }
                EXPECT_EQ(screenrig::stickingOut(card), QStringList());
                EXPECT_EQ(testsupport::cutLabels(card), QStringList());
                rig.shot(card, size, QStringLiteral("arrival-%1-%2").arg(all ? "all" : "none").arg(width));
            }
        }
    }
}

TEST(ComposerPreviewView, TheStageItsControlsAndTheBubble)
{
    PickerRig rig(false);
    PanelStandIn& panel = rig.visits();
    panel.ready = true;
    PreviewColumn column(rig.services(), *rig.model);
    screenrig::rendered(column, {172, 300}, rig.theme);
    PreviewStage* stage = column.stage();
    // Opening shows the mascot still; a replay plays the move.
    EXPECT_EQ(stage->stage()->playing(), std::nullopt);
    EXPECT_EQ(stage->bubble(), nullptr);
    stage->replayButton()->click();
    EXPECT_EQ(rig.model->take(), 1);
    EXPECT_EQ(stage->stage()->playing(), MascotAct::wink);
    EXPECT_EQ(stage->stage()->lastTake(), 1);

    // Watching: the control is off until the visit is over.
    stage->watchButton()->click();
    EXPECT_EQ(panel.shown.size(), 1);
    EXPECT_FALSE(stage->watchButton()->isEnabled());
    panel.closePreview();
    EXPECT_TRUE(stage->watchButton()->isEnabled());

    // A gift mode without a costume: both controls off, no note over the stage.
    rig.model->setHelloNote(Note::water);
    EXPECT_NE(stage->bubble(), nullptr);
    rig.panel.setMode(Mode::gift);
    EXPECT_FALSE(stage->replayButton()->isEnabled());
    EXPECT_FALSE(stage->watchButton()->isEnabled());
    EXPECT_EQ(stage->bubble(), nullptr);
    EXPECT_EQ(stage->gift(), nullptr);
    // With one: the curtsy, the gift on bo's character beside it, the gift's note.
    rig.own({QStringLiteral("costume.beanie")});
    rig.model->pickGift(Costume::beanie);
    EXPECT_EQ(stage->stage()->playing(), MascotAct::curtsy);
    ASSERT_NE(stage->gift(), nullptr);
    EXPECT_EQ(stage->gift()->costume(), Costume::beanie);
    ASSERT_NE(stage->bubble(), nullptr);
    EXPECT_EQ(stage->bubble()->note(), Note::gotYouSomething);
    EXPECT_EQ(stage->aside()->target(), 24);
}

TEST(ComposerPreviewView, TheLiveMascotBreathesAndBlinksAndActsOnItsCuesAndAfterASend)
{
    for (const bool dark : {false, true}) {
        PickerRig rig(dark);
        testsupport::MascotFakes mascots;
        mascots.defaults.set(QStringLiteral("appearance"), dark ? QStringLiteral("dark") : QStringLiteral("light"));
        testsupport::StageFakes stages(mascots);
        rig.services();
        rig.s->stages = &stages;
        PreviewColumn column(rig.services(), *rig.model);
        PlayingStage* stage = column.stage()->stage();
        ASSERT_NE(stage->live(), nullptr);
        MascotHost& host = stage->live()->layerView().host();
        EXPECT_EQ(stage->live()->geometry(), QRect(14, 28, 92, 92));  // on the floor, at the bottom
        column.resize(172, column.sizeHint().height());
        column.show();
        mascots.window.set(true, true, true, 1);
        ASSERT_TRUE(host.running());
        EXPECT_EQ(host.character(), MascotCharacter::razare);
        host.tick();
        // Between acts it lives: its eyes blink, and once the first glide is over only the breath moves.
        EXPECT_TRUE(host.nextBlink().isValid());
        mascots.clock.advance(std::chrono::seconds(2));
        EXPECT_EQ(host.pace(), MascotHost::Pace::breath);
        EXPECT_EQ(host.take(), 0);  // opening plays nothing
        const QRectF figure = screenrig::placeIn(column, *stage->live());
        const QImage before = screenrig::rendered(column, column.size(), rig.theme).copy(
            QRectF(figure.topLeft() * 2, figure.size() * 2).toRect());
        mascots.clock.advance(std::chrono::milliseconds(1700));
        const QImage image = rig.shot(column, column.size(), QStringLiteral("preview-live-midbreath"));
        EXPECT_NE(image.copy(QRectF(figure.topLeft() * 2, figure.size() * 2).toRect()), before);
        EXPECT_GT(screenrig::drawnShare(image, figure), 0.2);
        // And now and then its eyes wander.
        const MascotPoint ahead = host.brain().gaze();
        bool looked = false;
        for (int i = 0; i < 120 && !looked; ++i) {
            mascots.clock.advance(std::chrono::milliseconds(250));
            host.tick();
            looked = !(host.brain().gaze() == ahead);
        }
        EXPECT_TRUE(looked);

        // A replay is its cue: it performs the move.
        column.stage()->replayButton()->click();
        EXPECT_EQ(host.take(), 1);
        ASSERT_TRUE(host.brain().act());
        EXPECT_EQ(host.brain().act()->kind, MascotAct::wink);

        // A send elsewhere asks every one of the user's mascots for the move: this one acts too.
        mascots.clock.advance(std::chrono::seconds(10));
        host.tick();
        ASSERT_FALSE(host.brain().act());
        Mascot::play(MascotAct::hop, rig.acts, std::nullopt, true);
        QCoreApplication::processEvents();
        ASSERT_TRUE(host.brain().act());
        EXPECT_EQ(host.brain().act()->kind, MascotAct::hop);
    }
}

TEST(ComposerPreviewView, TheBubblesWeightAndOutline)
{
    const QList<Note> free{Note::hi,        Note::thinkingOfYou, Note::keepGoing,       Note::water,
                           Note::missYou,   Note::hugged,        Note::smiling,         Note::notSulking,
                           Note::alwaysBusy, Note::gotYouSomething, Note::madeMeThink, Note::wearWithPride,
                           Note::justBecause};
    const QList<Note> legendary{Note::ofAllTheScreens, Note::legendArrived, Note::generations,
                                Note::dontAlways,      Note::homeScreen,    Note::forgiven,
                                Note::legacy,          Note::songs,         Note::wantedYouToHave};
    for (const Note note : free) {
        EXPECT_FALSE(PreviewBubble::semibold(note)) << note.rawValue().toStdString();
        EXPECT_EQ(PreviewBubble::borderRarity(note), std::nullopt) << note.rawValue().toStdString();
    }
    for (const Note note : legendary) {
        EXPECT_TRUE(PreviewBubble::semibold(note)) << note.rawValue().toStdString();
        EXPECT_EQ(PreviewBubble::borderRarity(note), Rarity::legendary) << note.rawValue().toStdString();
    }
    // Any other note: medium, its own rarity's outline.
    int others = 0;
    for (const Note note : Note::allCases()) {
        if (free.contains(note) || legendary.contains(note))
            continue;
        ++others;
        EXPECT_FALSE(PreviewBubble::semibold(note));
        EXPECT_EQ(PreviewBubble::borderRarity(note), Collectible(note).rarity());
    }
    EXPECT_GT(others, 0);
}

TEST(ComposerPreviewView, TheExchangeRowsCountEachWay)
{
    PickerRig rig(false);
    PreviewColumn column(rig.services(), *rig.model);
    // The friend's hours stand between the stage and the rows.
    ASSERT_NE(column.hours(), nullptr);
    auto* stack = column.layout();
    EXPECT_EQ(stack->indexOf(column.hours()), stack->indexOf(column.stage()) + 1);
    EXPECT_EQ(stack->indexOf(column.fromYou()), stack->indexOf(column.hours()) + 1);
    EXPECT_EQ(column.fromYou()->countsText(), QStringLiteral("0 · 0"));
    EXPECT_EQ(column.fromYou()->lastText(), QStringLiteral("nothing yet"));
    EXPECT_EQ(column.fromThem()->lastText(), QStringLiteral("nothing yet"));
    EXPECT_EQ(column.fromYou()->toolTip(),
              ToolTip::plain(QStringLiteral("lately: as far back as this computer remembers")));
    // A send recorded in the log counts at once.
    friendsrecords::Sent sent;
    sent.to = rig.friendBo.id;
    sent.move = QStringLiteral("curtsy");
    sent.costume = QStringLiteral("beanie");
    sent.at = ReferenceDate::seconds(rig.clock.now().addSecs(-3 * 3600));
    rig.friends->sending.noteSent(sent);
    EXPECT_EQ(column.fromYou()->countsText(), QStringLiteral("0 · 1"));
    EXPECT_EQ(column.fromYou()->lastText(), QStringLiteral("3 hours ago"));
    EXPECT_EQ(column.fromThem()->countsText(), QStringLiteral("0 · 0"));
}

TEST(ComposerPreviewView, RenderedInEachMode)
{
    for (const bool dark : {false, true}) {
        PickerRig rig(dark);
        rig.own({QStringLiteral("costume.beanie"), QStringLiteral("note.forgiven")});
        friendsrecords::Sent sent;
        sent.to = rig.friendBo.id;
        sent.move = QStringLiteral("wink");
        sent.at = ReferenceDate::seconds(rig.clock.now().addSecs(-600));
        rig.friends->sending.noteSent(sent);
        PreviewColumn column(rig.services(), *rig.model);
        const QSize size(172, column.sizeHint().height());
        // Each picture: every part within its parent, every text whole, the mascot on its stage.
        const auto shot = [&](const char* name) {
            SCOPED_TRACE(name);
            const QImage image = rig.shot(column, size, QString::fromLatin1(name));
            EXPECT_EQ(screenrig::stickingOut(column), QStringList());
            EXPECT_EQ(testsupport::cutLabels(column), QStringList());
            EXPECT_GT(screenrig::drawnShare(image, screenrig::placeIn(column, *column.stage()->stage())), 0.2);
            return image;
        };
        shot("preview-hello");
        rig.model->setHelloNote(Note::forgiven);
        QImage image = shot("preview-hello-legendary-note");
        ASSERT_TRUE(column.stage()->bubble());
        EXPECT_GT(screenrig::drawnShare(image, screenrig::placeIn(column, *column.stage()->bubble())), 0.05);
        rig.panel.setMode(Mode::gift);
        shot("preview-gift-missing");
        rig.model->pickGift(Costume::beanie);
        holdMotion(column.stage()->aside(), 1);
        image = shot("preview-gift");
        ASSERT_TRUE(column.stage()->gift());
        EXPECT_GT(screenrig::drawnShare(image, screenrig::placeIn(column, *column.stage()->gift())), 0.2);
    }
}

TEST(ComposerView, AModeChangeMidSpringAndAVeryNarrowPanel)
{
    for (const bool dark : {false, true}) {
        PickerRig rig(dark);
        rig.own({QStringLiteral("costume.beanie")});
        rig.model->pickGift(Costume::beanie);
        Composer composer(rig.services(), *rig.model);
        composer.show();
        screenrig::rendered(composer, {680, 380}, rig.theme);
        EXPECT_EQ(composer.sendSymbol()->symbol(), QStringLiteral("paperplane.fill"));
        rig.panel.setMode(Mode::gift);
        // Everything that follows from the mode moves on the one spring: the step fading in, the
        // send button's symbol, the mascot stepping aside for the gift.
        EXPECT_EQ(composer.stepFade()->motion(), Motion::spring(0.25, 1));
        EXPECT_EQ(composer.sendSymbol()->symbol(), QStringLiteral("gift.fill"));
        EXPECT_EQ(composer.sendSymbol()->progress()->motion(), Motion::spring(0.25, 1));
        EXPECT_EQ(composer.preview()->stage()->aside()->motion(), Motion::spring(0.3, 1));
        holdMotion(composer.stepFade(), 0.2);
        holdMotion(composer.sendSymbol()->progress(), 0.2);
        holdMotion(composer.preview()->stage()->aside(), 0.2);
        EXPECT_GT(composer.stepFade()->value(), 0);
        EXPECT_LT(composer.stepFade()->value(), 1);
        rig.shot(composer, {680, 380}, QStringLiteral("composer-mode-mid-spring"));

        // The points roll to a new number.
        rig.panel.setMode(Mode::hello);
        rig.inventory.setPoints(90);
        rig.model->replay();  // the composer shows the model's change
        EXPECT_EQ(composer.pointsRoll()->motion(), Motion::spring(0.25, 1));
        holdMotion(composer.pointsRoll(), 0.3);
        rig.shot(composer, {680, 380}, QStringLiteral("composer-points-rolling"));

        // A long problem wraps onto two lines and no further.
        rig.refuseSends(QStringLiteral("limit"), 429);
        rig.model->setHelloNote(Note::hi);
        rig.model->send();
        rig.settle();
        ASSERT_TRUE(rig.model->problem());
        auto* problem = static_cast<ProblemLine*>(composer.problemLine());
        problem->setText(*rig.model->problem() + QStringLiteral(" ") + *rig.model->problem() +
                         QStringLiteral(" ") + *rig.model->problem());
        EXPECT_EQ(problem->shownLines(220).size(), 2);
        EXPECT_TRUE(problem->shownLines(220).last().endsWith(QChar(0x2026)));

        // A very narrow panel: nothing reaches past the composer's edge.
        for (const int width : {360, 420}) {
            screenrig::rendered(composer, {width, 380}, rig.theme);
            for (QWidget* child : composer.findChildren<QWidget*>()) {
                if (!child->isVisibleTo(&composer) || child->parentWidget() != &composer)
                    continue;
                EXPECT_LE(child->geometry().right(), width - 1) << width;
            }
            EXPECT_LE(composer.sendButton()->mapTo(&composer, composer.sendButton()->rect().bottomRight()).x(),
                      width - 1)
                << width;
            rig.shot(composer, {width, 380}, QStringLiteral("composer-narrow-%1").arg(width));
        }
    }
}

TEST(QuietDialDrag, SnapsToQuarterHoursAndSavesOnceOnRelease)
{
    PickerRig rig(false);
    rig.friends->account.setQuiet(22 * 60, 7 * 60);
    rig.settle();
    QuietHoursEditor editor(rig.services());
    editor.resize(300, editor.sizeHint().height());
    editor.show();
    QCoreApplication::processEvents();
    QuietDial* dial = editor.dial();
    int saves = 0;
    QObject::connect(rig.state.get(), &FriendsState::quietChanged, [&] { ++saves; });
    const int patches = rig.sent("PATCH", QStringLiteral("/v1/me"));
    const QPointF c = dial->center();
    const qreal r = dial->radius();
    const auto at = [&](double minute) {
        const double a = minute / 1440 * 2 * M_PI;
        return QPoint(int(std::lround(c.x() + r * std::sin(a))), int(std::lround(c.y() - r * std::cos(a))));
    };
    // Press the moon at 22:00, drag through 23:07 (snaps to 23:00) and past midnight to 00:20.
    QTest::mousePress(dial, Qt::LeftButton, {}, at(22 * 60));
    QTest::mouseMove(dial, at(23 * 60 + 7));
    EXPECT_EQ(editor.model().start(), 23 * 60);
    QTest::mouseMove(dial, at(23 * 60 + 55));
    EXPECT_EQ(editor.model().start(), 0);  // 23:55 is nearer midnight than 23:45, and never 1440
    QTest::mouseMove(dial, at(20));
    EXPECT_EQ(editor.model().start(), 15);
    EXPECT_EQ(editor.model().end(), 7 * 60);  // the sun never moved
    EXPECT_EQ(saves, 0);
    QTest::mouseRelease(dial, Qt::LeftButton, {}, at(20));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(rig.friends->state.quietStart(), 15);
    rig.settle();
    EXPECT_EQ(rig.sent("PATCH", QStringLiteral("/v1/me")), patches + 1);
    // A press let go without moving sets the handle once, to the step under it, and saves once.
    QTest::mousePress(dial, Qt::LeftButton, {}, at(7 * 60 + 11));
    QTest::mouseRelease(dial, Qt::LeftButton, {}, at(7 * 60 + 11));
    EXPECT_EQ(editor.model().end(), 7 * 60 + 15);
    EXPECT_EQ(saves, 2);
}

TEST(FriendListPick, ARowPicksTheFriendsBareId)
{
    PickerRig rig(false);
    OwnCardModel card(rig.cardServices());
    QStringList picked;
    FriendList list(rig.services(), card, std::nullopt, [&](const QString& id) { picked.append(id); });
    list.resize(234, 400);
    list.show();
    QCoreApplication::processEvents();
    FriendRow* row = nullptr;
    for (QWidget* widget : list.rows())
        if ((row = dynamic_cast<FriendRow*>(widget)))
            break;
    ASSERT_NE(row, nullptr);
    row->click();
    EXPECT_EQ(picked, QStringList{rig.friendBo.id});
    EXPECT_FALSE(picked.first().startsWith(QStringLiteral("friend-")));
}

TEST(FriendListPick, ARowStaysThroughAMinuteAKeyTypedAndANewRecordKeepingHoverAndFocus)
{
    PickerRig rig(false);
    OwnCardModel card(rig.cardServices());
    FriendList list(rig.services(), card, std::nullopt, [](const QString&) {});
    list.resize(234, 400);
    list.show();
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    ASSERT_FALSE(list.rows().isEmpty());
    QPointer<FriendRow> row = dynamic_cast<FriendRow*>(list.rows().first());
    ASSERT_TRUE(row);
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QCoreApplication::sendEvent(row, &enter);
    row->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(row->isHovering());
    ASSERT_TRUE(row->hasFocus());
    const auto same = [&](const char* when) {
        SCOPED_TRACE(when);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        ASSERT_TRUE(row);
        EXPECT_EQ(list.rows().first(), row.data());
        EXPECT_TRUE(row->isHovering());
        EXPECT_TRUE(row->hasFocus());
        EXPECT_TRUE(row->quickHi()->isVisible());
    };
    rig.work.advance(61);
    same("a minute on");
    card.setCode(QStringLiteral("A"));
    card.setNewName(QStringLiteral("an"));
    same("keys typed");
    // The friend's newer record shows in the same row.
    friendsrecords::Person bo = rig.friendBo;
    bo.nickname = QStringLiteral("bobo");
    bo.coins = 77;
    rig.state->setFriends({bo});
    same("a new record");
    EXPECT_EQ(row->person().nickname, QStringLiteral("bobo"));
    EXPECT_EQ(row->accessibleName(), QStringLiteral("bobo"));
    // A friend gone takes their row along.
    rig.state->setFriends({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(row);
}
