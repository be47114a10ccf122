// The burst's light written pixel by pixel against the same light painted layer by layer: the
// flash's radial fade, and over it the rays as one path filled with theirs.
#include "economy-screen/BurstLight.h"
#include "economy-screen/BurstLook.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegion>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>
#include <vector>

#include <gtest/gtest.h>

namespace {

QColor withAlpha(QRgb colour, double alpha)
{
    QColor out = QColor::fromRgb(colour);
    out.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return out;
}

QImage painted(QSize points, qreal ratio, QPointF c, Rarity rarity, double t, QRgb colour)
{
    QImage image(points * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const burst::Strength strength = burst::of(rarity);
    burst::Flash flash;
    if (burst::flash(rarity, t, flash)) {
        QRadialGradient glow(c, flash.radius);
        glow.setColorAt(0, withAlpha(colour, flash.opacity));
        glow.setColorAt(1, withAlpha(colour, 0));
        painter.setBrush(glow);
        painter.drawEllipse(c, flash.radius, flash.radius);
    }
    const double length = burst::rayLength(t);
    if (strength.rays > 0 && length > 0) {
        QPainterPath rays;
        const double a0 = burst::rayAngle(rarity, t);
        const double half = 0.45 * std::numbers::pi / strength.rays;
        for (int i = 0; i < strength.rays; ++i) {
            const double a = a0 + 2 * std::numbers::pi * i / strength.rays;
            rays.moveTo(c);
            rays.lineTo(c + length * QPointF(std::cos(a - half), std::sin(a - half)));
            rays.lineTo(c + length * QPointF(std::cos(a + half), std::sin(a + half)));
            rays.closeSubpath();
        }
        const double outer = std::max(length, 71.0);
        QRadialGradient light(c, outer);
        light.setColorAt(0, withAlpha(colour, strength.glow * 0.5));
        light.setColorAt(70 / outer, withAlpha(colour, strength.glow * 0.5));
        light.setColorAt(1, withAlpha(colour, 0));
        painter.setBrush(light);
        painter.drawPath(rays);
    }
    return image;
}

struct Difference {
    double mean = 0;  // per channel, over every pixel
    int most = 0;
};

Difference between(const QImage& a, const QImage& b)
{
    Difference out;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (const int shift : {0, 8, 16, 24}) {
                const int d = std::abs(int((p[x] >> shift) & 0xff) - int((q[x] >> shift) & 0xff));
                sum += d;
                out.most = std::max(out.most, d);
            }
        }
    }
    out.mean = sum / (4.0 * a.width() * a.height());
    return out;
}

TEST(BurstLight, WrittenMatchesPaintedAtEachRatio)
{
    // Off centre and cut by the picture's edges, as a frame's part is.
    const QSize points(420, 360);
    const QPointF centre(190.3, 200.6);
    const QRgb gold = qRgb(0xC9, 0x8F, 0x00);
    struct Case {
        Rarity rarity;
        double t;
    } cases[] = {{Rarity::common, 0.3},    {Rarity::rare, 0.05},      {Rarity::rare, 0.45},
                 {Rarity::epic, 0.62},     {Rarity::legendary, 0.25}, {Rarity::legendary, 0.4},
                 {Rarity::legendary, 2.0}, {Rarity::legendary, 3.0},
                 // A ray's side along the columns, then along the rows.
                 {Rarity::legendary, 0.775}, {Rarity::legendary, 1.225}};
    for (const qreal ratio : {1.0, 2.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", rarity " << int(c.rarity) << ", t " << c.t);
            const QImage expected = painted(points, ratio, centre, c.rarity, c.t, gold);
            QImage written(points * ratio, QImage::Format_ARGB32_Premultiplied);
            written.fill(qRgba(1, 2, 3, 4));  // whatever the picture held before is gone
            burst::writeLight(written, written.size(), centre * ratio, ratio, c.rarity, c.t, gold);
            const Difference difference = between(written, expected);
            EXPECT_LT(difference.mean, 0.25);
            EXPECT_LE(difference.most, 16);  // a few pixels where the rays meet
            // The light is there: at the centre about as strong as painted, halfway out as strong.
            const QPoint middle = (centre * ratio).toPoint();
            EXPECT_NEAR(qAlpha(written.pixel(middle)), qAlpha(expected.pixel(middle)), 8);
            const QPoint out = ((centre + QPointF(0, 80)) * ratio).toPoint();
            EXPECT_NEAR(qAlpha(written.pixel(out)), qAlpha(expected.pixel(out)), 2);
        }
    }
}

