#include "DayCardRig.h"

#include "activity/Shortcut.h"
#include "dashboard/KeyChip.h"
#include "economy/Inventory.h"
#include "mascot/MascotPortrait.h"
#include "platform/fake/FakeAppCategories.h"
#include "talk/AppInfo.h"
#include "ui/CapsLabel.h"
#include "ui/TextLine.h"

#include <QLayout>

using daycard::DayCardRig;

namespace {

struct ShareCardTest : DayCardRig {
    ShareCardTest()
    {
        apps.installed = {{"org.gnome.Maps", {QStringLiteral("İZMİR HARİTASI"), {}}},
                          {"com.adobe.Illustrator", {QStringLiteral("ILLUSTRATOR"), {}}},
                          {"org.mozilla.firefox", {QStringLiteral("Firefox"), {}}}};
        account.setFullName(QStringLiteral("Irmak Işık"));
    }

    void keepBusyDay()
    {
        DayRecord day;
        const qint64 hours[24] = {0, 0, 0, 0, 0, 0, 0, 120, 840, 2300, 3100, 2650, 900, 1400, 2900, 3300,
                                  2100, 1200, 400, 0, 350, 800, 60, 0};
        for (int h = 0; h < 24; ++h)
            day.hours[h] = hours[h];
        day.keys = {{49, 4100}, {51, 1900}, {14, 2400}, {0, 1500}, {31, 1500}};
        day.shortcuts = {{2056, 240}, {2057, 180}, {2054, 95}, {2060 + 256 * 4, 40}};
        day.appPresses = {{"org.gnome.Maps", 6200}, {"com.adobe.Illustrator", 9100}, {"org.mozilla.firefox", 4300},
                          {"vantel", 20000}};
        day.usage = {{8 * 3600, 12 * 3600 + 25 * 60}, {13 * 3600, 18 * 3600}};
        day.leftClicks[10] = 2100;
        day.rightClicks[15] = 240;
        day.peakKPM = 388;
        keep({{today(), day}, {daysAgo(1), presses(9000)}, {daysAgo(2), presses(4000)}});
    }
    // Every text the card shows, in layout order.
    static QStringList shown(QWidget& card)
    {
        QStringList texts;
        for (auto* line : daycard::widgetsOf<TextLine>(card))
            texts << line->text();
        return texts;
    }
    std::unique_ptr<QWidget> card(const std::optional<ShareCard::Mascot>& mascot = std::nullopt)
    {
        std::unique_ptr<QWidget> built(ShareCard::build(sources(), theme, ShareCard::goal, mascot, settings.userName()));
        built->layout()->activate();
        built->adjustSize();
        return built;
    }
};

} // namespace

