#include "RigTestSupport.h"

#include "catalog/MascotCharacter.h"

using namespace rigtest;
using Facing = MascotFigure::Facing;

namespace {

std::vector<motion::Layer*> childrenOf(const motion::Layer& layer)
{
    std::vector<motion::Layer*> out;
    for (const auto& sub : layer.sublayers())
        out.push_back(sub.get());
    return out;
}

} // namespace

TEST(MascotRig, BuildsTheTreeInItsOrder)
{
    RigBench bench(MascotCharacter::capper);
    MascotRig& rig = bench.rig;
    EXPECT_EQ(childrenOf(*rig.root), std::vector<motion::Layer*>{rig.canvas.get()});
    std::vector<motion::Layer*> canvas{rig.puddle.get(), rig.posed.get(), rig.droolDrop.get(), rig.snores[0].get(),
                                       rig.snores[1].get()};
    for (const auto& sparkle : rig.sparkles)
        canvas.push_back(sparkle.get());
    EXPECT_EQ(childrenOf(*rig.canvas), canvas);
    EXPECT_EQ(childrenOf(*rig.posed), std::vector<motion::Layer*>{rig.actFeet.get()});
    EXPECT_EQ(childrenOf(*rig.actFeet), std::vector<motion::Layer*>{rig.actSpin.get()});
    EXPECT_EQ(childrenOf(*rig.actSpin), std::vector<motion::Layer*>{rig.jiggleLayer.get()});
    EXPECT_EQ(childrenOf(*rig.jiggleLayer), std::vector<motion::Layer*>{rig.breathing.get()});

    std::vector<motion::Layer*> body;
    for (const auto& part : rig.parts)
        body.push_back(part.layer.get());
    body.push_back(rig.letter.get());
    for (const auto& eye : rig.eyes)
        body.push_back(eye.group.get());
    for (size_t i = 0; i < 2; ++i) {
        body.push_back(rig.bags[i].get());
        body.push_back(rig.brows[i].get());
        body.push_back(rig.blush[i].get());
    }
    for (const auto& layer : {rig.mouthLine, rig.mouthFill, rig.droolStrand, rig.crown, rig.sweat, rig.backCrease, rig.tape})
        body.push_back(layer.get());
    EXPECT_EQ(childrenOf(*rig.breathing), body);
    for (const auto& eye : rig.eyes)
        EXPECT_EQ(childrenOf(*eye.group), (std::vector<motion::Layer*>{eye.white.get(), eye.pupil.get(), eye.shine.get(),
                                                                       eye.lid.get(), eye.shut.get()}));
    EXPECT_EQ(rig.letter->text(), QStringLiteral("F"));
    EXPECT_EQ(rig.letter->colour(), QColor(Qt::white));
}

TEST(MascotRig, EveryCharacterHasItsPairsItsPivotsAndOnlyCapperALetter)
{
    for (const MascotCharacter character : Mascot::allCharacters()) {
        RigBench bench(character);
        MascotRig& rig = bench.rig;
        SCOPED_TRACE(Mascot::rawValue(character).toStdString());
        EXPECT_EQ(rig.eyes.size(), 2u);
        EXPECT_EQ(rig.letter != nullptr, character == MascotCharacter::capper);
        EXPECT_EQ(rig.parts.size(), size_t(MascotFigure(character).parts().size()));
        for (const auto& layer : {rig.posed, rig.actFeet, rig.jiggleLayer, rig.breathing}) {
            EXPECT_EQ(layer->model().anchor, QPointF(0.5, 0.94));
            EXPECT_EQ(layer->model().position, QPointF(50, 94));
        }
        EXPECT_EQ(rig.actSpin->model().position, QPointF(50, 57));
        // Each eye pivots about its own centre; the sweat drop hangs from the character's point.
        const MascotFigure figure(character);
        for (const auto& eye : rig.eyes)
            EXPECT_EQ(eye.group->model().position, figure.eyeWhite(eye.x, 0).center());
        EXPECT_EQ(rig.sweat->model().path.elementAt(0), figure.sweatPoint());
        // Right after building, every occasional mark, the crease and the tape are transparent.
        for (const auto& extra : rig.extras())
            EXPECT_EQ(opacity(extra), 0);
        EXPECT_EQ(opacity(rig.backCrease), 0);
        EXPECT_EQ(opacity(rig.tape), 0);
        for (const auto& sided : rig.sided)
            EXPECT_EQ(opacity(sided.layer), sided.facing == Facing::front ? 1 : 0);
    }
    // The sweat point table, a few rows.
    EXPECT_EQ(MascotFigure(MascotCharacter::knox).sweatPoint(), QPointF(85, 40));
    EXPECT_EQ(MascotFigure(MascotCharacter::tiny).sweatPoint(), QPointF(70, 46));
    EXPECT_EQ(MascotFigure(MascotCharacter::indy).sweatPoint(), QPointF(73, 24));
}

