#include "mascot/EntranceScenery.h"
#include "mascot/MascotCanvas.h"
#include "ui/Fonts.h"
#include "ui/Palette.h"

#include "support/TestEnvironment.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

int visiblePixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ++n;
    return n;
}

QImage scenery(Entrance entrance, Entrance::State state, double m = 100)
{
    QImage image = blank(QSize(240, 240));
    QPainter painter(&image);
    EntranceScenery{entrance, state, m}.paint(painter, QPointF(120, 200));
    return image;
}

} // namespace

TEST(EntranceScenery, NothingShowsWhileTheWayIsZero)
{
    for (const Entrance entrance : Entrance::allCases()) {
        Entrance::State state = EntrancePortrait::state(entrance);
        EXPECT_GT(visiblePixels(scenery(entrance, state)), 0) << entrance.rawValue().toStdString();
        state.way = 0;
        EXPECT_EQ(visiblePixels(scenery(entrance, state)), 0) << entrance.rawValue().toStdString();
    }
}

TEST(EntranceScenery, TheWayFadesTheSceneryAsOnePicture)
{
    // The shaft's core over its own glow: at half the way, half the opacity, not two halves laid
    // over each other.
    const QImage full = scenery(Entrance::beam, {1, 1, 1, 0, 0});
    const QImage half = scenery(Entrance::beam, {1, 1, 0.5, 0, 0});
    const QPoint core(120, 190);
    ASSERT_GT(qAlpha(full.pixel(core)), 100);
    EXPECT_NEAR(qAlpha(half.pixel(core)), qAlpha(full.pixel(core)) / 2.0, 3);
    EXPECT_EQ(EntranceScenery::frame(100, QPointF(120, 200)), QRectF(74, 68, 92, 132));
}

TEST(EntranceScenery, AClosedPortalShrinksToAThousandthAndItsFloorLightGoes)
{
    EXPECT_DOUBLE_EQ(Portal::scale(0), 0.001);
    EXPECT_DOUBLE_EQ(Portal::scale(0.4), 0.4);
    QImage image = blank(QSize(240, 240));
    QPainter painter(&image);
    Portal{0, 0.5, 100}.paint(painter, EntranceScenery::frame(100, QPointF(120, 200)));
    painter.end();
    // A speck at most where the ring's centre is; nothing on the floor.
    EXPECT_LE(visiblePixels(image), 4);
    EXPECT_EQ(Portal::colors().front(), Portal::colors().back());
}

TEST(EntranceScenery, SmokeSwellsFromAFractionAndClearsCompletely)
{
    const double sizes[9] = {0.46, 0.42, 0.4, 0.44, 0.4, 0.42, 0.5, 0.5, 0.62};
    const double reaches[9] = {0.3, 0.34, 0.32, 0.18, 0.32, 0.34, 0.2, 0.2, 0};
    const auto start = Smoke{0, 100}.puffs();
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_NEAR(start[i].diameter, 0.45 * 100 * sizes[i], 1e-9) << i;
        EXPECT_NEAR(std::hypot(start[i].offset.x(), start[i].offset.y()), 0.3 * reaches[i] * 100, 1e-9) << i;
        EXPECT_DOUBLE_EQ(start[i].opacity, 1);
    }
    EXPECT_NEAR(start[0].offset.y(), -0.3 * 0.3 * 100, 1e-9);  // −90° is straight up
    const auto end = Smoke{1, 100}.puffs();
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(end[i].opacity, 0) << i;
        EXPECT_NEAR(end[i].diameter, 100 * sizes[i], 1e-9) << i;
    }
    EXPECT_NEAR(end[8].offset.y(), -12, 1e-9);  // the whole cloud has drifted up by 0.12 m
    EXPECT_EQ(visiblePixels(scenery(Entrance::puff, {1, 1, 1, 0, 1})), 0);
}

