#include "sound/Nudge.h"
#include "ui/Fonts.h"
#include "ui/Palette.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using PictureMood = MascotState::Mood;

MascotState pictureState(PictureMood mood, double fatigue = 0, int streak = 0)
{
    MascotState state;
    state.mood = mood;
    state.fatigue = fatigue;
    state.streak = streak;
    return state;
}

// The pixels of a picture that are not its background.
int figurePixels(const QImage& image, QColor background)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                ++count;
    return count;
}

} // namespace

TEST(NotificationPicture, OpaqueTwoFiftySixSquareOnAccentSoftInEitherShade)
{
    const Palette& palette = Palette::named(QStringLiteral("grape"));
    for (Shade shade : {Shade::light, Shade::dark}) {
        const QImage picture = Nudge::picture(MascotCharacter::pinky, pictureState(PictureMood::calm), palette, shade,
                                              {Costume::bowtie, Costume::sunglasses, Costume::partyHat});
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(256, 256));
        EXPECT_EQ(picture.devicePixelRatio(), 2);
        EXPECT_FALSE(picture.hasAlphaChannel());
        const QColor background = palette.accentSoft.resolve(shade);
        for (QPoint corner : {QPoint(0, 0), QPoint(255, 0), QPoint(0, 255), QPoint(255, 255), QPoint(20, 128)})
            EXPECT_EQ(picture.pixelColor(corner), background) << corner.x() << "," << corner.y();
        // The figure sits in the middle, inside the 12-point margin (24 pixels).
        EXPECT_NE(picture.pixelColor(128, 128), background);
        const QImage margin = picture.copy(0, 0, 256, 24);
        EXPECT_EQ(figurePixels(margin, background), 0);
        EXPECT_GT(figurePixels(picture, background), 256 * 256 / 8);
    }
    EXPECT_NE(palette.accentSoft.resolve(Shade::light), palette.accentSoft.resolve(Shade::dark));
}

TEST(NotificationPicture, CostumesOfTheFourSlotsInDrawingOrderNeverTheLamp)
{
    const std::map<Costume::Slot, Costume> everything{
        {Costume::Slot::head, Costume::wizardHat}, {Costume::Slot::eyes, Costume::monocle},
        {Costume::Slot::face, Costume::mustache},  {Costume::Slot::neck, Costume::scarf},
        {Costume::Slot::lamp, Costume::lantern},
    };
    EXPECT_EQ(Nudge::pictureCostumes(everything),
              (QList<Costume>{Costume::scarf, Costume::mustache, Costume::monocle, Costume::wizardHat}));
    EXPECT_EQ(Nudge::pictureCostumes({{Costume::Slot::head, Costume::halo}, {Costume::Slot::lamp, Costume::ufo}}),
              QList<Costume>{Costume::halo});
    EXPECT_TRUE(Nudge::pictureCostumes({}).isEmpty());

    // A costume changes the picture; the lamp would not be drawn at all.
    const Palette& palette = Palette::mint();
    const MascotState calm = pictureState(PictureMood::calm);
    const QImage bare = Nudge::picture(MascotCharacter::razare, calm, palette, Shade::light, {});
    const QImage dressed = Nudge::picture(MascotCharacter::razare, calm, palette, Shade::light,
                                          Nudge::pictureCostumes(everything));
    EXPECT_NE(bare, dressed);
    EXPECT_EQ(bare, Nudge::picture(MascotCharacter::razare, calm, palette, Shade::light,
                                   Nudge::pictureCostumes({{Costume::Slot::lamp, Costume::lantern}})));
}

// A sheet of pictures as the notices show them, light above dark, written into the gallery folder
// to look at.
TEST(NotificationPicture, GallerySheet)
{
    Fonts::registerAll();
    struct Shown {
        MascotCharacter character;
        MascotState state;
        QList<Costume> costumes;
        const char* palette;
        const char* label;
    };
    const QList<Shown> shown{
        {MascotCharacter::razare, pictureState(PictureMood::exhausted, 1.2), {}, "mint", "break 1.2"},
        {MascotCharacter::pinky, pictureState(PictureMood::celebrating, 0, 7), {Costume::bowtie, Costume::heartGlasses, Costume::bunnyEars}, "grape", "streak 7"},
        {MascotCharacter::robo, pictureState(PictureMood::tired, 0.9), {Costume::scarf, Costume::nerdGlasses, Costume::beanie}, "sky", "bedtime"},
        {MascotCharacter::gramps, pictureState(PictureMood::celebrating), {Costume::goldChain, Costume::mustache, Costume::topHat}, "mango", "points"},
        {MascotCharacter::boo, pictureState(PictureMood::calm), {Costume::lei, Costume::starShades}, "peach", "rested"},
        {MascotCharacter::marble, pictureState(PictureMood::typing), {Costume::medal, Costume::freckles, Costume::sleepMask, Costume::wizardHat}, "electric", "eyes"},
    };
    constexpr int cell = 128, label = 16;
    QImage sheet(QSize(int(shown.size()) * cell * 2, 2 * (cell + label) * 2), QImage::Format_RGB32);
    sheet.setDevicePixelRatio(2);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(Fonts::ui(10));
    for (int row = 0; row < 2; ++row) {
        const Shade shade = row == 0 ? Shade::light : Shade::dark;
        painter.fillRect(QRectF(0, row * (cell + label), shown.size() * cell, cell + label),
                         shade == Shade::light ? QColor(Qt::white) : QColor(0x1c, 0x1c, 0x1e));
        for (int i = 0; i < shown.size(); ++i) {
            const Shown& s = shown.at(i);
            const QImage picture = Nudge::picture(s.character, s.state, Palette::named(QLatin1String(s.palette)), shade,
                                                  s.costumes);
            ASSERT_EQ(picture.size(), QSize(256, 256));
            painter.drawImage(QPointF(i * cell, row * (cell + label)), picture);
            painter.setPen(shade == Shade::light ? Qt::black : Qt::white);
            painter.drawText(QRectF(i * cell, row * (cell + label) + cell, cell, label), Qt::AlignCenter,
                             QLatin1String(s.label));
        }
    }
    painter.end();
    const QString folder = testsupport::TestEnvironment::galleryFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(sheet.save(folder + QStringLiteral("/notification-pictures.png")));
    // The lower row is in the dark shade: its first picture lies on mint's dark soft accent.
    EXPECT_EQ(sheet.pixel(QPoint(4, 2 * (cell + label) + 4)), Palette::mint().accentSoft.resolve(Shade::dark).rgb());
    // One picture alone, at its own pixels, as a server receives it.
    EXPECT_TRUE(Nudge::picture(MascotCharacter::pinky, pictureState(PictureMood::celebrating, 0, 30), Palette::mint(),
                               Shade::dark, {Costume::cape, Costume::clownNose, Costume::threeDGlasses, Costume::halo})
                    .save(folder + QStringLiteral("/notification-picture.png")));
}
