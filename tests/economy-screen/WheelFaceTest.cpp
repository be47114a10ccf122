// The wheel turns a kept picture of its face: drawn turned, it must look like the face drawn turned
// from scratch, on plain and fine screens.
#include "../ui/ThemeFixture.h"

#include "economy-screen/BurstLight.h"
#include "economy-screen/BurstLook.h"
#include "economy-screen/CardServices.h"
#include "economy-screen/WheelDrawing.h"
#include "economy-screen/WheelTurn.h"
#include "economy-screen/WheelViews.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/fake/FakeRandom.h"
#include "support/HeldWallet.h"
#include "support/RegionArea.h"
#include "support/TestEnvironment.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <vector>

namespace {

struct FaceRig {
    QTemporaryDir dir;
    platform::Defaults defaults;
    platform::fake::FakeColorScheme scheme;
    Theme theme{defaults, scheme};
    Translations translations{dir.path()};
    Words words;
    platform::fake::FakeClock clock;
    platform::fake::FakeRandom random;
    testsupport::HeldWallet heldWallet{dir.filePath(QStringLiteral("collection.json")), clock};
    Inventory& inventory = *heldWallet;
    WheelStageModel model{{inventory, random, [](std::chrono::milliseconds, std::function<void()>) {}}};
    CardServices services{theme, InterfaceText(defaults, translations, words), inventory, defaults, clock, random, {},
                          [](std::chrono::milliseconds, std::function<void()>) {}, {}};
    FaceRig() { Fonts::registerAll(); }
};

} // namespace

TEST(WheelFace, TheKeptFaceDrawnTurnedMatchesTheFaceDrawnTurned)
{
    struct Case {
        qreal ratio;
        double rotation;  // degrees, clockwise
    };
    const Case cases[] = {{1, 0}, {1, 37.3}, {2, 0}, {2, 211.7}, {2, 1000.9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << ", rotation " << c.rotation);
        FaceRig rig;
        WheelPlay wheel(rig.services, rig.model);
        emit rig.model.turned(0, c.rotation);
        rig.clock.advance(std::chrono::milliseconds(qint64(wheel::turnSeconds * 1000) + 100));
        ASSERT_DOUBLE_EQ(wheel.shownRotation(), c.rotation);
        const QImage kept = renderWidget(wheel, c.ratio, wheel.sizeHint());

        // The same face drawn turned from scratch, where the wheel stands in its column.
        QImage live(kept.size(), QImage::Format_ARGB32_Premultiplied);
        live.setDevicePixelRatio(c.ratio);
        live.fill(Qt::transparent);
        const QPointF centre(wheel.width() / 2.0, 16 + 185);
        {
            QPainter painter(&live);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(centre);
            painter.rotate(c.rotation);
            painter.translate(-centre);
            wheeldrawing::face(painter, QRectF(centre - QPointF(175, 175), QSizeF(350, 350)),
                               WheelPlay::slices(wheel::regular(), rig.theme.shade()), 0, c.ratio);
        }

        // Compared on the ring between the hub and the rim lights' outer edge, where the face alone shows.
        int compared = 0, apart = 0;
        double total = 0;
        for (int y = 0; y < kept.height(); ++y) {
            for (int x = 0; x < kept.width(); ++x) {
                const QPointF at = QPointF(x + 0.5, y + 0.5) / c.ratio - centre;
                const qreal r = std::hypot(at.x(), at.y());
                if (r < 60 || r > 172)
                    continue;
                const QColor a = kept.pixelColor(x, y), b = live.pixelColor(x, y);
                const int difference = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                                 std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
                total += difference;
                apart += difference > 40;
                ++compared;
            }
        }
        ASSERT_GT(compared, 0);
        EXPECT_LT(total / compared, 2.5);              // on average all but equal
        EXPECT_LT(double(apart) / compared, 0.01);     // off by more only along a few edges
    }
}