TEST(BurstLight, OnlyTheGivenPartIsWrittenAndBadInputQuietly)
{
    QImage image(QSize(64, 48), QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgba(9, 9, 9, 9));
    burst::writeLight(image, QSize(32, 1000), QPointF(16, 16), 1, Rarity::legendary, 0.3, qRgb(255, 0, 0));
    EXPECT_NE(image.pixel(16, 16), qRgba(9, 9, 9, 9));
    EXPECT_EQ(image.pixel(40, 16), qRgba(9, 9, 9, 9));
    const QImage before = image;
    burst::writeLight(image, QSize(64, 48), QPointF(16, 16), 0, Rarity::legendary, 0.3, qRgb(255, 0, 0));
    burst::writeLight(image, QSize(64, 48), QPointF(16, 16), std::nan(""), Rarity::legendary, 0.3, qRgb(255, 0, 0));
    QImage other = image.convertToFormat(QImage::Format_RGB32);
    const QImage otherBefore = other;
    burst::writeLight(other, other.size(), QPointF(16, 16), 1, Rarity::legendary, 0.3, qRgb(255, 0, 0));
    EXPECT_EQ(image, before);
    EXPECT_EQ(other, otherBefore);
    // A centre nowhere, or far off, leaves the part clear.
    for (const QPointF centre : {QPointF(std::nan(""), 4), QPointF(4, 1e300), QPointF(-5e5, 5e5)}) {
        QImage cleared = before;
        burst::writeLight(cleared, cleared.size(), centre, 2, Rarity::legendary, 0.3, qRgb(255, 0, 0));
        EXPECT_EQ(cleared.pixel(16, 16), 0u);
    }
    // A time that is not a number is the start.
    QImage start = image, unknown = image;
    burst::writeLight(start, image.size(), QPointF(16, 16), 1, Rarity::epic, 0, qRgb(255, 0, 0));
    burst::writeLight(unknown, image.size(), QPointF(16, 16), 1, Rarity::epic, std::nan(""), qRgb(255, 0, 0));
    EXPECT_EQ(unknown, start);
}

// Asked for some parts of some rows, the light is written there as it is in the whole picture,
// pixel for pixel, through the flash, the rays near and far from the centre, and the rest cleared,
// or, for a caller that reads only the parts, left as it was, whatever it held: parts beyond the
// light's reach or in rows it does not reach are cleared all the same.
TEST(BurstLight, PartsOfRowsAreWrittenAsInTheWholeLight)
{
    const QSize size(300, 260);
    const QPointF centre(141.4, 127.8);
    // Rows 0-9 and 200-259 none; rows 10-129 two parts, one across the centre; rows 130-199 one
    // part running past the picture's edge, and one wholly beyond it.
    std::vector<burst::RowPart> parts;
    std::vector<int> starts{0};
    for (int y = 0; y < size.height(); ++y) {
        if (y >= 10 && y < 130) {
            parts.push_back({3, 40});
            parts.push_back({120, 170});
        } else if (y >= 130 && y < 200) {
            parts.push_back({250, 400});
            parts.push_back({500, 600});
        }
        starts.push_back(int(parts.size()));
    }
    // Far from the centre too, where rows and parts lie beyond the light's reach.
    const QPointF far(141.4, -150.5);
    const QRgb held = qRgba(1, 2, 3, 4);
    struct Case {
        double t;
        QPointF centre;
        bool clearsRest;
    } cases[] = {{0.2, centre, true}, {1.3, centre, true}, {0.2, centre, false}, {1.3, centre, false},
                 {0.4, far, false},   {2.9, far, false},
                 // A ray's side along the columns, then along the rows, where it meets a row
                 // nowhere or all along.
                 {0.775, centre, false}, {1.225, centre, false}, {1.225, centre, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << ", centre " << c.centre.y() << ", clears " << c.clearsRest);
        burst::Rows rows{parts, starts};
        rows.clearsRest = c.clearsRest;
        QImage whole(size, QImage::Format_ARGB32_Premultiplied), some(size, QImage::Format_ARGB32_Premultiplied);
        some.fill(held);
        burst::writeLight(whole, size, c.centre, 1, Rarity::legendary, c.t, qRgb(0xC9, 0x8F, 0x00));
        burst::writeLight(some, size, c.centre, 1, Rarity::legendary, c.t, qRgb(0xC9, 0x8F, 0x00), rows);
        int lit = 0, wantedClear = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const bool wanted = std::ranges::any_of(rows.of(y), [x](const burst::RowPart& part) {
                    return x >= part.first && x < part.last;
                });
                const QRgb rest = c.clearsRest ? 0u : held;
                ASSERT_EQ(some.pixel(x, y), wanted ? whole.pixel(x, y) : rest) << x << "," << y;
                lit += wanted && qAlpha(whole.pixel(x, y)) > 0;
                wantedClear += wanted && whole.pixel(x, y) == 0;
            }
        if (c.centre == centre) {
            EXPECT_GT(lit, 5000);
        }
        // Parts between the rays or beyond the light's reach, cleared all the same (early on the
        // flash lights every part).
        if (c.t > 0.3) {
            EXPECT_GT(wantedClear, 1000);
        }
    }
}

