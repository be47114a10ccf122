// The keys that differ between ISO and ANSI keyboards, from the X server's events to the heatmap
// and the card of the day, under the layout the X server has at the moment.
#include "DayCardRig.h"

#include "activity/KeyMonitor.h"
#include "dashboard/KeyChip.h"
#include "dashboard/KeyTooltip.h"
#include "dashboard/KeyboardHeatmap.h"
#include "platform/linux/LinuxInputTap.h"
#include "platform/linux/XkbKeyLayout.h"
#include "support/DelayedWork.h"
#include "support/Prerequisite.h"
#include "support/WaitUntil.h"
#include "text/Phrase.h"
#include "ui/TextLine.h"

#include <QCoreApplication>
#include <QLayout>
#include <QProcess>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <linux/input-event-codes.h>

#include <gtest/gtest.h>

// Last: the X headers define names that Qt uses.
#include "support/Xvfb.h"

using daycard::DayCardRig;
using platform::native::LinuxInputTap;
using platform::native::XkbKeyLayout;

namespace {

struct Shape {
    const char* layout;
    bool iso;
    int leftOfOne;           // the code the key left of 1 counts under
    const char* leftOfOneName;
    int besideShift;         // and the key beside left shift
    const char* besideShiftName;
};

struct KeyboardShape : DayCardRig {
    // Counts the key left of 1 three times and the key beside left shift five times, as typed.
    QHash<qint64, qint64> typeBothKeys(Display* dpy, KeyMonitor& monitor)
    {
        auto tap = [dpy](int linuxCode, int times) {
            for (int i = 0; i < times; ++i) {
                XTestFakeKeyEvent(dpy, unsigned(linuxCode + 8), True, CurrentTime);
                XTestFakeKeyEvent(dpy, unsigned(linuxCode + 8), False, CurrentTime);
            }
        };
        tap(KEY_GRAVE, 3);
        tap(KEY_102ND, 5);
        XSync(dpy, False);
        std::vector<KeyMonitor::Press> presses;
        EXPECT_TRUE(testsupport::waitUntil([&] {
            for (const auto& p : monitor.drain())
                presses.push_back(p);
            return presses.size() >= 8;
        }));
        // XTest presses are posted by a program, which the store keeps apart; here they stand for
        // the user's own typing, at the rig's moment.
        for (auto& press : presses) {
            press.madeUp = false;
            press.date = clock.now().toMSecsSinceEpoch();
        }
        store->record(std::span<const KeyMonitor::Press>(presses.data(), presses.size()), clock.now());
        store->publishPending();
        return history->keyCounts(1);
    }
};

} // namespace

TEST_F(KeyboardShape, TheTwoKeysCountUnderTheirOwnNamesFromCaptureToTheCard)
{
    testsupport::Xvfb server;
    VANTEL_REQUIRE(server.isRunning(), "Xvfb could not be started");
    testsupport::Session session(server.display());
    auto setLayout = [&](const char* name) {
        return QProcess::execute(QStringLiteral("setxkbmap"),
                                 {QStringLiteral("-display"), server.display(), QString::fromLatin1(name)});
    };
    VANTEL_REQUIRE(setLayout("us") == 0, "setxkbmap (x11-xkb-utils, which Xvfb brings)");

    // One layout and one capture for the whole table: each row switches the layout while they run.
    XkbKeyLayout layout;
    int changes = 0;
    QObject::connect(&layout, &platform::KeyLayout::changed, [&] { ++changes; });
    LinuxInputTap input;
    input.followLayout(layout);
    KeyMonitor monitor(input);
    ASSERT_TRUE(monitor.start());
    keyNames = std::make_unique<KeyNames>(layout, defaults, *translations, words);
    Display* dpy = XOpenDisplay(qPrintable(server.display()));
    ASSERT_NE(dpy, nullptr);

    const Shape shapes[] = {
        {"de", true, 10, "^", 50, "<"},
        {"gb", true, 10, "`", 50, "\\"},
        {"fr", true, 10, "\u00B2", 50, "<"},
        {"us", false, 50, "`", 10, nullptr},  // the ANSI board has no key beside left shift
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.layout);
        history.reset();  // a store of this row's own
        store.reset();
        QFile::remove(QDir(dir.path()).filePath(QStringLiteral("days.json")));
        open();
        const int before = changes;
        ASSERT_EQ(setLayout(shape.layout), 0);
        // Told of the change (each row's layout differs from the last), the capture has its shape.
        ASSERT_TRUE(testsupport::waitUntil([&] { return changes > before && layout.isIso() == shape.iso; }));
        QCoreApplication::processEvents();

        const QHash<qint64, qint64> counts = typeBothKeys(dpy, monitor);
        EXPECT_EQ(counts.value(shape.leftOfOne), 3);
        EXPECT_EQ(counts.value(shape.besideShift), 5);
        EXPECT_EQ(keyNames->name(shape.leftOfOne), QString::fromUtf8(shape.leftOfOneName));
        if (shape.besideShiftName) {
            EXPECT_EQ(keyNames->name(shape.besideShift), QString::fromUtf8(shape.besideShiftName));
        }

        // The heatmap draws the board of the layout's shape, each key with its own count and name.
        Fmt fmt(defaults, *translations, words);
        testsupport::DelayedWork work{clock};
        KeyboardHeatmap map{theme, KeyboardHeatmap::Services{*keyNames, &layout, fmt,
                                                             [](const Phrase& p) { return p.written(); },
                                                             work.later()}};
        map.resize(600, map.heightForWidth(600));
        map.setCounts(counts, std::nullopt);
        map.show();
        EXPECT_EQ(map.isIso(), shape.iso);
        const auto& spots = map.isIso() ? KeyboardLayout::iso() : KeyboardLayout::ansi();
        auto hover = [&](int code, const char* name, qint64 count) {
            const auto spot = std::find_if(spots.begin(), spots.end(), [code](const KeySpot& s) { return s.code == code; });
            ASSERT_NE(spot, spots.end()) << code;
            map.hoverAt(spot->rects.first().center() * map.unit());
            ASSERT_TRUE(map.tooltipShown()) << code;
            EXPECT_EQ(map.tooltip()->texts().name, QString::fromUtf8(name));
            EXPECT_EQ(map.tooltip()->texts().count, fmt.integer(count));
        };
        hover(shape.leftOfOne, shape.leftOfOneName, 3);
        if (shape.besideShiftName) {
            hover(shape.besideShift, shape.besideShiftName, 5);
        }

        // The card's top key and top-key chips name them the same way.
        std::unique_ptr<QWidget> card(ShareCard::build(sources(), theme, ShareCard::goal, std::nullopt, {}));
        card->layout()->activate();
        QStringList texts;
        for (auto* line : daycard::widgetsOf<TextLine>(*card))
            texts << line->text();
        QStringList chips;
        for (auto* chip : daycard::widgetsOf<KeyChip>(*card))
            chips << chip->label();
        EXPECT_TRUE(texts.contains(keyNames->name(shape.besideShift))) << texts.join(u'|').toStdString();
        EXPECT_TRUE(chips.contains(keyNames->shortLabel(shape.besideShift).toLower())) << chips.join(u'|').toStdString();
        EXPECT_TRUE(chips.contains(keyNames->shortLabel(shape.leftOfOne).toLower())) << chips.join(u'|').toStdString();
    }
    XCloseDisplay(dpy);
}
