#include "mascot/Portraits.h"
#include "ui/Palette.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList expectedNames()
{
    QStringList names;
    for (const MascotCharacter character : Mascot::allCharacters())
        names << Mascot::rawValue(character) + QStringLiteral(".png");
    for (const char* name :
         {"pinky-bunnyEars-heartGlasses", "robo-astronautHelmet", "gramps-topHat-monocle-mustache", "boo-wizardHat",
          "goldie-halo-goldChain", "knox-pirateHat-eyePatch", "tiny-propellerCap", "inky-beret-scarf", "crumb-chefHat",
          "polly-cowboyHat-sunglasses", "purl-laurel-lei", "pixel-headphones-threeDGlasses",
          "marble-mortarboard-nerdGlasses", "capper-fez-bowtie", "gummy-partyHat-clownNose", "rubbie-sleepMask",
          "whorl-vikingHelmet-beard", "indy-hardHat-lanyard"})
        names << QString::fromLatin1(name) + QStringLiteral(".png");
    return names;
}

} // namespace

TEST(Portraits, TheDressedTableAndItsNames)
{
    const auto& rows = Portraits::dressed();
    QStringList names;
    for (const Portraits::Dressed& row : rows)
        names << Portraits::fileName(row.character, row.costumes);
    EXPECT_EQ(names, expectedNames().mid(Mascot::characterCount));
    EXPECT_EQ(rows[11].mood, MascotState::Mood::typing);
    EXPECT_EQ(rows[15].mood, MascotState::Mood::sleeping);
    EXPECT_EQ(rows[17].mood, MascotState::Mood::typing);
    MascotState neutral;
    neutral.mood = MascotState::Mood::sleeping;
    EXPECT_EQ(Portraits::state(MascotState::Mood::sleeping), neutral);
    EXPECT_EQ(Portraits::state(MascotState::Mood::calm).warmth, 0.5);
}

TEST(Portraits, WritesAll37IntoANewNestedFolderAndReplacesThem)
{
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("a/b/portraits"));
    EXPECT_TRUE(Portraits::render(folder, Palette::mint()).isEmpty());
    QStringList written = QDir(folder).entryList(QDir::Files);
    QStringList expected = expectedNames();
    written.sort();
    expected.sort();
    EXPECT_EQ(written, expected);
    for (const QString& name : written) {
        QImageReader reader(QDir(folder).filePath(name));
        EXPECT_EQ(reader.format(), "png");
        EXPECT_EQ(reader.size(), QSize(640, 640)) << name.toStdString();
    }
    // A second run replaces what is there, a damaged file included.
    const QString razare = QDir(folder).filePath(QStringLiteral("razare.png"));
    {
        QFile damaged(razare);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("not a picture");
    }
    EXPECT_TRUE(Portraits::render(folder, Palette::mint()).isEmpty());
    EXPECT_EQ(QImageReader(razare).size(), QSize(640, 640));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 37);  // no leftovers of the atomic writes
}

TEST(Portraits, EveryFileThatCannotBeWrittenIsReported)
{
    QTemporaryDir temp;
    // A folder inside a plain file can never be made, not even by root.
    QFile blocker(temp.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = temp.filePath(QStringLiteral("file/portraits"));
    const QList<Portraits::Failure> failures = Portraits::render(folder, Palette::mint());
    ASSERT_EQ(failures.size(), 37);
    for (qsizetype i = 0; i < failures.size(); ++i) {
        EXPECT_EQ(failures[i].path, QDir(folder).filePath(expectedNames()[i]));
        EXPECT_FALSE(failures[i].reason.isEmpty());
    }

    // One name taken by a folder: that picture alone fails, every other is still written.
    const QString open = temp.filePath(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkpath(open + QStringLiteral("/boo.png")));
    const QList<Portraits::Failure> one = Portraits::render(open, Palette::mint());
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].path, QDir(open).filePath(QStringLiteral("boo.png")));
    EXPECT_TRUE(QFileInfo(one[0].path).isDir());
    EXPECT_EQ(QDir(open).entryList(QDir::Files).size(), 36);
}

TEST(Portraits, APortraitIsTheFigureOnATransparentGround)
{
    const QImage image = Portraits::picture(MascotCharacter::razare, {}, MascotState::Mood::calm, Palette::mint());
    ASSERT_EQ(image.size(), QSize(640, 640));
    EXPECT_EQ(image.devicePixelRatio(), 2);
    EXPECT_EQ(image.pixelColor(4, 4).alpha(), 0);
    // The middle of the body, (50, 57) in the box, is the palette's skin.
    EXPECT_EQ(image.pixelColor(320, 365).rgb(), Palette::mint().accent.resolve(Shade::light).rgb());
}