// The fades a light is written from are kept while they stay the same, frame after frame once the
// flash is over: a light written after any other (another time, colour, rarity or scale, or the
// same again) is the light written on its own.
TEST(BurstLight, ALightWrittenAfterAnotherIsTheLightWrittenOnItsOwn)
{
    const QSize size(200, 180);
    const QPointF centre(97.3, 88.6);
    struct Light {
        Rarity rarity;
        double t, scale;
        QRgb colour;
    };
    const Light lights[] = {{Rarity::legendary, 1.3, 1, qRgb(0xC9, 0x8F, 0x00)}, {Rarity::legendary, 1.3, 1, qRgb(0xC9, 0x8F, 0x00)},
                            {Rarity::legendary, 1.316, 1, qRgb(0xC9, 0x8F, 0x00)}, {Rarity::legendary, 1.3, 1, qRgb(0x20, 0x60, 0xF0)},
                            {Rarity::epic, 1.3, 1, qRgb(0x20, 0x60, 0xF0)},         {Rarity::epic, 1.3, 0.5, qRgb(0x20, 0x60, 0xF0)},
                            {Rarity::rare, 0.3, 0.5, qRgb(0x20, 0x60, 0xF0)},       {Rarity::rare, 0.316, 0.5, qRgb(0x20, 0x60, 0xF0)},
                            {Rarity::common, 0.3, 0.5, qRgb(0x20, 0x60, 0xF0)},     {Rarity::legendary, 1.3, 1, qRgb(0xC9, 0x8F, 0x00)}};
    const auto written = [&](const Light& light) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        burst::writeLight(image, size, centre, light.scale, light.rarity, light.t, light.colour);
        return image;
    };
    std::vector<QImage> alone;
    for (const Light& light : lights) {
        // Each on its own: after a light far from it, so that none of its fades is kept.
        written({Rarity::rare, 0.05, 2, qRgb(1, 2, 3)});
        alone.push_back(written(light));
    }
    for (size_t i = 0; i < std::size(lights); ++i) {
        SCOPED_TRACE(testing::Message() << "light " << i);
        EXPECT_EQ(written(lights[i]), alone[i]);
    }
}

} // namespace

TEST(BurstLight, DoubledAsASmoothScalingDoublesIt)
{
    // Premultiplied pixels of every kind, clear ones among them, and odd sizes.
    for (const QSize size : {QSize(37, 23), QSize(1, 1), QSize(2, 5)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        QImage half(size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const int a = (x * 37 + y * 91) % 256;
                half.setPixel(x, y, (x + y) % 5 == 0 ? 0u : qPremultiply(qRgba((x * 13) % 256, (y * 29) % 256, 200, a)));
            }
        QImage scaled(size * 2, QImage::Format_ARGB32_Premultiplied);
        scaled.fill(Qt::transparent);
        {
            QPainter painter(&scaled);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size * 2)), half);
        }
        // Into a bigger picture than needed: the rest is left as it was.
        QImage doubled(size * 2 + QSize(3, 3), QImage::Format_ARGB32_Premultiplied);
        doubled.fill(qRgba(9, 9, 9, 9));
        burst::doubleSize(half, size, doubled);
        const Difference difference = between(doubled.copy(QRect(QPoint(0, 0), size * 2)), scaled);
        // The scaling truncates its sums where this rounds them: about a level apart, three at most.
        EXPECT_LE(difference.most, 3);
        EXPECT_LT(difference.mean, 1.5);
        EXPECT_EQ(doubled.pixel(size.width() * 2 + 1, 0), qRgba(9, 9, 9, 9));
        EXPECT_EQ(doubled.pixel(0, size.height() * 2 + 1), qRgba(9, 9, 9, 9));
    }
    // Pictures of other formats are left alone.
    QImage other(QSize(4, 4), QImage::Format_RGB32), to(QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
    other.fill(Qt::red);
    to.fill(Qt::transparent);
    burst::doubleSize(other, other.size(), to);
    EXPECT_EQ(to.pixel(0, 0), 0u);
}