TEST(MascotRig, FitStretchesTheBoxAndSharpensEveryShape)
{
    RigBench bench;
    bench.rig.fit(QSizeF(200, 100), 2);
    EXPECT_EQ(bench.rig.pixels, 4);
    const motion::Transform scale = bench.rig.canvas->model().transform;
    EXPECT_EQ(scale.sx, 2);
    EXPECT_EQ(scale.sy, 1);
    for (const auto& layer : bench.rig.allShapes())
        EXPECT_EQ(layer->contentsScale(), 4);
    EXPECT_EQ(bench.rig.snores[1]->contentsScale(), 4);
}

TEST(MascotRig, APartnerSwapsSkinAndHatAndKeepsEverythingElse)
{
    RigBench mascot(MascotCharacter::razare), partner(MascotCharacter::razare);
    partner.rig.applyColors(Palette::mint(), Shade::light, true);
    for (size_t i = 0; i < mascot.rig.parts.size(); ++i) {
        const auto& own = mascot.rig.parts[i];
        const auto& theirs = partner.rig.parts[i];
        const QColor a = own.stroked ? own.layer->model().stroke : own.layer->model().fill;
        const QColor b = theirs.stroked ? theirs.layer->model().stroke : theirs.layer->model().fill;
        if (own.paint == MascotFigure::Paint::skin)
            EXPECT_EQ(b, Palette::mint().highlight.resolve(Shade::light));
        else if (own.paint == MascotFigure::Paint::hat)
            EXPECT_EQ(b, Palette::mint().accent.resolve(Shade::light));
        else
            EXPECT_EQ(a, b);
    }
}

TEST(MascotRig, DarkRecoloursOnlyThePairsWithADarkValue)
{
    RigBench light, dark;
    dark.rig.applyColors(Palette::mint(), Shade::dark, false);
    EXPECT_EQ(light.rig.mouthLine->model().stroke, dark.rig.mouthLine->model().stroke);
    EXPECT_EQ(light.rig.eyes[0].pupil->model().fill, dark.rig.eyes[0].pupil->model().fill);
    EXPECT_NE(light.rig.snores[0]->colour(), dark.rig.snores[0]->colour());
    EXPECT_TRUE(light.rig.posed->animationNames().isEmpty());
}

TEST(MascotRig, WearingPlacesCostumesByFacingAndTheHatHidesTheCrown)
{
    RigBench bench;
    MascotRig& rig = bench.rig;
    rig.show(stateWith(MascotState::Mood::calm, 0, 7), false);
    EXPECT_EQ(opacity(rig.crown), 1);
    const auto& all = Costume::allCases();
    const auto hat = std::find_if(all.begin(), all.end(), [](Costume c) { return c.slot() == Costume::Slot::head; });
    ASSERT_NE(hat, all.end());
    rig.wear({*hat});
    EXPECT_TRUE(rig.wearsHat);
    EXPECT_EQ(opacity(rig.crown), 0);
    EXPECT_FALSE(rig.costumeLayers.empty());
    rig.wear({});
    EXPECT_TRUE(rig.costumeLayers.empty());
    EXPECT_FALSE(rig.wearsHat);
    EXPECT_EQ(opacity(rig.crown), 1);

    // Glasses go with the front: turned away, they start transparent.
    const auto glasses = std::find_if(all.begin(), all.end(), [](Costume c) { return c.slot() == Costume::Slot::eyes; });
    ASSERT_NE(glasses, all.end());
    MascotPose away;
    away.turnedAway = true;
    rig.apply(away, 0);
    rig.wear({*glasses});
    for (const auto& worn : rig.costumeLayers) {
        EXPECT_EQ(worn.facing, Facing::front);
        EXPECT_EQ(opacity(worn.layer), 0);
    }
}