// Whatever a frame shows differently from the frame before lies in what the burst says changed:
// drawn whole at two times, the two pictures differ nowhere else, at either ratio. Once the flash
// is over, that is well short of the frame: the rays' edges, close together near the middle, and
// the confetti.
TEST(PrizeBurst, AFrameChangesOnlyWhereTheBurstSaysItDoes)
{
    const QSize size(780, 720);
    const auto drawn = [&](Rarity rarity, double t, qreal ratio) {
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        wheeldrawing::burst(painter, QRectF(QPointF(), size), rarity, t, QColor(0xC9, 0x8F, 0x00), Qt::yellow, Qt::blue,
                            QRectF(QPointF(), size));
        return image;
    };
    struct Case {
        Rarity rarity;
        double from, to;
    } cases[] = {{Rarity::legendary, 0.0, 0.016}, {Rarity::legendary, 0.2, 0.216}, {Rarity::common, 0.4, 0.42},
                 {Rarity::legendary, 0.6, 0.616}, {Rarity::legendary, 0.69, 0.706}, {Rarity::rare, 0.49, 0.51},
                 {Rarity::legendary, 0.9, 0.917}, {Rarity::legendary, 1.5, 1.55},
                 {Rarity::epic, 2.2, 2.216},      {Rarity::rare, 2.79, 2.81},      {Rarity::legendary, 2.95, 3.0},
                 {Rarity::common, 1.0, 1.1},      {Rarity::legendary, 1.0, 1.2},   {Rarity::epic, 2.0, 2.25},
                 {Rarity::rare, 1.3, 1.55},       {Rarity::legendary, 2.5, 2.6}};
    for (const qreal ratio : {1.0, 2.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", rarity " << int(c.rarity) << ", " << c.from << " to " << c.to);
            const QRegion changed = burst::changed(c.rarity, size, c.from, c.to);
            const QImage before = drawn(c.rarity, c.from, ratio), after = drawn(c.rarity, c.to, ratio);
            int outside = 0;
            for (int y = 0; y < before.height(); ++y) {
                const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
                const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
                for (int x = 0; x < before.width(); ++x)
                    if (a[x] != b[x] && !changed.contains(QPoint(int(x / ratio), int(y / ratio))))
                        ++outside;
            }
            EXPECT_EQ(outside, 0);
        }
    }
    EXPECT_LT(testsupport::areaOf(burst::changed(Rarity::legendary, size, 1.5, 1.517)),
              qint64(size.width()) * size.height() * 2 / 3);
    // While the flash grows, only its disc: at first a small part of the frame.
    EXPECT_LT(testsupport::areaOf(burst::changed(Rarity::legendary, size, 0.1, 0.116)),
              qint64(size.width()) * size.height() / 4);
    EXPECT_EQ(burst::changed(Rarity::legendary, size, 0.6, 1.0), QRegion(QRect(QPoint(), size)));
    EXPECT_TRUE(burst::changed(Rarity::legendary, size, 3.0, 3.2).isEmpty());
}

// What a frame of the burst repaints cuts no row in more than three pieces, however many rays turn
// and pieces of confetti fly: beneath a region cut finer, the raster engine hands the strips of the
// pictures and the shapes under the burst to Qt's pool.
TEST(PrizeBurst, AFrameRepaintsNoRowInMoreThanThreePieces)
{
    const QSize size(780, 720);
    for (const Rarity rarity : {Rarity::rare, Rarity::epic, Rarity::legendary})
        for (const double t : {0.3, 0.9, 1.5, 2.5, 2.9}) {
            SCOPED_TRACE(testing::Message() << int(rarity) << " at " << t);
            for (const QRegion& region : {burst::changed(rarity, size, t - 0.016, t), burst::drawn(rarity, size, t)}) {
                std::map<int, int> pieces;
                for (const QRect& rect : region)
                    for (int y = rect.top(); y <= rect.bottom(); ++y)
                        ++pieces[y];
                for (const auto& [y, count] : pieces)
                    ASSERT_LE(count, 3) << "row " << y;
            }
        }
}

// A frame repainted only where the burst changed, with its light worked out there alone, shows
// there what the whole frame shows, at either ratio (at two, a light made at half the pixels and
// doubled takes in its neighbours).
TEST(PrizeBurst, AFrameDrawnInPartsShowsThereWhatTheWholeFrameShows)
{
    const QSize size(780, 720);
    const auto drawn = [&](double t, qreal ratio, const QRegion& parts) {
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        if (!parts.isEmpty())
            painter.setClipRegion(parts);
        wheeldrawing::burst(painter, QRectF(QPointF(), size), Rarity::legendary, t, QColor(0xC9, 0x8F, 0x00), Qt::yellow,
                            Qt::blue, parts.isEmpty() ? QRectF(QPointF(), size) : QRectF(parts.boundingRect()), parts);
        return image;
    };
    for (const qreal ratio : {1.0, 2.0})
        for (const double t : {0.3, 1.5}) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", at " << t);
            const QRegion parts = burst::changed(Rarity::legendary, size, t - 0.016, t);
            const QImage whole = drawn(t, ratio, {}), inParts = drawn(t, ratio, parts);
            int differ = 0, inside = 0;
            for (int y = 0; y < whole.height(); ++y)
                for (int x = 0; x < whole.width(); ++x)
                    if (parts.contains(QPoint(int(x / ratio), int(y / ratio)))) {
                        ++inside;
                        differ += whole.pixel(x, y) != inParts.pixel(x, y);
                    }
            EXPECT_GT(inside, 10000);
            EXPECT_EQ(differ, 0);
        }
}

