// Displays as the window system reads them: EDID blocks, and the rules that make a reading a
// display of a kind with an identity.
#include "platform/linux/Edid.h"
#include "platform/linux/ScreenDisplays.h"
#include "watchers/Display.h"

#include <gtest/gtest.h>

using platform::Displays;
using watchers::Display;
using platform::native::Edid;

namespace {

// A first EDID block as a display sends it: manufacturer, product, serial, name and size.
QByteArray edid(quint16 vendor, quint16 product, quint32 serial, const QByteArray& name, int widthCm = 60,
                int heightCm = 34)
{
    QByteArray b(128, '\0');
    const char header[] = {0, char(0xff), char(0xff), char(0xff), char(0xff), char(0xff), char(0xff), 0};
    for (int i = 0; i < 8; ++i)
        b[i] = header[i];
    b[8] = char(vendor >> 8);
    b[9] = char(vendor & 0xff);
    b[10] = char(product & 0xff);
    b[11] = char(product >> 8);
    for (int i = 0; i < 4; ++i)
        b[12 + i] = char((serial >> (8 * i)) & 0xff);
    b[18] = 1;
    b[19] = 4;
    b[21] = char(widthCm);
    b[22] = char(heightCm);
    // A detailed timing first (non-zero clock), then the name descriptor.
    b[54] = 0x01;
    b[55] = 0x1d;
    if (!name.isNull()) {
        const int at = 72;
        b[at + 3] = char(0xfc);
        QByteArray text = name.left(13);
        if (text.size() < 13)
            text += '\n';
        while (text.size() < 13)
            text += ' ';
        for (int i = 0; i < 13; ++i)
            b[at + 5 + i] = text[i];
    }
    quint8 sum = 0;
    for (int i = 0; i < 127; ++i)
        sum = quint8(sum + quint8(b[i]));
    b[127] = char(quint8(0x100 - sum));
    return b;
}

// A reading of an external display with one native mode, its size in millimetres and its EDID.
Displays::Reading reading(const QByteArray& block, int width, int height, double widthMm, double heightMm,
                          double hertz = 60)
{
    Displays::Reading r;
    r.id = 7;
    r.connector = QStringLiteral("HDMI-1");
    if (const auto e = Edid::parse(block)) {
        r.vendor = e->vendor;
        r.model = e->product;
        r.serial = e->serial;
        r.name = e->name;
    }
    r.modes = {{width, height, hertz, true}, {1280, 720, 75, false}};
    r.current = Displays::Mode{width, height, hertz, false};
    r.widthMm = widthMm;
    r.heightMm = heightMm;
    return r;
}

} // namespace

TEST(Edid, ReadsWhatADisplaySaysOfItself)
{
    const auto e = Edid::parse(edid(0x10ac, 0xa0c4, 0x4c4a3131, "DELL U2720Q", 60, 34));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->vendor, 0x10acu);
    EXPECT_EQ(e->product, 0xa0c4u);
    EXPECT_EQ(e->serial, 0x4c4a3131u);
    EXPECT_EQ(e->name, QStringLiteral("DELL U2720Q"));
    EXPECT_EQ(e->widthCm, 60);

    EXPECT_EQ(Edid::parse(edid(1, 2, 3, QByteArray()))->name, QString());  // no name descriptor
    QByteArray broken = edid(1, 2, 3, "X");
    broken[20] = char(broken[20] + 1);
    EXPECT_FALSE(Edid::parse(broken));                 // checksum
    EXPECT_FALSE(Edid::parse(broken.left(100)));       // short
    EXPECT_FALSE(Edid::parse(QByteArray(128, '\0')));  // no header
}

