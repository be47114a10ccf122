#include "motion/DrawingPool.h"
#include "motion/Layer.h"
#include "motion/LayerPainter.h"

#include "support/ImageDifference.h"
#include "support/ProcessTicks.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <cstdlib>
#include <optional>

using namespace motion;

namespace {

QImage picture(const Layer& root, double t, qreal ratio = 1)
{
    QImage image(QSize(100, 100) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, root, t);
    return image;
}

std::shared_ptr<ShapeLayer> square(const QColor& colour)
{
    auto layer = std::make_shared<ShapeLayer>();
    layer->setFrame(QRectF(0, 0, 100, 100));
    QPainterPath path;
    path.addRect(20, 20, 20, 20);
    layer->setPath(path);
    layer->setFill(colour);
    return layer;
}

} // namespace

TEST(LayerPainter, PaintsThroughTheTreesTransformsAtTheGivenTime)
{
    Layer root;
    root.setFrame(QRectF(0, 0, 100, 100));
    auto box = square(Qt::red);
    root.addSublayer(box);
    Animation move = Animation::basic(QStringLiteral("transform.translation.x"), 0.0, 40.0, 1);
    move.beginTime = 1;
    box->add(QStringLiteral("move"), move);
    EXPECT_EQ(picture(root, 0).pixelColor(30, 30), QColor(Qt::red));
    EXPECT_EQ(picture(root, 1.5).pixelColor(30, 30).alpha(), 0);
    EXPECT_EQ(picture(root, 1.5).pixelColor(50, 30), QColor(Qt::red));
    // At twice the pixels, the same place.
    EXPECT_EQ(picture(root, 1.5, 2).pixelColor(100, 60), QColor(Qt::red));
}

TEST(LayerPainter, HiddenTransparentAndClippedLayersPaintNothingThere)
{
    Layer root;
    root.setFrame(QRectF(0, 0, 100, 100));
    auto box = square(Qt::blue);
    root.addSublayer(box);
    box->setHidden(true);
    EXPECT_EQ(picture(root, 0).pixelColor(30, 30).alpha(), 0);
    box->setHidden(false);
    box->setOpacity(0);
    EXPECT_EQ(picture(root, 0).pixelColor(30, 30).alpha(), 0);
    box->setOpacity(0.5);
    EXPECT_NEAR(picture(root, 0).pixelColor(30, 30).alphaF(), 0.5, 0.01);

    auto holder = std::make_shared<Layer>();
    holder->setFrame(QRectF(0, 0, 30, 30));
    holder->setClips(true);
    root.addSublayer(holder);
    holder->addSublayer(square(Qt::green));
    const QImage clipped = picture(root, 0);
    EXPECT_EQ(clipped.pixelColor(25, 25), QColor(Qt::green));
    EXPECT_NE(clipped.pixelColor(35, 35), QColor(Qt::green));
}

TEST(LayerPainter, ScreenBlendLightensAndHueTurnsColours)
{
    Layer root;
    root.setFrame(QRectF(0, 0, 100, 100));
    root.addSublayer(square(QColor(0, 0, 200)));
    auto light = square(QColor(200, 0, 0));
    light->setBlend(Blend::screen);
    root.addSublayer(light);
    const QColor mixed = picture(root, 0).pixelColor(30, 30);
    EXPECT_EQ(mixed.red(), 200);
    EXPECT_EQ(mixed.blue(), 200);

    // A turn of the whole wheel brings a colour back; half a turn moves red toward cyan.
    const QColor red(220, 40, 40);
    const QColor full = turnHue(red, 2 * M_PI);
    EXPECT_NEAR(full.red(), 220, 1);
    EXPECT_NEAR(full.green(), 40, 1);
    const QColor half = turnHue(red, M_PI);
    EXPECT_LT(half.red(), half.green());
    EXPECT_LT(half.red(), half.blue());
}

TEST(LayerPainter, BlurSpreadsALayerBeyondItsEdge)
{
    Layer root;
    root.setFrame(QRectF(0, 0, 100, 100));
    auto box = square(Qt::white);
    box->setBlur(4);
    root.addSublayer(box);
    const QImage image = picture(root, 0);
    EXPECT_GT(image.pixelColor(18, 30).alpha(), 0);
    EXPECT_LT(image.pixelColor(20, 30).alpha(), 255);
    EXPECT_EQ(image.pixelColor(30, 30).alpha(), 255);
}

