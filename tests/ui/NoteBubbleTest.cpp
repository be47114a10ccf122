// The notes of hellos and gifts, and the bubble they are drawn in.
#include "ThemeFixture.h"
#include "text/InterfaceText.h"
#include "ui/NoteBubble.h"

#include "support/Prerequisite.h"
#include "support/TestEnvironment.h"

#include "text/Translations.h"
#include "text/Words.h"

#include <QFontDatabase>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

TEST(NoteCatalogue, EightyTwoNotesInTheirOrder)
{
    const auto& all = Note::allCases();
    ASSERT_EQ(all.size(), 82u);
    EXPECT_EQ(all.front().rawValue(), "hi");
    EXPECT_EQ(all.back().rawValue(), "wantedYouToHave");
    int hellos = 0, free = 0;
    for (int i = 0; i < Note::count; ++i) {
        hellos += all[i].kind() == Note::Kind::hello;
        free += all[i].isFree();
        EXPECT_EQ(all[i].kind(), i < 54 ? Note::Kind::hello : Note::Kind::gift) << i;
        EXPECT_EQ(Note::fromRawValue(all[i].rawValue()), all[i]);
    }
    EXPECT_EQ(hellos, 54);
    EXPECT_EQ(free, 13);
    EXPECT_EQ(Note(Note::thanks).englishText(), "ty!");
    EXPECT_EQ(Note(Note::hi).englishText(), QString::fromUtf8("hi! 👋"));
    EXPECT_EQ(Note(Note::dontAlways).englishText(), "legendary hellos, for legendary people");
    EXPECT_EQ(Note(Note::dontAlways).rarity(), Rarity::legendary);
    EXPECT_EQ(Note::fromRawValue(QStringLiteral("Hi")), std::nullopt);
    EXPECT_EQ(Note::fromRawValue(QStringLiteral("note.hi")), std::nullopt);
}

TEST(NoteBubbleLook, ColoursFollowAvailabilityRarityAndChoice)
{
    const Palette& palette = Palette::classic();
    const NoteBubble::Look free = NoteBubble::look(Note::hi, false, false, palette);
    EXPECT_EQ(free.accent, palette.secondary);
    EXPECT_EQ(free.border, palette.secondary);
    EXPECT_EQ(free.borderOpacity, 0.25);
    EXPECT_EQ(free.fill, palette.background);
    EXPECT_EQ(free.maxLines, 3);
    const NoteBubble::Look rare = NoteBubble::look(Note::ngl, false, true, palette);
    EXPECT_EQ(rare.border, FixedColors::rarityRare);
    EXPECT_EQ(rare.borderOpacity, 0.6);
    EXPECT_EQ(rare.maxLines, 1);
    EXPECT_EQ(rare.weight, QFont::Medium);
    const NoteBubble::Look picked = NoteBubble::look(Note::ngl, true, false, palette);
    EXPECT_EQ(picked.border, palette.accent);
    EXPECT_EQ(picked.borderWidth, 1.8);
    EXPECT_EQ(picked.borderOpacity, 1.0);
    EXPECT_EQ(picked.fill, palette.accentSoft);
    EXPECT_EQ(picked.weight, QFont::DemiBold);
    // A picked legendary note keeps its gold: only the rim and the weight mark the choice.
    EXPECT_TRUE(NoteBubble::look(Note::homeScreen, true, false, palette).goldGradient);
    EXPECT_TRUE(NoteBubble::look(Note::homeScreen, false, false, palette).goldGradient);
    EXPECT_FALSE(NoteBubble::look(Note::sponsored, false, false, palette).goldGradient);
}