TEST(EntranceScenery, TheDoorLeafTurnsTowardsTheViewer)
{
    const QSizeF leaf(60, 95);
    const Doorway::Leaf closed{0, Doorway::wood(), Doorway::woodDark(), Doorway::brass()};
    const QPolygonF flat = closed.outline(leaf);
    EXPECT_EQ(flat.size(), 16);  // two corners of seven points and the two square bottom corners
    EXPECT_NEAR(flat.boundingRect().width(), 60, 1e-9);
    EXPECT_NEAR(flat.boundingRect().top(), 0, 1e-9);
    EXPECT_NEAR(flat.boundingRect().height(), 95, 1e-9);
    EXPECT_EQ(closed.project(1, 1, leaf), QPointF(60, 95));

    const Doorway::Leaf wide{1, Doorway::wood(), Doorway::woodDark(), Doorway::brass()};
    const QRectF turned = wide.outline(leaf).boundingRect();
    EXPECT_NEAR(turned.width(), 60 * std::cos(78 * M_PI / 180), 1e-9);
    // The free edge's top rises by L = 0.07 h sin θ; its bottom stays on the floor.
    EXPECT_NEAR(wide.project(1, 0, leaf).y(), -0.07 * 95 * std::sin(78 * M_PI / 180), 1e-9);
    EXPECT_NEAR(wide.project(1, 1, leaf).y(), 95, 1e-9);
    EXPECT_NEAR(wide.knob(leaf).width(), 1.5, 1e-9);  // 0.1 · 60 · cos 78° is under 1.5
    EXPECT_NEAR(wide.knob(leaf).height(), 6, 1e-9);
    EXPECT_NEAR(wide.highlight(leaf).width(), 1, 1e-9);
    EXPECT_NEAR(closed.knob(leaf).width(), 6, 1e-9);

    // Open, the leaf darkens: the same spot near the hinge is darker.
    auto at = [&](const Doorway::Leaf& l) {
        QImage image = blank(QSize(60, 100));
        QPainter painter(&image);
        painter.translate(0, 5);
        l.paint(painter, leaf);
        painter.end();
        return QColor(image.pixel(3, 50)).lightnessF();
    };
    EXPECT_LT(at(wide), at(closed));
}

TEST(EntranceScenery, APortraitFitsTheMascotAndItsEntranceToTheSpace)
{
    const EntrancePortrait::Layout layout = EntrancePortrait::layout(QSizeF(100, 100));
    EXPECT_NEAR(layout.side, 100 / 1.2, 1e-9);
    EXPECT_NEAR(layout.mascot, 0.8 * 100 / 1.2, 1e-9);
    EXPECT_NEAR(layout.figure.width(), 0.82 * layout.mascot, 1e-9);
    EXPECT_NEAR(layout.figure.bottom(), 100, 1e-9);
    EXPECT_NEAR(layout.figure.center().x(), 50, 1e-9);
    EXPECT_NEAR(EntrancePortrait::layout(QSizeF(60, 200)).side, 60, 1e-9);

    struct Row {
        Entrance entrance;
        Entrance::State state;
        bool veils;
    };
    const Row rows[] = {{Entrance::beam, {1, 1, 0.75, 0, 0}, false},
                        {Entrance::puff, {1, 1, 0.8, 0, 0.6}, true},
                        {Entrance::door, {1, 1, 1.0, 0.85, 0}, false},
                        {Entrance::portal, {1, 1, 1.0, 1.0, 0.6}, false}};
    for (const Row& row : rows) {
        EXPECT_EQ(EntrancePortrait::state(row.entrance), row.state) << row.entrance.rawValue().toStdString();
        EXPECT_EQ(EntrancePortrait::veils(row.entrance), row.veils) << row.entrance.rawValue().toStdString();
    }

    // The smoke in front changes the mascot's own pixels; the door behind leaves its middle alone.
    Fonts::registerAll();
    const QSizeF space(160, 160);
    auto portrait = [&](std::optional<Entrance> entrance) {
        QImage image = blank(space.toSize());
        QPainter painter(&image);
        if (entrance) {
            EntrancePortrait{*entrance, MascotCharacter::razare, {}}.paint(painter, space, Palette::mint(), Shade::light);
        } else {
            const auto l = EntrancePortrait::layout(space);
            MascotCanvas canvas;
            canvas.state.warmth = 0.5;
            painter.translate(l.figure.topLeft());
            canvas.paint(painter, l.figure.size(), Palette::mint(), Shade::light);
        }
        return image;
    };
    const QImage alone = portrait(std::nullopt);
    const QPoint middle = EntrancePortrait::layout(space).figure.center().toPoint();
    EXPECT_EQ(portrait(Entrance::door).pixel(middle), alone.pixel(middle));
    EXPECT_NE(portrait(Entrance::puff).pixel(middle), alone.pixel(middle));
}

