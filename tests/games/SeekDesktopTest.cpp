// The dashboard window with the hide-and-seek game on a private X server: the probe program shows
// it on a fake clock, the test opens the mascot's menu and clicks with XTEST beside the peeking
// figure and on it, and lets rounds run out to see their spot revealed.
#include "support/Prerequisite.h"
#include "support/ProbeProcess.h"
#include "support/TestEnvironment.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <cmath>

// Last: the X headers define names that Qt uses.
#include "support/Xvfb.h"
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace seekdesktoptest {

using testsupport::waitUntil;
using namespace std::chrono_literals;

QRect rectOf(const QList<QByteArray>& words, qsizetype at)
{
    if (words.size() < at + 4)
        return {};
    return {words[at].toInt(), words[at + 1].toInt(), words[at + 2].toInt(), words[at + 3].toInt()};
}

// A 1440 × 900 point screen: at 200 % (QT_SCALE_FACTOR=2, which the probe inherits) one of twice
// the pixels, as a user at 200 % has.
QString screenSize()
{
    const double factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1;
    const double scale = factor > 0 ? factor : 1;
    return QStringLiteral("%1x%2").arg(qRound(1440 * scale)).arg(qRound(900 * scale));
}

class SeekDesktop : public testing::Test {
protected:
    SeekDesktop() : server(screenSize()) {}
    void SetUp() override
    {
        VANTEL_REQUIRE(server.isRunning(), "Xvfb could not be started");
        dpy = XOpenDisplay(server.display().toLocal8Bit().constData());
        ASSERT_TRUE(dpy);
        int event = 0, error = 0, major = 0, minor = 0;
        VANTEL_REQUIRE(XTestQueryExtension(dpy, &event, &error, &major, &minor), "the X server has no XTEST");
        open();
    }
    void TearDown() override
    {
        probe.reset();
        if (dpy)
            XCloseDisplay(dpy);
    }
    // A new run of the probe: a new day, a new window.
    void open()
    {
        probe.reset();
        probe.emplace(QStringLiteral(SEEK_PROBE), server.display());
        ASSERT_TRUE(probe->running());
        ASSERT_TRUE(waitUntil([&] { return where("home").isValid(); }, 30s)) << "the dashboard did not show";
        ratio = probe->ask("ratio", "ratio").toDouble();
        ASSERT_GT(ratio, 0);
    }

    // A frame's part in sight on the screen, its whole size, and how far below its own top the
    // part in sight begins.
    QRect where(const QByteArray& frame, QSize* whole = nullptr, int* from = nullptr)
    {
        const QList<QByteArray> words = probe->ask("where " + frame, "where").split(' ');
        if (whole && words.size() >= 7)
            *whole = QSize(words[4].toInt(), words[5].toInt());
        if (from && words.size() >= 7)
            *from = words[6].toInt();
        return rectOf(words, 0);
    }
    struct Figure {
        QRect square;  // on the screen
        QRect click;
        bool out = false;
        bool shown() const { return square.isValid(); }
    };
    Figure figure()
    {
        const QList<QByteArray> words = probe->ask("figure", "figure").split(' ');
        if (words.size() < 9)
            return {};
        return {rectOf(words, 0), rectOf(words, 4), words[8] == "1"};
    }
    QList<QByteArray> state() { return probe->ask("state", "state").split(' '); }
    void advance(int ms) { probe->ask("advance " + QByteArray::number(ms), "at"); }

    // Clicks at a point of the screen, given in the program's points as the probe answers them: at
    // 200 % the pointer goes to the middle of the point's X pixels. The widget that took it, as the
    // probe names it.
    QByteArray click(QPoint at, unsigned button = 1)
    {
        const qsizetype from = probe->lines();
        const auto pixel = [&](int point) { return int(std::floor((point + 0.5) * ratio)); };
        XTestFakeMotionEvent(dpy, -1, pixel(at.x()), pixel(at.y()), CurrentTime);
        XTestFakeButtonEvent(dpy, button, True, CurrentTime);
        XTestFakeButtonEvent(dpy, button, False, CurrentTime);
        XSync(dpy, False);
        QByteArray took;
        waitUntil([&] {
            const auto pressed = probe->saidSince(from, "pressed ");
            if (!pressed.isEmpty())
                took = pressed.first().mid(8);
            return !took.isEmpty();
        }, 10s);
        return took;
    }
    // Starts a round at the listed spot from the mascot's menu, and counts it down.
    void startFromTheMenu(int spot)
    {
        probe->ask("spot " + QByteArray::number(spot), "spot");
        const QRect home = where("home");
        ASSERT_TRUE(home.isValid());
        click(home.center(), 3);
        QRect entry;
        ASSERT_TRUE(waitUntil([&] { return (entry = where("menu")).isValid(); }, 10s)) << "the mascot's menu did not open";
        click(entry.center());
        ASSERT_TRUE(waitUntil([&] { return state().value(0) == "counting"; }, 10s)) << state().join(' ').constData();
        advance(5000);
        ASSERT_EQ(state().value(0), "hiding");
    }
    void shoot(const QString& name)
    {
        const QString file = QDir(testsupport::TestEnvironment::galleryFolder()).filePath(name);
        EXPECT_FALSE(probe->ask("shot " + file.toUtf8(), "shot").isEmpty());
    }

    testsupport::Xvfb server;
    Display* dpy = nullptr;
    std::optional<testsupport::ProbeProcess> probe;
    double ratio = 1;
};

// The spots as a round without friends lists them: four tabs, a card, then the nooks.
constexpr int cardSpot = 4;
constexpr int keysMonthSpot = 6;
constexpr int settingsSoundSpot = 10;
constexpr int settingsAboutSpot = 11;

TEST_F(SeekDesktop, TheMenuStartsARoundClicksBesideTheFigureReachTheViewBelowAndOneOnItFindsIt)
{
    ASSERT_NO_FATAL_FAILURE(startFromTheMenu(cardSpot));
    Figure hidden;
    ASSERT_TRUE(waitUntil([&] { return (hidden = figure()).shown(); }, 10s));
    EXPECT_FALSE(hidden.out);
    // Peeking from behind the all-time card's leading edge, 11 of its 24 points out.
    const QRect card = where("allTime");
    EXPECT_EQ(hidden.square.size(), QSize(24, 24));
    EXPECT_NEAR(hidden.square.left(), card.left() - 11, 1);
    EXPECT_TRUE(card.contains(hidden.click.right() - 1, hidden.click.center().y()));

    // Beside the figure the goal card takes the click, and on the square's hidden part the card
    // the figure hides behind: the layer over the window lets them through.
    const int y = hidden.click.center().y();
    EXPECT_TRUE(click(QPoint(hidden.click.left() - 6, y)).endsWith(" goal"));
    EXPECT_TRUE(click(QPoint(hidden.square.right() - 2, y)).endsWith(" allTime"));
    EXPECT_EQ(state().value(0), "hiding");
    // A button under the layer works as ever: the tab bar shows another tab, and the figure stays
    // at its card (which the keys tab's scroll bar moves a little).
    EXPECT_EQ(click(where("tab:keys").center()), "keys -");
    EXPECT_TRUE(waitUntil([&] { return state().value(1) == "keys"; }, 10s));
    EXPECT_TRUE(waitUntil([&] {
        hidden = figure();
        return hidden.shown() && std::abs(hidden.square.left() - (where("allTime").left() - 11)) <= 1;
    }, 10s));

    // On it: found, the find told to the server with the seconds it took, and the mascot out.
    EXPECT_EQ(click(hidden.click.center()), "peeking -");
    EXPECT_EQ(state().value(0), "found");
    QByteArray seeks;
    EXPECT_TRUE(waitUntil([&] { return (seeks = probe->ask("seeks", "seeks")).startsWith("1 "); }, 20s)) << seeks.constData();
    EXPECT_EQ(seeks, R"(1 {"seconds":0})");
    Figure found;
    ASSERT_TRUE(waitUntil([&] { return (found = figure()).out; }, 10s));
    EXPECT_EQ(found.square.size(), QSize(46, 46));
    // Once its spring has settled, for the gallery.
    waitUntil([] { return false; }, 800ms);
    shoot(QStringLiteral("hide-and-seek-xvfb-found.png"));
}

TEST_F(SeekDesktop, AnUnfoundRoundOpensTheTabOfItsSpotWhereTheMascotPeeks)
{
    ASSERT_NO_FATAL_FAILURE(startFromTheMenu(keysMonthSpot));
    EXPECT_FALSE(figure().shown());  // the keys tab is not on screen
    advance(120000);
    const QList<QByteArray> lost = state();
    EXPECT_EQ(lost.value(0), "lost");
    EXPECT_EQ(lost.value(1), "keys");
    EXPECT_EQ(lost.value(2), "keysMonth");
    Figure shown;
    ASSERT_TRUE(waitUntil([&] { return (shown = figure()).shown(); }, 10s));
    const QRect nook = where("keysMonth");
    ASSERT_TRUE(nook.isValid());
    EXPECT_TRUE(nook.adjusted(-24, -24, 24, 24).contains(shown.square)) << shown.square.x() << "," << shown.square.y();
    waitUntil([] { return false; }, 800ms);
    shoot(QStringLiteral("hide-and-seek-xvfb-keys-revealed.png"));
}

TEST_F(SeekDesktop, ARoundLostInTheSettingsScrollsTheCardToItsSectionWhereTheMascotPeeks)
{
    struct Case {
        int spot;
        QByteArray nook;
        QString picture;
    };
    const Case cases[] = {{settingsAboutSpot, "settingsAbout", QStringLiteral("hide-and-seek-xvfb-settings-about.png")},
                          {settingsSoundSpot, "settingsSound", QStringLiteral("hide-and-seek-xvfb-settings-sound.png")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nook.constData());
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_NO_FATAL_FAILURE(startFromTheMenu(c.spot));
        EXPECT_FALSE(figure().shown());
        advance(120000);
        const QList<QByteArray> lost = state();
        EXPECT_EQ(lost.value(0), "lost");
        EXPECT_EQ(lost.value(2), c.nook);
        EXPECT_EQ(lost.mid(3).join(' '), "Settings");
        // The card scrolls until the section's top is in sight, and the mascot peeks over it.
        QRect section;
        QSize whole;
        int from = -1;
        Figure shown;
        EXPECT_TRUE(waitUntil([&] {
            section = where(c.nook, &whole, &from);
            shown = figure();
            return section.isValid() && from == 0 && section.height() >= std::min(whole.height(), 120) && shown.shown()
                   && shown.square.top() == section.top() - 12;
        }, 10s)) << section.y() << " " << section.height() << "/" << whole.height() << " from " << from
                 << ", figure at " << shown.square.y();
        EXPECT_GE(shown.square.left(), section.left() - 1);
        EXPECT_LE(shown.square.right(), section.right() + 1);
        waitUntil([] { return false; }, 800ms);
        shoot(c.picture);
        // The reveal over, the mascot comes out there and gloats.
        advance(2000);
        Figure out;
        EXPECT_TRUE(waitUntil([&] { return (out = figure()).out; }, 10s));
        EXPECT_EQ(out.square.size(), QSize(40, 40));
    }
}

} // namespace seekdesktoptest
