#include "SummaryRig.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "dashboard/ActiveStats.h"
#include "dashboard/DailyChart.h"
#include "dashboard/Heatmap.h"
#include "dashboard/TimeTab.h"
#include "games/HideAndSeek.h"
#include "platform/fake/FakeClock.h"
#include "ui/Buttons.h"
#include "ui/ChartLooks.h"
#include "ui/ChipPicker.h"
#include "ui/ModalPresenter.h"

#include <QScrollArea>

#include <map>
#include <ranges>

#include <gtest/gtest.h>

namespace {

struct TimeTabRig : SummaryRig {
    platform::fake::FakeClock clock;  // Monday 2 March 2026, 09:00
    KeyStore store{dir.filePath(QStringLiteral("days.json")), clock};
    KeyHistory history{store};
    ModalPresenter modals{clock};
    HideAndSeek game{clock};

    TimeTab::Services services(ModalPresenter* presenter = nullptr)
    {
        return TimeTab::Services{history, world.defaults, clock, translations, words, presenter, &game, {}};
    }
    void typeOn(const QDateTime& at, int n)
    {
        std::vector<KeyMonitor::Press> presses(size_t(n), KeyMonitor::Press{at.toMSecsSinceEpoch(), 0, 0, false});
        store.record(std::span<const KeyMonitor::Press>(presses), clock.now());
    }
    // Ten weeks of working days, busier mid-morning and mid-afternoon.
    void seed()
    {
        const QDateTime now = clock.now();
        for (int day = 70; day >= 1; --day) {
            const QDateTime date = now.addDays(-day);
            if (date.date().dayOfWeek() >= 6 && day % 3)
                continue;
            for (int hour : {9, 10, 11, 14, 15, 16})
                typeOn(QDateTime(date.date(), QTime(hour, 20), date.timeZone()), 120 + (day * 37 + hour * 11) % 400);
        }
        typeOn(now.addSecs(-1200), 640);
    }
};

} // namespace

TEST_F(TimeTabRig, StartsAtTodayAndThirtyDays)
{
    TimeTab tab(theme, services());
    EXPECT_EQ(tab.range(), 1);
    EXPECT_EQ(tab.days(), 30);
    EXPECT_EQ(tab.points().size(), 30);
    EXPECT_EQ(tab.rangePicker()->selection(), 1);
    EXPECT_EQ(tab.daysPicker()->selection(), 30);
    ASSERT_EQ(tab.cells().size(), 4);
    EXPECT_EQ(tab.cells()[2].value, QString::fromUtf8("\u2014"));
    EXPECT_EQ(tab.cells()[3].detail, "/ 30");
    EXPECT_FALSE(tab.tilesNook());
    EXPECT_FALSE(tab.totalsNook());
}

TEST_F(TimeTabRig, PickersChangeTheirOwnPart)
{
    TimeTab tab(theme, services());
    typeOn(clock.now().addSecs(-60), 25);
    EXPECT_EQ(tab.cells()[0].value, "25");  // today's partial count is in
    tab.daysPicker()->selected(QVariant(90));
    EXPECT_EQ(tab.days(), 90);
    EXPECT_EQ(tab.points().size(), 90);
    EXPECT_EQ(tab.cells()[3].detail, "/ 90");
    EXPECT_EQ(tab.totalsNook(), HideAndSeek::Nook::timeQuarter);
    tab.rangePicker()->selected(QVariant(7));
    EXPECT_EQ(tab.range(), 7);
    EXPECT_EQ(tab.tilesNook(), HideAndSeek::Nook::timeWeek);
    EXPECT_EQ(tab.days(), 90);  // the range leaves the days alone
    tab.setDays(14);
    EXPECT_FALSE(tab.totalsNook());
}