// Each entrance coming and going at key moments, with the visitor drawn as the visit panel draws it
// (shown as opacity, scale about its bottom centre), and the four portraits, to look at by eye.
TEST(EntranceScenery, GalleryOfTheFourEntrancesAtKeyMoments)
{
    Fonts::registerAll();
    const double m = 80;
    const QSize cell(150, 170);
    const double comingTimes[] = {0.05, 0.2, 0.35, 0.5, 0.7, 1.0, 1.2, 1.45};
    const double goingTimes[] = {0.05, 0.2, 0.35, 0.5, 0.7, 0.9, 1.1, 1.25};
    const int columns = 8;
    QImage sheet(QSize(cell.width() * columns, cell.height() * 9), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(58, 62, 74));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    const Palette& palette = Palette::mint();
    int row = 0;
    for (const Entrance entrance : Entrance::allCases()) {
        for (const bool coming : {true, false}) {
            for (int column = 0; column < columns; ++column) {
                const double t = coming ? comingTimes[column] : goingTimes[column];
                const Entrance::State state = coming ? entrance.coming(t) : entrance.going(t);
                const QPointF foot(column * cell.width() + cell.width() / 2.0, row * cell.height() + cell.height() - 14);
                auto visitor = [&] {
                    if (state.shown <= 0)
                        return;
                    painter.save();
                    painter.setOpacity(std::clamp(state.shown, 0.0, 1.0));
                    painter.translate(foot);
                    painter.scale(state.scale, state.scale);
                    MascotCanvas canvas;
                    canvas.state.warmth = 0.5;
                    painter.translate(-m / 2, -m);
                    canvas.paint(painter, QSizeF(m, m), palette, Shade::dark);
                    painter.restore();
                };
                const EntranceScenery scenery{entrance, state, m};
                if (entrance != Entrance::puff)
                    scenery.paint(painter, foot);
                visitor();
                if (entrance == Entrance::puff)
                    scenery.paint(painter, foot);
            }
            ++row;
        }
    }
    for (int column = 0; column < 4; ++column) {
        painter.save();
        painter.translate(column * cell.width() * 2, row * cell.height());
        painter.fillRect(QRectF(0, 0, cell.width() * 2, cell.height()), palette.background.resolve(Shade::light));
        painter.translate(cell.width() / 2.0, 0);
        EntrancePortrait{Entrance::allCases()[size_t(column)], MascotCharacter::razare, {}}.paint(
            painter, QSizeF(cell.width(), cell.height()), palette, Shade::light);
        painter.restore();
    }
    painter.end();
    EXPECT_TRUE(sheet.save(testsupport::TestEnvironment::galleryFolder() + QStringLiteral("/entrance-scenery.png")));
    // At the end of each coming the visitor has arrived: its middle stands over its foot.
    for (int entrance = 0; entrance < int(Entrance::count); ++entrance) {
        const int foot = 2 * entrance * cell.height() + cell.height() - 14;
        EXPECT_NE(sheet.pixel((columns - 1) * cell.width() + cell.width() / 2, foot - int(m / 2)), qRgb(58, 62, 74))
            << entrance;
    }
}
