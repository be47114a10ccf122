#include "motion/Layer.h"

#include <gtest/gtest.h>

using namespace motion;

namespace {

std::shared_ptr<Layer> named(QList<Layer*>& all)
{
    auto layer = std::make_shared<Layer>();
    all.append(layer.get());
    return layer;
}

QList<Layer*> order(const Layer& parent)
{
    QList<Layer*> out;
    for (const auto& sub : parent.sublayers())
        out.append(sub.get());
    return out;
}

// From t = 1: a loop without end on `root`, and a blink of 0.15 s on `child`.
void loopAndBlink(Layer& root, Layer& child)
{
    Animation loop = Animation::basic(QStringLiteral("opacity"), 0.0, 1.0, 1);
    loop.repeatCount = Animation::always;
    loop.beginTime = 1;
    root.add(QStringLiteral("loop"), loop);
    Animation blink = Animation::basic(QStringLiteral("transform.scale.y"), 1.0, 0.08, 0.15);
    blink.beginTime = 1;
    child.add(QStringLiteral("blink"), blink);
}

} // namespace

TEST(LayerTree, AddInsertAtTheBackBelowASiblingAndRemove)
{
    QList<Layer*> all;
    Layer root;
    auto a = named(all), b = named(all), c = named(all), d = named(all);
    root.addSublayer(a);
    root.addSublayer(b);
    root.insertSublayer(c, 0);
    EXPECT_EQ(order(root), (QList<Layer*>{c.get(), a.get(), b.get()}));
    root.insertSublayerBelow(d, b.get());
    EXPECT_EQ(order(root), (QList<Layer*>{c.get(), a.get(), d.get(), b.get()}));
    // Moving a layer below a sibling of the same parent.
    root.insertSublayerBelow(b, c.get());
    EXPECT_EQ(order(root), (QList<Layer*>{b.get(), c.get(), a.get(), d.get()}));
    a->removeFromSuperlayer();
    EXPECT_EQ(a->superlayer(), nullptr);
    EXPECT_EQ(order(root), (QList<Layer*>{b.get(), c.get(), d.get()}));
    // Adding to another parent takes it out of the first.
    c->addSublayer(d);
    EXPECT_EQ(order(root), (QList<Layer*>{b.get(), c.get()}));
    EXPECT_EQ(d->superlayer(), c.get());
}

TEST(LayerTree, ALayerRemovedWhileOnlyItsParentHeldItGoesQuietly)
{
    Layer root;
    auto child = std::make_shared<Layer>();
    std::weak_ptr<Layer> watch = child;
    root.addSublayer(std::move(child));
    root.sublayers().front()->removeFromSuperlayer();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(root.sublayers().empty());
}

TEST(LayerTree, GeometryMapsThroughAnchorPositionAndTransform)
{
    Layer layer;
    layer.setBounds(QRectF(0, 0, 100, 100));
    layer.setAnchor(QPointF(0.5, 0.94));
    layer.setPosition(QPointF(50, 94));
    EXPECT_EQ(layer.model().toSuperlayer().map(QPointF(10, 20)), QPointF(10, 20));
    // A quarter turn about the point between the feet.
    layer.setTransform(Transform::rotationZ(M_PI / 2));
    const QPointF turned = layer.model().toSuperlayer().map(QPointF(50, 84));
    EXPECT_NEAR(turned.x(), 60, 1e-9);
    EXPECT_NEAR(turned.y(), 94, 1e-9);
    layer.setTransform(Transform{5, -3, 0, 2, 1});
    const QPointF moved = layer.model().toSuperlayer().map(QPointF(60, 94));
    EXPECT_NEAR(moved.x(), 75, 1e-9);
    EXPECT_NEAR(moved.y(), 91, 1e-9);

    Layer framed;
    framed.setFrame(QRectF(40, 17.7, 20, 19.5));
    EXPECT_EQ(framed.model().bounds, QRectF(0, 0, 20, 19.5));
    EXPECT_EQ(framed.model().position, QPointF(50, 27.45));
}

TEST(LayerTree, FinishedAnimationsArePrunedAndCountedApart)
{
    Layer root;
    auto child = std::make_shared<Layer>();
    root.addSublayer(child);
    loopAndBlink(root, *child);
    EXPECT_TRUE(root.runsFinite(1.1));
    EXPECT_TRUE(root.runsAny(1.1));
    EXPECT_FALSE(root.runsFinite(1.2));
    EXPECT_TRUE(root.runsAny(1.2));
    root.prune(1.2);
    EXPECT_FALSE(child->has(QStringLiteral("blink")));
    EXPECT_TRUE(root.has(QStringLiteral("loop")));
}

TEST(LayerTree, OneWalkMeetsEachRunningAnimationOnItsLayerAndStopsWhenAsked)
{
    Layer root;
    auto first = std::make_shared<Layer>(), second = std::make_shared<Layer>();
    root.addSublayer(first);
    root.addSublayer(second);
    loopAndBlink(root, *first);
    Animation glow = Animation::basic(QStringLiteral("opacity"), 0.0, 1.0, 2);
    glow.beginTime = 1;
    second->add(QStringLiteral("glow"), glow);

    const auto walk = [&](double t, const Layer* stopAt) {
        std::vector<const Layer*> met;
        const bool stopped = root.eachRunning(t, [&](const Layer& layer, const Animation&) {
            met.push_back(&layer);
            return &layer == stopAt;
        });
        return std::pair(met, stopped);
    };
    EXPECT_EQ(walk(1.1, nullptr), std::pair(std::vector<const Layer*>{&root, first.get(), second.get()}, false));
    // The blink is over: its layer is passed by.
    EXPECT_EQ(walk(1.5, nullptr), std::pair(std::vector<const Layer*>{&root, second.get()}, false));
    EXPECT_EQ(walk(1.1, first.get()), std::pair(std::vector<const Layer*>{&root, first.get()}, true));
}