TEST_F(TimeTabRig, RevealsSwitchToTheirNook)
{
    TimeTab tab(theme, services());
    tab.setRange(-1);
    game.setRevealing(HideAndSeek::Spot{DashboardTab::time, HideAndSeek::Nook::timeWeek});
    EXPECT_EQ(tab.range(), 7);
    EXPECT_EQ(tab.rangePicker()->selection(), 7);
    game.setRevealing(HideAndSeek::Spot{DashboardTab::time, HideAndSeek::Nook::timeQuarter});
    EXPECT_EQ(tab.days(), 90);
    EXPECT_EQ(tab.daysPicker()->selection(), 90);
    tab.setRange(1);
    tab.setDays(30);
    game.setRevealing(HideAndSeek::Spot{DashboardTab::keys, HideAndSeek::Nook::keysMonth});
    EXPECT_EQ(tab.range(), 1);
    EXPECT_EQ(tab.days(), 30);

    // Opened while a reveal in the quarter's nook is under way: 90 days at once.
    game.setRevealing(HideAndSeek::Spot{DashboardTab::time, HideAndSeek::Nook::timeQuarter});
    TimeTab opened(theme, services());
    EXPECT_EQ(opened.days(), 90);
    EXPECT_EQ(opened.points().size(), 90);
}

TEST_F(TimeTabRig, TheChartAndTheHeatmapFollowTheTab)
{
    TimeTab tab(theme, services());
    auto* chart = dynamic_cast<DailyChart*>(tab.chart());
    auto* heatmap = dynamic_cast<Heatmap*>(tab.heatmap());
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(heatmap, nullptr);
    EXPECT_EQ(chart->points().size(), 30);  // days without presses too, at zero
    typeOn(clock.now().addDays(-2), 5);
    typeOn(clock.now().addSecs(-60), 10);
    EXPECT_DOUBLE_EQ(chart->average(), 7.5);
    tab.setDays(14);
    EXPECT_EQ(chart->points().size(), 14);
    // The rows keep 18 px up to a map 196 px high, then take a seventh of every further pixel.
    tab.resize(1100, 700);
    tab.show();
    tab.rhythmArea()->resize(400, 196);
    EXPECT_DOUBLE_EQ(heatmap->rowHeight(), 18.0);
    tab.rhythmArea()->resize(400, 266);
    EXPECT_DOUBLE_EQ(heatmap->rowHeight(), 28.0);
    EXPECT_EQ(heatmap->gap(), 3.0);
}

TEST_F(TimeTabRig, DayHistoryOpensAsACard)
{
    TimeTab without(theme, services());
    without.historyButton()->click();  // no presenter: nothing happens
    EXPECT_FALSE(modals.modal());

    TimeTab tab(theme, services(&modals));
    tab.historyButton()->click();
    ASSERT_TRUE(modals.modal());
    EXPECT_EQ(modals.modal()->title, "day history");  // the window shows its texts in lower case
    EXPECT_EQ(modals.modal()->width, 1040);
    std::unique_ptr<QWidget> body(modals.modal()->content());
    auto* scroll = qobject_cast<QScrollArea*>(body.get());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->height(), 560);
}

TEST_F(TimeTabRig, Pictures)
{
    seed();
    for (bool dark : {false, true}) {
        world.setDark(dark);
        TimeTab tab(theme, services(&modals));
        tab.setDays(90);
        const QImage image = renderWidget(tab, 2, QSize(1124, 640), theme.color(theme.palette().background));
        save(image, dark ? "time-tab-dark.png" : "time-tab-light.png");
        EXPECT_EQ(tab.points().size(), 90);
        // The chart's bars stand in the order of the days' presses.
        const auto& chart = dynamic_cast<const DailyChart&>(*tab.chart());
        const QRectF plot = chart.plot().translated(chart.mapTo(&tab, QPointF()));
        const qsizetype count = chart.points().size();
        std::map<qint64, qreal> heights;
        for (qsizetype i = 0; i < count; ++i)
            if (const qint64 total = chart.points()[i].total())
                heights[total] = barHeight(image, DailyChartLook::bar(plot, i, count, 0, 1).left() + 1, plot);
        std::vector<qreal> tallness;  // in the order of the totals
        for (const auto& [total, height] : heights)
            tallness.push_back(height);
        EXPECT_TRUE(std::is_sorted(tallness.begin(), tallness.end()));
    }
}
