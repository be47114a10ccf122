// The wheel turns a kept picture of its face: drawn turned, it must look like the face drawn turned
// from scratch, on plain and fine screens.
#include "../ui/ThemeFixture.h"

#include "economy-screen/CardServices.h"
#include "economy-screen/WheelDrawing.h"
#include "economy-screen/WheelTurn.h"
#include "economy-screen/WheelViews.h"
#include "economy/Inventory.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/fake/FakeRandom.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QPainter>
#include <QTemporaryDir>

#include <cmath>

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
    Inventory inventory{dir.filePath(QStringLiteral("collection.json")), clock};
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
