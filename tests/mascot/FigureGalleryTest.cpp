#include "mascot/MascotCanvas.h"
#include "mascot/Portraits.h"
#include "ui/Fonts.h"
#include "ui/Palette.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

// Contact sheets of the figure, to look at by eye, written into $VANTEL_GALLERY_DIR (or the test's
// temporary folder) like the look's gallery.
namespace {

using Mood = MascotState::Mood;

class FigureGallery : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Fonts::registerAll(); }
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(folder)); }

    void save(const QImage& image, const char* name)
    {
        const QString file = folder + QStringLiteral("/") + QLatin1String(name) + QStringLiteral(".png");
        EXPECT_TRUE(image.save(file)) << file.toStdString();
    }

    const QString folder = testsupport::TestEnvironment::galleryFolder();
};

// A grid of cells on the scheme's background, one label under each.
struct Sheet {
    Sheet(int columns, int rows, qreal cell, Shade shade, qreal ratio = 1)
        : cell(cell), shade(shade),
          image(QSize(int(columns * cell * ratio), int(rows * (cell + 16) * ratio)), QImage::Format_ARGB32_Premultiplied)
    {
        image.setDevicePixelRatio(ratio);
        image.fill(Palette::mint().background.resolve(shade));
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(Fonts::ui(10));
    }
    void put(int column, int row, const MascotCanvas& canvas, const QString& label)
    {
        painter.save();
        painter.translate(column * cell, row * (cell + 16));
        canvas.paint(painter, QSizeF(cell, cell), Palette::mint(), shade);
        painter.setPen(Palette::mint().secondary.resolve(shade));
        painter.drawText(QRectF(0, cell, cell, 16), Qt::AlignCenter, label);
        painter.restore();
    }
    QImage done()
    {
        painter.end();
        return image;
    }
    // Whether a cell's middle shows something other than the sheet: the figure standing there.
    bool filled(int column, int row) const
    {
        const QPointF middle((column + 0.5) * cell, row * (cell + 16) + cell / 2);
        return image.pixel((middle * image.devicePixelRatio()).toPoint()) != Palette::mint().background.resolve(shade).rgb();
    }

    qreal cell;
    Shade shade;
    QImage image;
    QPainter painter;
};

QString moodName(Mood mood)
{
    static const char* names[] = {"calm", "typing", "tired", "exhausted", "sleeping", "celebrating"};
    return QString::fromLatin1(names[int(mood)]);
}

} // namespace

// The 37 portraits as written by the export, on a light sheet, 7 to a row.
TEST_F(FigureGallery, ThePortraits)
{
    QList<std::pair<QImage, QString>> pictures;
    for (const MascotCharacter character : Mascot::allCharacters())
        pictures.append({Portraits::picture(character, {}, Mood::calm, Palette::mint()), Mascot::rawValue(character)});
    for (const Portraits::Dressed& row : Portraits::dressed())
        pictures.append({Portraits::picture(row.character, row.costumes, row.mood, Palette::mint()),
                         Portraits::fileName(row.character, row.costumes).chopped(4)});
    ASSERT_EQ(pictures.size(), 37);
    constexpr int columns = 7, cell = 200;
    QImage sheet(columns * cell, 6 * (cell + 18), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xF4, 0xF3, 0xEF));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setFont(Fonts::ui(10));
    for (int i = 0; i < pictures.size(); ++i) {
        const QRect at((i % columns) * cell, (i / columns) * (cell + 18), cell, cell);
        QImage picture = pictures[i].first;
        picture.setDevicePixelRatio(1);
        painter.drawImage(at, picture);
        painter.setPen(Qt::black);
        painter.drawText(QRect(at.left(), at.bottom(), cell, 18), Qt::AlignCenter, pictures[i].second);
    }
    painter.end();
    save(sheet, "figure-portraits");
    // One portrait at full size, to judge its edges.
    save(pictures[0].first, "figure-portrait-razare");
    // Each is its figure on a clear ground: solid in the middle (a gummy body lets a little light
    // through), clear in the corner.
    for (const auto& [picture, name] : pictures)
        EXPECT_TRUE(qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2)) > 200
                    && qAlpha(picture.pixel(0, 0)) == 0)
            << name.toStdString();
}