TEST(LayerPainter, ARasterizedLayerLooksTheSameAndRedrawsAfterAChange)
{
    auto scene = [](bool rasterized) {
        auto root = std::make_shared<Layer>();
        root->setFrame(QRectF(0, 0, 100, 100));
        auto holder = std::make_shared<Layer>();
        holder->setFrame(QRectF(0, 0, 100, 100));
        holder->setRasterized(rasterized);
        holder->addSublayer(square(Qt::darkGreen));
        root->addSublayer(holder);
        return root;
    };
    const auto plain = scene(false);
    const auto kept = scene(true);
    EXPECT_EQ(picture(*kept, 0).pixelColor(30, 30), picture(*plain, 0).pixelColor(30, 30));
    EXPECT_EQ(picture(*kept, 0).pixelColor(50, 50).alpha(), 0);
    // The kept picture is drawn again once something inside changes.
    auto& inner = static_cast<ShapeLayer&>(*kept->sublayers().front()->sublayers().front());
    inner.setFill(Qt::red);
    EXPECT_EQ(picture(*kept, 0).pixelColor(30, 30), QColor(Qt::red));
}

TEST(LayerPainter, ARoundPictureInStripsLaysDownThePixelsOfOneDrawWhereWanted)
{
    // A disc clear outside, turned on a fine screen, with an opaque hub drawn over its middle: drawn
    // in strips only across the disc and around the hub, the frame is the one a whole draw makes
    // but for where its runs of pixels start.
    QImage disc(QSize(240, 240), QImage::Format_ARGB32_Premultiplied);
    disc.setDevicePixelRatio(2);
    disc.fill(Qt::transparent);
    {
        QPainter painter(&disc);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 8; ++i) {
            painter.setBrush(QColor::fromHsv(i * 45, 200, 230, i % 2 ? 200 : 255));
            painter.drawPie(QRectF(2, 2, 116, 116), i * 45 * 16, 45 * 16);
        }
    }
    const QPointF centre(81.5, 77.25);
    const QRectF area(centre - QPointF(60, 60), QSizeF(120, 120));
    for (const double turn : {0.0, 31.0, 45.0, 200.5}) {
        SCOPED_TRACE(turn);
        QImage frames[2];
        for (int way = 0; way < 2; ++way) {
            QImage& frame = frames[way];
            frame = QImage(QSize(340, 320), QImage::Format_ARGB32_Premultiplied);
            frame.setDevicePixelRatio(2);
            frame.fill(QColor(40, 90, 200, 180));
            QPainter painter(&frame);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.save();
            painter.translate(centre);
            painter.rotate(turn);
            painter.translate(-centre);
            if (way == 0)
                painter.drawImage(area, disc);
            else
                drawInStrips(painter, area, disc, {centre, 60, 20});
            painter.restore();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawEllipse(centre, 21, 21);
        }
        // A run of pixels starting elsewhere steps through the picture from elsewhere: where a
        // sample falls on the edge of one of the smooth scaling's sixteenths, it may take the next,
        // a change of at most a sixteenth of the contrast there, in a few pixels of the thousands.
        int apart = 0, most = 0;
        for (int y = 0; y < frames[0].height(); ++y)
            for (int x = 0; x < frames[0].width(); ++x) {
                const QRgb p = frames[0].pixel(x, y), q = frames[1].pixel(x, y);
                if (p == q)
                    continue;
                ++apart;
                for (const int shift : {0, 8, 16, 24})
                    most = std::max(most, std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)));
            }
        EXPECT_LE(most, 16);
        EXPECT_LT(apart, frames[0].width() * frames[0].height() / 500);
    }
}

