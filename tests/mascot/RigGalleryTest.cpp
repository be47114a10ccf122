#include "RigTestSupport.h"

#include "mascot/MascotBrain.h"
#include "mascot/MascotCanvas.h"
#include "mascot/MascotPlaying.h"
#include "motion/LayerPainter.h"
#include "ui/Fonts.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QPainter>

using namespace rigtest;
using Mood = MascotState::Mood;

namespace {

constexpr qreal frozenCell = 160;

QImage blank()
{
    QImage image(QSize{int(frozenCell), int(frozenCell)}, QImage::Format_ARGB32_Premultiplied);
    image.fill(Palette::mint().background.resolve(Shade::light));
    return image;
}

// The share of pixels that differ clearly between two pictures of the same size.
double differing(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            const int d = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                    std::abs(p.blue() - q.blue())});
            count += d > 48;
        }
    return double(count) / double(a.width() * a.height());
}

struct Frozen {
    const char* name;
    MascotCharacter character;
    MascotState state;
    std::optional<MascotAct> act;
};

} // namespace

// The live rig, frozen at a chosen moment of the engine's clock, looks like the still drawing of the
// same pose: both paint the figure's own shapes.
TEST(RigGallery, TheFrozenRigMatchesTheStillDrawing)
{
    Fonts::registerAll();
    const Frozen cases[] = {
        {"calm razare", MascotCharacter::razare, stateWith(Mood::calm), std::nullopt},
        {"proud capper", MascotCharacter::capper, stateWith(Mood::typing, 0.2, 9), std::nullopt},
        {"tired gramps", MascotCharacter::gramps, stateWith(Mood::tired, 0.85), std::nullopt},
        {"asleep robo", MascotCharacter::robo, stateWith(Mood::sleeping, 1.2), std::nullopt},
        {"celebrating pixel", MascotCharacter::pixel, stateWith(Mood::celebrating), std::nullopt},
        {"indy hopping", MascotCharacter::indy, stateWith(Mood::calm), MascotAct::hop},
        {"marble mid-flip", MascotCharacter::marble, stateWith(Mood::calm), MascotAct::flip},
        {"boo tilting", MascotCharacter::boo, stateWith(Mood::typing), MascotAct::tilt},
    };
    QImage sheet(QSize{int(frozenCell * 2), int(frozenCell * std::size(cases))}, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter sheetPainter(&sheet);
    int row = 0;
    for (const Frozen& c : cases) {
        SCOPED_TRACE(c.name);
        RigBench bench(c.character);
        MascotRig& rig = bench.rig;
        rig.fit(QSizeF(frozenCell, frozenCell), 1);
        rig.show(c.state, false);
        bench.clock.advance(std::chrono::seconds(1));  // past the marks' fade in
        MascotPose pose = MascotPose::resting(c.state);
        MascotCanvas still;
        still.character = c.character;
        still.state = c.state;
        double t = bench.now();
        if (c.act) {
            // The act's frames as the behaviour model samples them, caught at a frame's moment.
            const MascotPlaying playing = Mascot::stillPlaying(*c.act, c.character);
            const int n = MascotBrain::bodyFrames(playing.length);
            std::vector<MascotBody> frames;
            for (int k = 0; k < n; ++k)
                frames.push_back(MascotBrain::body(playing, double(k) / (n - 1)));
            const int k = n / 2;
            const double progress = double(k) / (n - 1);
            MascotBrain::face(playing, progress, pose);
            rig.play(frames, playing.length);
            t += progress * playing.length;
            still.act = *c.act;
            still.progress = progress;
        }
        rig.apply(pose, 0);

        QImage live = blank();
        {
            QPainter painter(&live);
            motion::paint(painter, *rig.root, t);
        }
        QImage drawn = blank();
        {
            QPainter painter(&drawn);
            still.paint(painter, QSizeF(frozenCell, frozenCell), Palette::mint(), Shade::light);
        }
        EXPECT_LT(differing(live, drawn), 0.01);
        sheetPainter.drawImage(QPointF(0, row * frozenCell), live);
        sheetPainter.drawImage(QPointF(frozenCell, row * frozenCell), drawn);
        ++row;
    }
    sheetPainter.end();
    const QString folder = testsupport::TestEnvironment::galleryFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(sheet.save(folder + QStringLiteral("/rig-against-still.png")));
}