// Every character in every mood, light and dark, and a few acts and costumes.
TEST_F(FigureGallery, EveryCharacterInEveryMood)
{
    const Mood moods[] = {Mood::calm, Mood::typing, Mood::tired, Mood::exhausted, Mood::sleeping, Mood::celebrating};
    for (const Shade shade : {Shade::light, Shade::dark}) {
        Sheet sheet(6, Mascot::characterCount, 110, shade, 1.5);
        for (int r = 0; r < Mascot::characterCount; ++r) {
            for (int c = 0; c < 6; ++c) {
                MascotCanvas canvas;
                canvas.character = Mascot::allCharacters()[size_t(r)];
                canvas.state.mood = moods[c];
                canvas.state.fatigue = moods[c] == Mood::tired ? 1.0 : moods[c] == Mood::exhausted ? 1.8 : 0.2;
                canvas.state.streak = c == 0 ? 9 : 0;  // the crown on the calm ones
                canvas.margin = 0.08;
                sheet.put(c, r, canvas, Mascot::rawValue(canvas.character) + QStringLiteral(" ") + moodName(moods[c]));
            }
        }
        save(sheet.done(), shade == Shade::light ? "figure-moods-light" : "figure-moods-dark");
        // Every character stands in every cell, whatever its mood.
        for (int r = 0; r < Mascot::characterCount; ++r)
            for (int c = 0; c < 6; ++c)
                EXPECT_TRUE(sheet.filled(c, r)) << Mascot::rawValue(Mascot::allCharacters()[size_t(r)]).toStdString()
                                                << " " << moodName(moods[c]).toStdString();
    }
}

TEST_F(FigureGallery, ActsCostumesAndSizes)
{
    // Acts at their photo moment, a wink, a sulk from behind, shushed, tilted.
    const struct {
        MascotCharacter character;
        std::optional<MascotAct> act;
        std::optional<double> progress;
        QList<Costume> costumes;
        bool muted;
    } rows[] = {
        {MascotCharacter::razare, MascotAct::hop, {}, {}, false},
        {MascotCharacter::indy, MascotAct::wink, {}, {}, false},
        {MascotCharacter::capper, MascotAct::sulk, 0.5, {Costume::cape}, false},
        {MascotCharacter::knox, {}, {}, {}, true},
        {MascotCharacter::pixel, MascotAct::sulk, 0.5, {}, false},
        {MascotCharacter::crumb, MascotAct::sulk, 0.5, {}, false},
        {MascotCharacter::robo, MascotAct::sulk, 0.5, {Costume::scarf}, false},
        {MascotCharacter::gummy, MascotAct::grin, {}, {Costume::partyHat}, false},
    };
    Sheet acts(int(std::size(rows)), 1, 140, Shade::light, 2);
    for (int i = 0; i < int(std::size(rows)); ++i) {
        MascotCanvas canvas;
        canvas.character = rows[i].character;
        canvas.act = rows[i].act;
        canvas.progress = rows[i].progress;
        canvas.costumes = rows[i].costumes;
        canvas.state.muted = rows[i].muted;
        canvas.margin = 0.1;
        acts.put(i, 0, canvas, rows[i].act ? Mascot::rawValue(*rows[i].act) : QStringLiteral("shushed"));
    }
    save(acts.done(), "figure-acts");

    // Small and large: every character at 24, 48 and 96 points, at pixel ratio 2.
    for (const int size : {24, 48, 96}) {
        Sheet small(Mascot::characterCount, 1, size, Shade::light, 2);
        for (int i = 0; i < Mascot::characterCount; ++i) {
            MascotCanvas canvas;
            canvas.character = Mascot::allCharacters()[size_t(i)];
            small.put(i, 0, canvas, {});
        }
        save(small.done(), QStringLiteral("figure-size-%1").arg(size).toLatin1().constData());
        // Down to the smallest size, every character still shows in its square.
        for (int i = 0; i < Mascot::characterCount; ++i)
            EXPECT_TRUE(small.filled(i, 0)) << size << " " << i;
    }
}