// Each doubled pixel is exactly its sums: three parts its own half pixel's row doubled along (three
// parts the pixel, one its neighbour on its side) to one part the row above or below it, rounded,
// whichever pass the processor takes and for rows of every length the passes step through.
TEST(BurstLight, EachDoubledPixelIsItsNeighboursSums)
{
    for (const QSize size : {QSize(1, 3), QSize(2, 2), QSize(5, 4), QSize(9, 3), QSize(12, 2), QSize(37, 5)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        QImage half(size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                half.setPixel(x, y, qPremultiply(qRgba((x * 53 + y) % 256, (y * 71 + x * 3) % 256, (x * y * 17) % 256,
                                                       (x * 37 + y * 91 + 40) % 256)));
        QImage doubled(size * 2, QImage::Format_ARGB32_Premultiplied);
        burst::doubleSize(half, size, doubled);
        const auto at = [&](int x, int y) {
            return half.pixel(std::clamp(x, 0, size.width() - 1), std::clamp(y, 0, size.height() - 1));
        };
        for (int y = 0; y < doubled.height(); ++y)
            for (int x = 0; x < doubled.width(); ++x) {
                const int hx = x / 2, hy = y / 2, nx = hx + (x % 2 ? 1 : -1), ny = hy + (y % 2 ? 1 : -1);
                const auto channel = [&](int shift) {
                    const auto c = [&](QRgb p) { return int((p >> shift) & 0xff); };
                    const int near = 3 * c(at(hx, hy)) + c(at(nx, hy)), far = 3 * c(at(hx, ny)) + c(at(nx, ny));
                    return (3 * near + far + 8) >> 4;
                };
                const QRgb expected = qRgba(channel(16), channel(8), channel(0), channel(24));
                ASSERT_EQ(doubled.pixel(x, y), expected) << x << "," << y;
            }
    }
}

// Pictures of other formats are left alone, and nothing is written.
TEST(BurstLight, LaidOverOnlyPicturesOfItsFormats)
{
    QImage beneath(QSize(8, 8), QImage::Format_ARGB32_Premultiplied), light(QSize(4, 4), QImage::Format_ARGB32_Premultiplied);
    beneath.fill(Qt::red);
    light.fill(Qt::transparent);
    QImage other(QSize(8, 8), QImage::Format_RGB16);
    other.fill(Qt::blue);
    const QImage before = other;
    EXPECT_FALSE(burst::lightOver(other, QPoint(), beneath, QRegion(0, 0, 8, 8), light, light.size(), QPoint(), true));
    EXPECT_EQ(other, before);
    QImage to(QSize(8, 8), QImage::Format_RGB32);
    to.fill(Qt::blue);
    EXPECT_FALSE(burst::lightOver(to, QPoint(), beneath.convertToFormat(QImage::Format_RGB32), QRegion(0, 0, 8, 8), light,
                                  light.size(), QPoint(), true));
    EXPECT_EQ(to.pixel(0, 0), QColor(Qt::blue).rgb());
    // Placed partly off the window's pixels, it writes only what lies on them.
    EXPECT_TRUE(burst::lightOver(to, QPoint(5, -3), beneath, QRegion(0, 0, 8, 8), light, light.size(), QPoint(), true));
    EXPECT_EQ(to.pixel(5, 0), QColor(Qt::red).rgb());
    EXPECT_EQ(to.pixel(4, 0), QColor(Qt::blue).rgb());
    EXPECT_EQ(to.pixel(7, 4), QColor(Qt::red).rgb());
    EXPECT_EQ(to.pixel(7, 5), QColor(Qt::blue).rgb());
}

// Once the light is settled, a frame that writes the pixels the rays cover whole as the held light
// and lays down the light held over the picture there is, pixel for pixel, the frame that shades
// and blends them: held once for every frame after, whichever way the rays stand, at a pixel a point
// and between, over opaque and translucent pictures, into windows with and without alpha, in parts
// cut anyhow and running off the light; before the light settles nothing is written as held.
TEST(BurstLight, TheHeldLightLaidDownIsTheLightBlended)
{
    const QSize points(360, 330);
    const QRgb colour = qRgb(0xAF, 0x52, 0xDE);
    for (const qreal scale : {1.0, 1.5}) {
        for (const bool alpha : {false, true}) {
            const QSize pixels = (QSizeF(points) * scale).toSize();
            QImage beneath(pixels, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < pixels.height(); ++y)
                for (int x = 0; x < pixels.width(); ++x) {
                    const int a = !alpha ? 255 : (x / 30 + y / 20) % 3 == 0 ? 0 : (x * 7 + y) % 256;
                    beneath.setPixel(x, y, qPremultiply(qRgba((x * 3) % 256, (y * 5) % 256, (x + y) % 256, a)));
                }
            // The light's own picture starts off its centre, as a frame's cut by what it repaints.
            const QPoint lightAt(7, 3);
            const QSize size = pixels - QSize(lightAt.x(), lightAt.y()) - QSize(2, 9);
            const QPointF centre = QPointF(180, 165) * scale;
            QImage held(pixels, QImage::Format_ARGB32_Premultiplied);
            burst::holdOver(held, beneath, QRegion(beneath.rect()), centre, scale, Rarity::legendary, colour);
            for (const double t : {0.6, 0.9, 1.37, 2.2, 2.95}) {
                SCOPED_TRACE(testing::Message() << "scale " << scale << ", alpha " << alpha << ", t " << t);
                // Bands of parts: cut at odd pixels, one running past the light's end.
                std::vector<burst::RowPart> parts;
                std::vector<int> starts{0};
                QRegion repainted;
                for (int y = 0; y < size.height(); ++y) {
                    if (y % 40 < 29) {
                        parts.push_back({(y * 7) % 50, 90 + (y * 3) % 70});
                        parts.push_back({170, 171});
                        parts.push_back({200 + y % 13, size.width() + 30});
                        for (const burst::RowPart& part : std::span(parts).last(3))
                            repainted += QRect(part.first + lightAt.x(), y + lightAt.y(), part.last - part.first, 1);
                    }
                    starts.push_back(int(parts.size()));
                }
                repainted &= beneath.rect();
                burst::Rows rows{parts, starts};
                rows.clearsRest = false;
                QImage plain(pixels, QImage::Format_ARGB32_Premultiplied);
                plain.fill(qRgba(1, 2, 3, 4));
                QImage heldLight = plain.copy();
                burst::writeLight(plain, size, centre - lightAt, scale, Rarity::legendary, t, colour, rows);
                rows.heldInside = true;
                burst::writeLight(heldLight, size, centre - lightAt, scale, Rarity::legendary, t, colour, rows);
                int inside = 0;
                for (int y = 0; y < size.height(); ++y)
                    for (int x = 0; x < size.width(); ++x)
                        inside += heldLight.pixel(x, y) == burst::heldPixel;
                if (burst::settled(Rarity::legendary, t)) {
                    EXPECT_GT(inside, 5000);
                } else {
                    EXPECT_EQ(inside, 0);
                }
                for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
                    QImage blended(pixels + QSize(5, 5), format), laid(pixels + QSize(5, 5), format);
                    blended.fill(qRgb(12, 200, 34));
                    laid.fill(qRgb(12, 200, 34));
                    ASSERT_TRUE(burst::lightOver(blended, QPoint(3, 2), beneath, repainted, plain, size, lightAt, false));
                    ASSERT_TRUE(burst::lightOver(laid, QPoint(3, 2), beneath, repainted, heldLight, size, lightAt, false, &held));
                    ASSERT_EQ(laid, blended);
                }
            }
        }
    }
}