// A kept picture is mostly the clear margin left round a figure for its moves: laid down by its
// used part alone, it gives the pixels of the whole, however it is scaled or moved, and all but a
// hair's difference at its edges when turned.
TEST(LayerPainter, APictureLaidDownByItsUsedPartGivesThePixelsOfTheWhole)
{
    QImage picture(QSize(320, 320), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, 90, 0, 250);
        fill.setColorAt(0, QColor(230, 120, 40));
        fill.setColorAt(1, QColor(40, 90, 200, 180));
        painter.setBrush(fill);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawRoundedRect(QRectF(120.5, 90.25, 70, 160), 30, 30);
    }
    const QRect used = usedPixels(picture);
    // Everything drawn lies within it, two clear pixels in from its edges.
    int outside = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            outside += picture.pixel(x, y) != 0 && !used.adjusted(2, 2, -2, -2).contains(x, y) ? 1 : 0;
    EXPECT_EQ(outside, 0);
    const QRectF area(-30, -30, 160, 160);
    const PicturePart part = usedPart(picture, area, used);
    ASSERT_FALSE(part.image.isNull());
    EXPECT_LT(part.image.width() * part.image.height(), picture.width() * picture.height() / 3);

    const QTransform moves[] = {QTransform(), QTransform::fromTranslate(3.3, -1.7),
                                QTransform::fromTranslate(50, 90).scale(1.02, 0.97).translate(-50, -90),
                                QTransform::fromTranslate(50, 57).rotate(17).scale(0.9, 1.1).translate(-50, -57)};
    for (const qreal ratio : {1.0, 2.0}) {
        for (const QTransform& move : moves) {
            // As a figure's painter draws: smoothing its shapes, but not the clear edges of a part.
            long waited = 0;
            const auto draw = [&](const QImage& image, const QRectF& where, bool smoothEdges) {
                QImage out(QSize(100, 100) * ratio, QImage::Format_ARGB32_Premultiplied);
                out.setDevicePixelRatio(ratio);
                out.fill(Qt::white);
                QPainter painter(&out);
                painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
                painter.setRenderHint(QPainter::Antialiasing, smoothEdges);
                painter.setTransform(move);
                const long before = testsupport::waitsOfThisThread();
                drawInStrips(painter, where, image);
                waited = testsupport::waitsOfThisThread() - before;
                return out;
            };
            const QImage whole = draw(picture, area, true);
            ASSERT_TRUE(part.clearEdges);
            const QImage alone = draw(part.image, part.area, false);
            // Its strips are laid down in place, none handed to Qt's pool.
            EXPECT_LT(waited, 2) << "at a ratio of " << ratio << ", move " << (&move - moves);
            // Turned, a run of pixels that starts elsewhere in the picture steps through it by a
            // hair's difference, as a draw in strips does: a smoothly sampled edge pixel may differ
            // by a sixteenth of the contrast there.
            EXPECT_LE(testsupport::largestChannelDifference(alone, whole), move.isRotating() ? 16 : 2)
                << "at a ratio of " << ratio << ", move " << (&move - moves);
        }
    }
    EXPECT_TRUE(usedPart(QImage(QSize(8, 8), QImage::Format_ARGB32_Premultiplied), area, {}).image.isNull());
}

TEST(LayerPainter, AColourSetAgainAtEveryTickLeavesTheKeptPicturesStanding)
{
    // A body at the bottom and, over it, a face that blinks without end: the body comes from a
    // picture of its own while the face moves, and the whole from one picture once nothing does.
    for (const bool faceMoves : {false, true}) {
        auto root = std::make_shared<Layer>();
        root->setFrame(QRectF(0, 0, 100, 100));
        auto holder = std::make_shared<Layer>();
        holder->setFrame(QRectF(0, 0, 100, 100));
        holder->setRasterized(true);
        const auto body = square(Qt::darkGreen);
        holder->addSublayer(body);
        const auto face = square(Qt::white);
        if (faceMoves) {
            Animation blink = Animation::basic(QStringLiteral("opacity"), 1.0, 0.2, 0.3);
            blink.repeatCount = Animation::always;
            blink.beginTime = 0.01;
            face->add(QStringLiteral("blink"), blink);
        }
        holder->addSublayer(face);
        root->addSublayer(holder);
        // Ticks a twelfth of a second apart, each setting every colour again, three frames a tick.
        for (int frame = 0; frame < 36; ++frame) {
            if (frame % 3 == 0) {
                body->setFill(Qt::darkGreen);
                face->setFill(Qt::white);
            }
            picture(*root, 0.02 + frame / 36.0);
        }
        // The picture drawn at the last frame is of what the layers hold then.
        const Layer::Raster& kept = faceMoves ? holder->stillRaster() : holder->raster();
        EXPECT_FALSE(kept.image.isNull()) << "face moves: " << faceMoves;
        EXPECT_EQ(kept.count, faceMoves ? 1 : 2) << "face moves: " << faceMoves;
        EXPECT_EQ(kept.version, kept.seen) << "face moves: " << faceMoves;
    }
}