// A burst shows nothing outside where it says it draws, at either ratio: a change of its opacity
// (as it fades in over the reveal) repaints that, at first a small part of its frame.
TEST(PrizeBurst, ItDrawsOnlyWhereItSaysItShows)
{
    const QSize size(780, 720);
    struct Case {
        Rarity rarity;
        double t;
    } cases[] = {{Rarity::common, 0.0},  {Rarity::legendary, 0.05}, {Rarity::rare, 0.3},  {Rarity::epic, 0.69},
                 {Rarity::legendary, 1.2}, {Rarity::epic, 2.0},      {Rarity::rare, 2.79}, {Rarity::legendary, 3.0},
                 {Rarity::legendary, 4.0}};
    for (const qreal ratio : {1.0, 2.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", rarity " << int(c.rarity) << ", at " << c.t);
            QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                wheeldrawing::burst(painter, QRectF(QPointF(), size), c.rarity, std::min(c.t, burst::seconds),
                                    QColor(0xC9, 0x8F, 0x00), Qt::yellow, Qt::blue, QRectF(QPointF(), size));
            }
            const QRegion shows = burst::drawn(c.rarity, size, c.t);
            int outside = 0, painted = 0;
            for (int y = 0; y < image.height(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    if (qAlpha(row[x]) == 0)
                        continue;
                    ++painted;
                    if (!shows.contains(QPoint(int(x / ratio), int(y / ratio))))
                        ++outside;
                }
            }
            EXPECT_EQ(outside, 0);
            EXPECT_GT(painted, 0);
        }
    }
    EXPECT_LT(testsupport::areaOf(burst::drawn(Rarity::legendary, size, 0.05)), qint64(size.width()) * size.height() / 8);
    EXPECT_TRUE(burst::drawn(Rarity::common, size, 3.0).isEmpty());
    EXPECT_TRUE(burst::drawn(Rarity::legendary, QSize(), 1.0).isEmpty());
}

namespace {

// A picture of what lies beneath a burst: stripes of hues, opaque, or for a window with alpha
// clear and translucent in places.
QImage beneathOf(QSize pixels, qreal ratio, bool alpha)
{
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const int a = !alpha ? 255 : (x / 40 + y / 30) % 3 == 0 ? 0 : (x * 7 + y) % 256;
            picture.setPixel(x, y, qPremultiply(qRgba((x * 3) % 256, (y * 5) % 256, (x + y) % 256, a)));
        }
    return picture;
}

} // namespace