// "hi! 👋" draws its hand in colour, not a box: the desktop's colour emoji font stands in for the
// interface font, which has no emoji.
TEST(NoteBubbleGallery, AnEmojiInANoteIsDrawnInColour)
{
    VANTEL_REQUIRE(QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")),
                   "no colour emoji font (fonts-noto-color-emoji)");
    QTemporaryDir dir;
    Translations translations(dir.path());
    Words words;
    ThemeWorld world;
    const InterfaceText texts(world.defaults, translations, words);
    NoteBubble bubble(world.theme, texts, Note::hi, Language::english, false, true);
    const QColor paper = world.theme.color(world.theme.palette().background);
    const QImage image = renderWidget(bubble, 2, bubble.sizeHint(), paper);
    // The hand's yellow: a pixel far from every grey the bubble's text and rim are drawn in.
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            coloured += c.red() > 200 && c.green() > 140 && c.blue() < 90;
        }
    EXPECT_GT(coloured, 20);
    EXPECT_TRUE(image.save(testsupport::TestEnvironment::galleryFolder() + QStringLiteral("/note-bubble-emoji.png")));
}

// Built in, each rarity, a picked legendary, one line and three, light and dark: one picture each,
// into the gallery folder.
TEST(NoteBubbleGallery, EveryKindOfBubble)
{
    QTemporaryDir dir;
    Translations translations(dir.path());
    Words words;
    for (const bool dark : {false, true}) {
        ThemeWorld world;
        world.setDark(dark);
        const InterfaceText texts(world.defaults, translations, words);
        QWidget panel;
        panel.setAutoFillBackground(true);
        QPalette colours;
        colours.setColor(QPalette::Window, world.theme.color(world.theme.palette().background));
        panel.setPalette(colours);
        auto* column = new QVBoxLayout(&panel);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(8);
        const auto add = [&](Note note, bool picked, bool oneLine) {
            auto* bubble = new NoteBubble(world.theme, texts, note, Language::english, picked, oneLine, 0, &panel);
            column->addWidget(bubble, 0, oneLine ? Qt::AlignLeft : Qt::Alignment());
            return bubble;
        };
        add(Note::hi, false, true);
        add(Note::hi, true, true);
        add(Note::gg, false, true);
        add(Note::ngl, false, true);
        add(Note::vibeCheck, false, true);
        NoteBubble* legendary = add(Note::ofAllTheScreens, false, false);
        add(Note::ofAllTheScreens, true, false);
        NoteBubble wide(world.theme, texts, Note::ofAllTheScreens, Language::english, false, true);
        const QImage image = renderWidget(panel, 2, QSize(240, column->totalHeightForWidth(240)));
        const QString file = testsupport::TestEnvironment::galleryFolder()
                             + (dark ? QStringLiteral("/note-bubbles-dark.png") : QStringLiteral("/note-bubbles-light.png"));
        EXPECT_TRUE(image.save(file)) << file.toStdString();

        // The long note wraps in its column; on one line it grows past the panel to fit itself.
        EXPECT_GT(legendary->height(), wide.sizeHint().height());
        EXPECT_EQ(legendary->height(), legendary->heightForWidth(legendary->width()));  // no more than its lines

        // In a narrow column: three lines, the last cut short.
        NoteBubble narrow(world.theme, texts, Note::ofAllTheScreens, Language::english);
        const QImage three = renderWidget(narrow, 2, QSize(130, narrow.heightForWidth(130)), colours.color(QPalette::Window));
        EXPECT_TRUE(three.save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-narrow.png"))));
        EXPECT_GT(narrow.heightForWidth(130), legendary->height());
        EXPECT_EQ(narrow.heightForWidth(60), narrow.heightForWidth(130));  // never more than three
        EXPECT_GT(wide.sizeHint().width(), 240);
        EXPECT_EQ(wide.sizeHint().height(), NoteBubble(world.theme, texts, Note::gg, Language::english, false, true).sizeHint().height());
        // The legendary bubble is washed in gold, not the background.
        const QPointF inside = legendary->geometry().topLeft() + QPointF(6, legendary->height() / 2.0);
        const QColor background = world.theme.color(world.theme.palette().background);
        EXPECT_FALSE(near(pixelAt(image, inside), background, 4)) << file.toStdString();
    }
}

} // namespace