TEST(LayerPainter, APaintTellsTheTallestShapeItDrewLiveInDeviceRows)
{
    // A tall body that glides aside for its first second and, over it, a small face that blinks
    // without end, in a layer kept as a picture.
    struct Figure {
        std::shared_ptr<Layer> root = std::make_shared<Layer>();
        std::shared_ptr<Layer> holder = std::make_shared<Layer>();
        std::shared_ptr<ShapeLayer> body = std::make_shared<ShapeLayer>();
        Figure()
        {
            root->setFrame(QRectF(0, 0, 100, 100));
            holder->setFrame(QRectF(0, 0, 100, 100));
            holder->setRasterized(true);
            body->setFrame(QRectF(0, 0, 100, 100));
            QPainterPath tall;
            tall.addRect(30, 10, 30, 60);
            body->setPath(tall);
            body->setFill(Qt::darkGreen);
            body->add(QStringLiteral("glide"),
                      Animation::basic(QStringLiteral("path"), tall.translated(-10, 0), tall, 1));
            holder->addSublayer(body);
            const auto face = square(Qt::white);
            Animation blink = Animation::basic(QStringLiteral("opacity"), 1.0, 0.2, 0.3);
            blink.repeatCount = Animation::always;
            face->add(QStringLiteral("blink"), blink);
            holder->addSublayer(face);
            root->addSublayer(holder);
        }
        double tallest(double t, qreal ratio, std::optional<QRectF> clip = std::nullopt) const
        {
            QImage image(QSize(100, 100) * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            // In one pass, as a view hands a frame to the drawing pool: there a picture is made in
            // place.
            double tallest = -1;
            DrawingPool pool(1);
            paintInOnePass(&pool, [&] {
                QPainter painter(&image);
                if (clip)
                    painter.setClipRect(*clip);
                tallest = paint(painter, *root, t);
            });
            return tallest;
        }
    };
    // While its outline moves the body is drawn live, in the device's rows; out of sight it counts
    // for nothing.
    const Figure figure;
    EXPECT_DOUBLE_EQ(figure.tallest(0.5, 1), 60);
    EXPECT_DOUBLE_EQ(figure.tallest(0.5, 2), 120);
    EXPECT_DOUBLE_EQ(figure.tallest(0.5, 1, QRectF(0, 80, 100, 20)), 0);
    // A body with nothing to show (no fill, no line) draws nothing, and counts for nothing.
    const Figure clear;
    clear.body->setFill(Qt::transparent);
    EXPECT_DOUBLE_EQ(clear.tallest(0.5, 1), 20);
    // Once the body stands still it lies in its picture and only the face is drawn live (the frame
    // that makes the picture counts its shapes as the picture's, not its own).
    for (int frame = 0; frame < 12; ++frame)
        EXPECT_DOUBLE_EQ(figure.tallest(1.1 + frame / 30.0, 1), 20) << frame;
    EXPECT_FALSE(figure.holder->stillRaster().image.isNull());
}

// A tall smooth shape drawn live (a body whose outline moves, turned a little as in a cartwheel,
// stroked as well as filled): laid down in bands, the walk makes on this thread the pixels of a
// whole draw, at one and two pixels a point and through a part of the picture, and waits for no
// other thread; drawn whole it hands its fills to Qt's pool and waits for them.
TEST(LayerPainter, ATallShapeDrawnLiveInBandsHandsNothingOver)
{
    auto root = std::make_shared<Layer>();
    root->setFrame(QRectF(0, 0, 100, 100));
    auto body = std::make_shared<ShapeLayer>();
    body->setFrame(QRectF(0, 0, 100, 100));
    QPainterPath outline;
    outline.addEllipse(QRectF(22, 6, 52, 88));
    body->setPath(outline);
    body->setFill(QColor(30, 140, 60, 230));
    body->setStroke(QColor(10, 40, 20));
    body->setLineWidth(2.5);
    body->add(QStringLiteral("glide"), Animation::basic(QStringLiteral("path"), outline.translated(-6, 0), outline, 1));
    body->setTransform(Transform{0, 0, 0.2, 1, 1});
    root->addSublayer(body);
    for (const qreal ratio : {1.0, 2.0}) {
        for (const std::optional<QRectF>& part : {std::optional<QRectF>(), std::optional<QRectF>(QRectF(0, 30, 100, 47))}) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << (part ? ", a part" : ""));
            QImage frames[2];
            long waited[2] = {0, 0};
            long waitedInProcess = 0;
            for (const int bands : {0, 16}) {
                QImage& frame = frames[bands ? 1 : 0];
                frame = QImage(QSize(100, 100) * ratio, QImage::Format_ARGB32_Premultiplied);
                frame.setDevicePixelRatio(ratio);
                frame.fill(Qt::white);
                QPainter painter(&frame);
                if (part)
                    painter.setClipRect(*part);
                const long before = testsupport::waitsOfThisThread();
                const long beforeInProcess = testsupport::waitsOfThisProcess();
                for (int again = 0; again < 10; ++again)
                    EXPECT_GT(paint(painter, *root, 0.5, nullptr, bands), 16 * ratio);
                waited[bands ? 1 : 0] = testsupport::waitsOfThisThread() - before;
                if (!bands)
                    waitedInProcess = testsupport::waitsOfThisProcess() - beforeInProcess;
            }
            EXPECT_LE(testsupport::largestChannelDifference(frames[0], frames[1]), 0);
            EXPECT_LT(waited[1], 2);
            // Drawn whole, the fills went to Qt's pool: its threads waited once they had run them,
            // though on a busy machine this thread may find them done and not wait. (Given a single
            // processor, the raster engine keeps its fills in place anyway.)
            if (QThreadPool::globalInstance()->maxThreadCount() > 1) {
                EXPECT_GE(waitedInProcess, 3) << waited[0] << " waits of this thread";
            }
        }
    }
}