TEST_F(ShareCardTest, AnEmptyDay)
{
    keep({{today(), DayRecord()}});
    auto built = card();
    const QStringList texts = shown(*built);
    for (const char* expected : {"irmak", "0%", "of goal", "active", "0m", "clicks", "peak",
                                 "0/min", "top key", "\u2014", "counts presses, never what you type.", "vantel"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_TRUE(daycard::widgetsOf<CapsLabel>(*built).isEmpty());  // no top-three blocks
    EXPECT_FALSE(texts.join(u'|').contains("streak"));
}

TEST_F(ShareCardTest, TheStreakShowsOnADayWithoutPresses)
{
    keep({{daysAgo(1), presses(10)}, {daysAgo(2), presses(10)}});
    EXPECT_TRUE(shown(*card()).contains("2-day streak"));
}

TEST_F(ShareCardTest, TopBlocksWithAppNamesInTheirOwnCase)
{
    keepBusyDay();
    setLanguage("tr");
    auto built = card();
    const QStringList texts = shown(*built);
    // Apps: our own never listed; each name lower-cased by its own letters, not the interface's.
    EXPECT_TRUE(texts.contains("illustrator"));
    EXPECT_TRUE(texts.contains("izmir haritası"));
    EXPECT_TRUE(texts.contains("firefox"));
    EXPECT_EQ(texts.count("vantel"), 1);  // the footer's word alone
    // Everything else under the Turkish rules: capital I becomes ı.
    EXPECT_TRUE(texts.contains("ırmak"));
    EXPECT_EQ(daycard::widgetsOf<CapsLabel>(*built).size(), 3);

    defaults.set(QStringLiteral("tracksApps"), false);
    EXPECT_EQ(daycard::widgetsOf<CapsLabel>(*card()).size(), 2);  // no apps block
    EXPECT_FALSE(shown(*card()).contains("illustrator"));
}

TEST_F(ShareCardTest, TheImageIsWideOpaqueAndLightOnADarkDesktop)
{
    keepBusyDay();
    scheme.setScheme(platform::ColorScheme::Scheme::dark);
    defaults.set(QStringLiteral("appearance"), QStringLiteral("dark"));
    ASSERT_EQ(theme.shade(), Shade::dark);
    const QImage image = ShareCard::render(sources(), std::nullopt);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 1424);
    EXPECT_EQ(image.height(), 2 * (card()->height() + 72));
    EXPECT_FALSE(image.hasAlphaChannel());
    EXPECT_EQ(image.format(), QImage::Format_RGB32);

    const Palette& palette = theme.palette();
    const QColor card = palette.card.resolve(Shade::light);
    const QColor inside = image.pixelColor(2 * (36 + 12), 2 * (36 + 200));
    EXPECT_LE(std::abs(inside.red() - card.red()) + std::abs(inside.green() - card.green())
                  + std::abs(inside.blue() - card.blue()),
              6)
        << inside.name().toStdString();
    // The corner: the light accent at 45 % over white.
    const QColor accent = palette.accent.resolve(Shade::light);
    const QColor corner = image.pixelColor(0, 0);
    EXPECT_NEAR(corner.red(), 255 * 0.55 + accent.red() * 0.45, 4);
    EXPECT_NEAR(corner.green(), 255 * 0.55 + accent.green() * 0.45, 4);
    EXPECT_NEAR(corner.blue(), 255 * 0.55 + accent.blue() * 0.45, 4);
    EXPECT_EQ(theme.shade(), Shade::dark);  // the app's own theme never changed
}

TEST_F(ShareCardTest, GalleryOfEmptyAndBusyDaysInEnglishAndTurkish)
{
    scheme.setScheme(platform::ColorScheme::Scheme::dark);
    defaults.set(QStringLiteral("appearance"), QStringLiteral("dark"));
    layout.setLayout({{0, QStringLiteral("a")}, {14, QStringLiteral("e")}, {31, QStringLiteral("o")},
                      {8, QStringLiteral("c")}, {9, QStringLiteral("v")}, {6, QStringLiteral("z")},
                      {12, QStringLiteral("q")}});
    MascotState state;
    state.mood = MascotState::Mood::typing;
    state.streak = 3;
    for (const char* language : {"en", "tr"}) {
        setLanguage(language);
        keep({{today(), DayRecord()}});
        const QImage empty = ShareCard::render(sources(), std::nullopt);
        ASSERT_FALSE(empty.isNull());
        EXPECT_TRUE(empty.save(gallery(QStringLiteral("day-card-empty-%1").arg(QLatin1StringView(language)))));
        keepBusyDay();
        const QImage busy =
            ShareCard::render(sources(), ShareCard::Mascot{MascotCharacter::razare, state, MascotAct::twirl});
        ASSERT_FALSE(busy.isNull());
        EXPECT_TRUE(busy.save(gallery(QStringLiteral("day-card-busy-%1").arg(QLatin1StringView(language)))));
        // The busy day's card is longer: its top keys, apps and shortcuts come under the figures.
        EXPECT_GT(busy.height(), empty.height()) << language;
    }
}

TEST_F(ShareCardTest, ShortcutChipsTheLinuxWay)
{
    layout.setLayout({{8, QStringLiteral("c")}, {9, QStringLiteral("v")}, {6, QStringLiteral("z")}});
    keepBusyDay();
    ASSERT_EQ(Shortcut::parts(2056, *keyNames).first(), "Ctrl");  // Ctrl+C, not the Mac's glyphs
    QStringList labels;
    const auto built = card();
    for (auto* chip : daycard::widgetsOf<KeyChip>(*built))
        labels << chip->label();
    // Under the card's lower case, in the order of the parts, the busiest shortcut first.
    const qsizetype copy = labels.indexOf("ctrl");
    ASSERT_GE(copy, 0) << labels.join(u' ').toStdString();
    EXPECT_EQ(labels.mid(copy, 4), (QStringList{"ctrl", "c", "ctrl", "v"}));
}

TEST_F(ShareCardTest, ThePaletteOfTheMomentColoursTheNextCopy)
{
    keep({{today(), presses(10)}});
    const QColor mint = ShareCard::render(sources(), std::nullopt).pixelColor(0, 0);
    theme.setPalette(Palette::grape());
    const QColor grape = ShareCard::render(sources(), std::nullopt).pixelColor(0, 0);
    EXPECT_NE(mint, grape);
    const QColor accent = Palette::grape().accent.resolve(Shade::light);
    EXPECT_NEAR(grape.red(), 255 * 0.55 + accent.red() * 0.45, 4);
}

TEST_F(ShareCardTest, TheMascotStandsUnderItsLampLightAndDark)
{
    keepBusyDay();
    MascotState state;
    state.mood = MascotState::Mood::typing;
    for (const std::optional<Costume> lamp : {std::optional<Costume>(), std::optional<Costume>(Costume::neonLamp)}) {
        inventory.setEquipped(lamp ? Inventory::Equipped{{Costume::Slot::lamp, *lamp}} : Inventory::Equipped{});
        for (const bool dark : {false, true}) {
            const QString name = QStringLiteral("day-card-lamp-%1-%2")
                                     .arg(lamp ? lamp->rawValue() : QStringLiteral("plain"),
                                          dark ? QStringLiteral("dark") : QStringLiteral("light"));
            SCOPED_TRACE(name.toStdString());
            scheme.setScheme(dark ? platform::ColorScheme::Scheme::dark : platform::ColorScheme::Scheme::light);
            defaults.set(QStringLiteral("appearance"), dark ? QStringLiteral("dark") : QStringLiteral("light"));
            ASSERT_EQ(theme.shade(), dark ? Shade::dark : Shade::light);

            // The portrait alone: the lamp of the slot (or the plain one) stands in the half size
            // beside the figure, where the figure itself never reaches, and its light falls over it.
            const MascotPortrait portrait(inventory, MascotCharacter::razare, state, std::nullopt, 0.72, 80);
            EXPECT_EQ(portrait.lamp, lamp);
            const QRectF frame = portrait.lampFrame();
            EXPECT_EQ(frame, QRectF(-40, -16, 120, 96));
            QImage picture(240, 192, QImage::Format_ARGB32_Premultiplied);
            picture.setDevicePixelRatio(2);
            picture.fill(Qt::transparent);
            {
                QPainter painter(&picture);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.translate(-frame.topLeft());
                portrait.paint(painter, theme.palette(), theme.shade());
            }
            int beside = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < 2 * 36; ++x)
                    beside += qAlpha(picture.pixel(x, y)) > 40 ? 1 : 0;
            EXPECT_GT(beside, 400) << "no post beside the figure";

            // The card as the dashboard shows it, in the scheme of the moment, for the gallery.
            std::unique_ptr<QWidget> built(
                ShareCard::build(sources(), theme, ShareCard::goal,
                                 ShareCard::Mascot{MascotCharacter::razare, state, std::nullopt}, settings.userName()));
            built->layout()->activate();
            built->adjustSize();
            const QImage shown = built->grab().toImage();
            ASSERT_FALSE(shown.isNull());
            EXPECT_TRUE(shown.save(gallery(name)));
        }
    }
}