// A frame of the burst laid down with the kept picture beneath it in one pass is, pixel for pixel,
// the picture copied and the frame painted over it, through the flash with its confetti and after
// it, over the whole burst or in places (cut at odd pixels too, where a doubled light's half pixel
// is shared), at either ratio, onto a window's pixels with or without alpha (between the rays,
// where the light is clear, over clear and translucent pixels too), and faded as it fades in and
// out; what it does not repaint is left as it was.
TEST(PrizeBurst, AFrameLaidOverThePictureInOnePassIsTheFramePaintedOverIt)
{
    const QSize points(700, 640);
    const QColor colour = QColor::fromRgb(0xAF, 0x52, 0xDE), gold = QColor::fromRgb(0xC9, 0x8F, 0x00),
                 accent = QColor::fromRgb(0x0A, 0x84, 0xFF);
    struct Case {
        Rarity rarity;
        double t;
        qreal ratio;
        double fade;
        QImage::Format format;
        std::vector<QRect> parts;  // in device pixels; none for the whole burst
    };
    const std::vector<QRect> places{{340, 300, 60, 50}, {0, 0, 90, 640}, {500, 100, 200, 8}, {300, 620, 400, 20}};
    const std::vector<QRect> odd{{681, 601, 37, 33}, {1, 1, 5, 1279}, {901, 3, 401, 7}, {1001, 9, 3, 3}};
    const auto rgb = QImage::Format_RGB32, argb = QImage::Format_ARGB32_Premultiplied;
    const Case cases[] = {
        {Rarity::legendary, 0.3, 2, 1, rgb, {}},         {Rarity::legendary, 0.3, 2, 1, argb, places},
        {Rarity::epic, 0.45, 1, 1, rgb, {}},             {Rarity::rare, 0.25, 1, 0.6, argb, places},
        {Rarity::legendary, 1.7, 2, 1, rgb, places},     {Rarity::epic, 2.4, 2, 0.35, rgb, {}},
        {Rarity::legendary, 0.05, 2, 1, argb, {}},       {Rarity::legendary, 2.9, 2, 1, rgb, odd},
        {Rarity::rare, 2.95, 2, 1, argb, odd},           {Rarity::legendary, 2.9, 1, 1, rgb, odd},
        {Rarity::legendary, 0.5, 2, 0.5, argb, places},  {Rarity::epic, 1.2, 1, 1, argb, {}},
        {Rarity::rare, 2.2, 2, 1, argb, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rarity " << int(c.rarity) << ", t " << c.t << ", ratio " << c.ratio
                                        << ", fade " << c.fade << ", parts " << c.parts.size());
        const QSize pixels = points * c.ratio;
        const QImage beneath = beneathOf(pixels, c.ratio, c.format == argb);
        QRegion repainted;
        for (const QRect& part : c.parts)
            repainted += part;
        if (c.parts.empty())
            repainted = QRegion(QRect(QPoint(), pixels));
        const QRect rect(QPoint(), points);
        // The points the pixels repainted lie in (where the light is painted, faded, or the confetti
        // falls, the region repainted is whole points, as a window's is).
        QRegion inPoints;
        for (const QRect& part : repainted)
            inPoints += QRectF(QPointF(part.topLeft()) / c.ratio, QSizeF(part.size()) / c.ratio).toAlignedRect();
        const QRegion parts = c.parts.empty() ? QRegion() : inPoints;
        const QRectF seen = inPoints.boundingRect();
        // The frame painted over a copy of the picture.
        QImage painted = beneath.copy();
        {
            QPainter painter(&painted);
            painter.setOpacity(c.fade);
            wheeldrawing::burst(painter, rect, c.rarity, c.t, colour, gold, accent, seen, parts);
        }
        // The frame laid down with the picture, into a window's pixels that held something else;
        // and again with the settled light held over the picture, as the burst's view holds it.
        for (const bool holding : {false, true}) {
            SCOPED_TRACE(testing::Message() << "holding " << holding);
            QImage window(pixels, c.format);
            window.setDevicePixelRatio(c.ratio);
            window.fill(qRgb(12, 200, 34));
            wheeldrawing::HeldLight held;
            {
                QPainter painter(&window);
                painter.setClipRegion(inPoints);
                painter.setOpacity(c.fade);
                const wheeldrawing::Beneath over{beneath, window, QPoint(), repainted, holding ? &held : nullptr};
                wheeldrawing::burst(painter, rect, c.rarity, c.t, colour, gold, accent, seen, parts, &over);
            }
            if (holding && c.fade == 1 && c.ratio == 1 && burst::settled(c.rarity, c.t)) {
                EXPECT_FALSE(held.fresh.isEmpty());
            }
            // The legendary flash over its stripes, to look at.
            if (&c == &cases[0]) {
                const QString file = QDir(testsupport::TestEnvironment::galleryFolder()).filePath(QStringLiteral("PrizeBurst-over-picture.png"));
                EXPECT_TRUE(window.save(file));
            }
            const QImage expected = painted.convertToFormat(c.format);
            int wrong = 0;
            for (int y = 0; y < pixels.height(); ++y) {
                const auto* got = reinterpret_cast<const QRgb*>(window.constScanLine(y));
                const auto* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
                for (int x = 0; x < pixels.width(); ++x) {
                    const QRgb should = repainted.contains(QPoint(x, y)) ? want[x] : qRgb(12, 200, 34);
                    if (got[x] != should && ++wrong <= 3)
                        ADD_FAILURE() << "at " << x << "," << y << ": " << std::hex << got[x] << " for " << should;
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}
