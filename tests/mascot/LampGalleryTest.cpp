#include "mascot/StreetLamp.h"
#include "ui/Fonts.h"
#include "ui/Palette.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

// Every lamp head lit and unlit, in the light and the dark scheme, post and light together, to look
// at by eye.
TEST(LampGallery, EveryHeadLitAndUnlitInBothSchemes)
{
    const std::optional<Costume> lamps[] = {std::nullopt,          Costume::lantern, Costume::neonLamp,
                                            Costume::paperLantern, Costume::spotlight, Costume::moonLamp,
                                            Costume::discoBall,    Costume::ufo,     Costume::auroraLamp,
                                            Costume::lavaLamp,     Costume::candle,  Costume::lighthouse};
    constexpr double unit = 120;  // the mascot's square
    const QSize cellSize(int(unit * 1.5), int(unit * 1.2));
    QImage sheet(QSize{cellSize.width() * 12, cellSize.height() * 4}, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    const Palette& palette = Palette::mint();
    int row = 0;
    for (const Shade shade : {Shade::light, Shade::dark})
        for (const bool lit : {true, false}) {
            for (int column = 0; column < 12; ++column) {
                painter.save();
                painter.translate(column * cellSize.width(), row * cellSize.height());
                painter.fillRect(QRect(QPoint(0, 0), cellSize), palette.background.resolve(shade));
                const std::optional<double> level = lit ? std::optional<double>(0.72) : std::nullopt;
                StreetLamp::paint(painter, cellSize.width(), StreetLamp::Part::post, level, lamps[column], palette, shade);
                StreetLamp::paint(painter, cellSize.width(), StreetLamp::Part::light, level, lamps[column], palette, shade);
                painter.restore();
            }
            ++row;
        }
    painter.end();
    const QString folder = testsupport::TestEnvironment::galleryFolder();
    EXPECT_TRUE(sheet.save(folder + QStringLiteral("/lamp-heads.png")));
    // Every head, the plain post's too, sheds light where its unlit self shows none.
    for (const int shadeRow : {0, 2})
        for (int column = 0; column < 12; ++column) {
            const auto cell = [&](int r) {
                return sheet.copy(QRect(QPoint(column * cellSize.width(), r * cellSize.height()), cellSize));
            };
            EXPECT_NE(cell(shadeRow), cell(shadeRow + 1)) << "column " << column << (shadeRow ? " dark" : " light");
        }

    // A hat is no lamp: the same picture as none.
    auto draw = [&](std::optional<Costume> style) {
        QImage image(cellSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        StreetLamp::paint(p, cellSize.width(), StreetLamp::Part::post, 0.5, style, palette, Shade::light);
        return image;
    };
    EXPECT_EQ(draw(Costume::topHat), draw(std::nullopt));
}
