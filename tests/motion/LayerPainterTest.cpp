#include "motion/Layer.h"
#include "motion/LayerPainter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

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
