#include "SummaryRig.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "dashboard/AllTimeCard.h"
#include "dashboard/BestDays.h"
#include "dashboard/GoalCard.h"
#include "dashboard/SummaryCard.h"
#include "platform/fake/FakeClock.h"
#include "text/InterfaceText.h"
#include "ui/Chip.h"
#include "ui/DetailRow.h"
#include "ui/Fonts.h"
#include "ui/HoverLayer.h"
#include "ui/OverviewCell.h"
#include "ui/TextLine.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QHBoxLayout>

#include <gtest/gtest.h>

namespace {

struct HeaderRowRig : SummaryRig {
    platform::fake::FakeClock clock;  // Monday 2 March 2026, 09:00
    KeyStore store{dir.filePath(QStringLiteral("days.json")), clock};
    KeyHistory history{store};
    InterfaceText texts{world.defaults, translations, words};
    HeaderCardServices services{history, clock, texts};

    void press(const QDateTime& at, int n)
    {
        std::vector<KeyMonitor::Press> presses(size_t(n), KeyMonitor::Press{at.toMSecsSinceEpoch(), 0, 0, false});
        store.record(std::span<const KeyMonitor::Press>(presses), clock.now());
    }
    // Three weeks of typing, yesterday busier than today so far.
    void seed()
    {
        const QDateTime now = clock.now();
        const int perDay[] = {0, 3100, 5400, 0, 7200, 6100, 2500, 0, 4800, 9100, 6600, 5200, 0, 3900, 8700, 7400,
                              6900, 0, 5600, 11200, 6300};
        for (int i = 0; i < 21; ++i)
            if (perDay[i])
                press(now.addDays(i - 21).addSecs(-3600), perDay[i]);
        press(now.addSecs(-1800), 4230);
    }
    void enter(QWidget* widget)
    {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(widget, &event);
    }
};

} // namespace

TEST_F(HeaderRowRig, AFreshInstallReadsZeroEverywhere)
{
    SummaryCard summary(theme, services);
    EXPECT_EQ(summary.todayText(), "0|0 yesterday");
    EXPECT_EQ(summary.rateText(), "0/min|peak 0/min today");
    EXPECT_EQ(summary.activeText(), "0m|no typing yet");
    enter(summary.todayCell());
    EXPECT_FALSE(summary.hovering());  // no best day: nothing opens

    GoalCard goal(theme, services);
    EXPECT_EQ(goal.figures().todayValue, "10,000 to go");
    EXPECT_EQ(goal.figures().ringLabel, "0%");
    AllTimeCard allTime(theme, services);
    EXPECT_EQ(allTime.ringText(), "0");
    EXPECT_TRUE(allTime.streakChip()->isHidden());
    EXPECT_EQ(allTime.figures().average, "0/day");
}

TEST_F(HeaderRowRig, TheCardsFollowTheStore)
{
    SummaryCard summary(theme, services);
    GoalCard goal(theme, services);
    AllTimeCard allTime(theme, services);
    seed();
    // Yesterday's presses fell at 08:00; at 09:00 all of them count as "so far".
    EXPECT_EQ(summary.todayText(), QString::fromUtf8("4,230|\u221233% vs yesterday"));
    EXPECT_EQ(goal.figures().todayValue, "5,770 to go");
    EXPECT_EQ(goal.figures().weekValue, "6%");  // a Monday: today alone of 70,000
    // The window shows every text in lower case, but a compact count as its locale writes it.
    EXPECT_EQ(allTime.ringText(), "104.2K");
    EXPECT_FALSE(allTime.streakChip()->isHidden());
    EXPECT_EQ(allTime.streakChip()->text(), "4-day streak");
}

TEST_F(HeaderRowRig, TheRingTakesTheFirstLabelThatFits)
{
    const QFont font = Fonts::ui(13, QFont::Medium, Fonts::Design::monospaced);
    const QStringList labels{"12.3K", "12K"};
    const qreal room = AllTimeCard::ringSize - 2 * AllTimeCard::ringLabelPadding;
    EXPECT_EQ(AllTimeCard::firstFitting(labels, font, room), 0);
    EXPECT_EQ(AllTimeCard::firstFitting(labels, font, TextFit::width(font, "12K") + 1), 1);
    EXPECT_EQ(AllTimeCard::firstFitting(labels, font, 2), 1);  // the last shrinks if it must
    EXPECT_EQ(AllTimeCard::firstFitting({"999", "999"}, font, room), 0);
}

TEST_F(HeaderRowRig, BestDaysOpenUnderToday)
{
    seed();
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* summary = new SummaryCard(theme, services, &window);
    row->addWidget(summary);
    window.resize(720, 420);
    window.show();
    row->activate();
    enter(summary->todayCell());
    ASSERT_TRUE(summary->hovering());
    ASSERT_NE(summary->bestDays(), nullptr);
    EXPECT_EQ(summary->bestDays()->figures().rows.size(), 5);
    EXPECT_TRUE(summary->bestDays()->figures().footnote);
    const QRect frame = summary->layer()->cardFrame();
    EXPECT_EQ(frame.top(), summary->todayCell()->height() + SummaryCard::bestDaysGap);
    EXPECT_EQ(frame.left(), SummaryCard::bestDaysIndent);
    EXPECT_EQ(summary->layer()->parentWidget(), &window);  // over the dividers and the other cells
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(summary->todayCell(), &leave);
    EXPECT_FALSE(summary->hovering());
}

TEST_F(HeaderRowRig, Pictures)
{
    seed();
    for (bool dark : {false, true}) {
        world.setDark(dark);
        QWidget window;
        window.setAutoFillBackground(false);
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(28, 20, 28, 260);
        row->setSpacing(16);
        auto* summary = new SummaryCard(theme, services, &window);
        auto* goal = new GoalCard(theme, services, HeaderFigures::dailyGoal, &window);
        auto* allTime = new AllTimeCard(theme, services, &window);
        goal->setFixedWidth(310);
        allTime->setFixedWidth(310);
        row->addWidget(summary, 1);
        row->addWidget(goal);
        row->addWidget(allTime);
        window.resize(1180, 440);
        window.show();
        row->activate();
        enter(summary->todayCell());
        summary->layer()->finishFade();
        QImage image(window.size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(theme.color(theme.palette().background));
        window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        save(image, dark ? "header-row-dark.png" : "header-row-light.png");
        // Every card is as tall as the row.
        EXPECT_EQ(goal->height(), summary->height());
        EXPECT_EQ(allTime->height(), summary->height());
    }
}