TEST(Displays, FromEdidFixtures)
{
    struct Row {
        const char* what;
        QByteArray edid;
        int width, height;
        double widthMm, heightMm;
        Display::Kind kind;
        QString identity;
    };
    const Row rows[] = {
        {"an ordinary monitor", edid(16, 7, 0, "Studio 27"), 2560, 1440, 597, 336, Display::Kind::monitor,
         QStringLiteral("16-7-0-9")},
        {"43 inches at 16:9 with an ordinary name", edid(0x4c2d, 0x0f00, 1, "SAMSUNG"), 3840, 2160, 952, 535,
         Display::Kind::tv, QStringLiteral("19501-3840-1-7")},
        {"49 inches at 5120 x 1440", edid(0x4c2d, 0x1000, 2, "Odyssey G9"), 5120, 1440, 1196, 336,
         Display::Kind::monitor, QStringLiteral("19501-4096-2-10")},
        {"a projector by word", edid(0x04f3, 0x1, 0, "EPSON PJ"), 1920, 1080, 0, 0, Display::Kind::projector,
         QStringLiteral("1267-1-0-8")},
        {"no whole word: not a projector", edid(0x04f3, 0x2, 0, "PJX200 Studio"), 1920, 1080, 0, 0,
         Display::Kind::monitor, QStringLiteral("1267-2-0-13")},
        {"a television by word", edid(0x1e6d, 0x3, 0, "LG TV SSCR2"), 1920, 1080, 0, 0, Display::Kind::tv,
         QStringLiteral("7789-3-0-11")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Display d = Display::from(reading(row.edid, row.width, row.height, row.widthMm, row.heightMm), {});
        EXPECT_EQ(d.kind, row.kind);
        EXPECT_EQ(d.identity(), row.identity);
        EXPECT_EQ(d.width, row.width);
        EXPECT_EQ(d.height, row.height);
    }
}

TEST(Displays, KindRules)
{
    using K = Display::Kind;
    EXPECT_EQ(Display::kindOf(QStringLiteral("Anything"), true, 80.0, 1.7, {}), K::builtIn);
    EXPECT_EQ(Display::kindOf(QStringLiteral("My iPad"), false, {}, 1.3, {}), K::sidecar);
    EXPECT_EQ(Display::kindOf(QStringLiteral("iPadOS Display"), false, {}, 1.3, {}), K::sidecar);
    EXPECT_EQ(Display::kindOf(QStringLiteral("Living Room Apple TV"), false, {}, 1.7, {}), K::airplay);
    EXPECT_EQ(Display::kindOf(QStringLiteral("Salon"), false, {}, 1.7, QStringLiteral("SALON")), K::airplay);
    EXPECT_EQ(Display::kindOf(QStringLiteral("Salon"), false, {}, 1.7, QStringLiteral("")), K::monitor);
    EXPECT_EQ(Display::kindOf(QStringLiteral("TCL 55C"), false, {}, 1.7, {}), K::tv);
    EXPECT_EQ(Display::kindOf(QStringLiteral("Optoma-HD"), false, {}, 1.7, {}), K::projector);
    EXPECT_EQ(Display::kindOf(QStringLiteral("Plain"), false, 41.9, 1.7, {}), K::monitor);
    EXPECT_EQ(Display::kindOf(QStringLiteral("Plain"), false, 42.0, 1.99, {}), K::tv);
    EXPECT_EQ(Display::kindOf(QStringLiteral("Plain"), false, 42.0, 2.0, {}), K::monitor);
}

TEST(Displays, SizesRatesAndTheListItself)
{
    Displays::Reading r;
    r.id = 1;
    r.name = QStringLiteral("Odd");
    {
        SCOPED_TRACE("no modes and no current one");
        const Display d = Display::from(r, {});
        EXPECT_EQ(d.width, 0);
        EXPECT_EQ(d.hertz, 0);
        EXPECT_FALSE(d.inches);
    }
    {
        SCOPED_TRACE("modes but none native: no size, the fastest rate");
        r.modes = {{1920, 1080, 59.94, false}, {1280, 720, 119.5, false}};
        const Display d = Display::from(r, {});
        EXPECT_EQ(d.width, 0);
        EXPECT_EQ(d.hertz, 120);  // halves away from zero
    }
    {
        SCOPED_TRACE("a size of 400 inches or more is no size");
        r.widthMm = 8870;
        r.heightMm = 4990;
        EXPECT_FALSE(Display::from(r, {}).inches);
        r.widthMm = 597;
        r.heightMm = 336;
        EXPECT_NEAR(*Display::from(r, {}).inches, 26.97, 0.01);
    }
    {
        SCOPED_TRACE("two identical monitors without serials share an identity");
        Displays::Reading other = r;
        other.id = 2;
        EXPECT_EQ(Display::from(r, {}).identity(), Display::from(other, {}).identity());
    }

    // The list: main display first, neither active nor mirrored nor named left out, 16 at most.
    struct Listed : Displays {
        int count() const override { return int(list.size()); }
        std::vector<Reading> read() const override { return list; }
        std::vector<Reading> list;
    } listed;
    for (quint32 i = 1; i <= 20; ++i) {
        Displays::Reading x;
        x.id = i;
        x.main = i == 3;
        x.active = i != 2;
        listed.list.push_back(x);
    }
    const auto all = Display::all(listed, {});
    ASSERT_EQ(all.size(), 15u);
    EXPECT_EQ(all[0].id, 3u);
    EXPECT_EQ(all[1].id, 1u);
    EXPECT_EQ(all[2].id, 4u);
}

TEST(Displays, BuiltInConnectors)
{
    using platform::native::ScreenDisplays;
    EXPECT_TRUE(ScreenDisplays::isBuiltInConnector(QStringLiteral("eDP-1")));
    EXPECT_TRUE(ScreenDisplays::isBuiltInConnector(QStringLiteral("LVDS-1")));
    EXPECT_TRUE(ScreenDisplays::isBuiltInConnector(QStringLiteral("DSI-1")));
    EXPECT_FALSE(ScreenDisplays::isBuiltInConnector(QStringLiteral("HDMI-A-1")));
    EXPECT_FALSE(ScreenDisplays::isBuiltInConnector(QStringLiteral("DP-2")));
}
