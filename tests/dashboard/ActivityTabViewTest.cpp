#include "ActivityRig.h"
#include "dashboard/ActivityChart.h"
#include "dashboard/ActivityChartLook.h"
#include "dashboard/ActivityTab.h"
#include "dashboard/ActivityTooltip.h"
#include "talk/AppInfo.h"
#include "dashboard/FavoriteAppCell.h"
#include "platform/DefaultsKey.h"
#include "ui/ChartOverlay.h"
#include "ui/ModalPresenter.h"
#include "ui/StatCell.h"
#include "support/CutLabels.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

struct ActivityTabView : ActivityRig {
    std::unique_ptr<ModalPresenter> modals = std::make_unique<ModalPresenter>(clock);
    const AppInfo appInfo{nullptr};  // no app installed: each is named by its id

    ActivityTab::Services services(QStringList arguments = {})
    {
        return ActivityTab::Services{*history,
                                     clock,
                                     texts,
                                     appInfo,
                                     modals.get(),
                                     {},
                                     std::move(arguments),
                                     work.later()};
    }
    // A year of steady work, and today's morning up to 09:00 with apps, clicks and the screen.
    void seed()
    {
        std::map<QString, DayRecord> days;
        for (int d = 0; d < 400; ++d) {
            DayRecord record;
            const bool weekend = (d + 0) % 7 == 5 || d % 7 == 6;
            const int last = d == 0 ? 9 : 18;
            for (int h = 8; h <= last; ++h) {
                if (weekend && h % 3)
                    continue;
                const qint64 wave = 300 + (d * 37 + h * 91) % 700;
                record.hours[h] = weekend ? wave / 3 : wave;
                record.leftClicks[h] = wave / 12;
                record.rightClicks[h] = wave / 60;
                record.pointerSeconds[h] = 200 + (h * 53) % 400;
                record.brightness[h] = 70 * 3000;
                record.brightnessSeconds[h] = 3000;
                record.appHours["org.mozilla.firefox"].presses[h] = wave / 2;
                record.appHours["org.mozilla.firefox"].clicks[h] = wave / 20;
                record.appHours["org.mozilla.firefox"].seconds[h] = 1500;
                record.appHours["code"].presses[h] = wave / 2;
                record.appHours["code"].seconds[h] = 1800;
            }
            const qint64 end = (last + 1) * 3600 - (d == 0 ? 1800 : 0);
            record.usage = {{8 * 3600, 12 * 3600 + 600}, {13 * 3600, std::max<qint64>(end, 13 * 3600 + 60)}};
            if (d == 0)
                record.usage = {{8 * 3600, 9 * 3600 - 60}};
            record.peakKPM = 180 + d % 90;
            record.fastestWPM = 60 + d % 25;
            record.typedChars[10] = 4000;
            record.typedMillis[10] = 900'000;
            qint64 total = 0;
            for (const qint64 v : record.hours)
                total += v;
            record.appPresses["org.mozilla.firefox"] = total / 2;
            record.appPresses["code"] = total / 2;
            record.appSeconds["org.mozilla.firefox"] = 9000;
            record.appSeconds["code"] = 12000;
            days[daysAgo(d)] = record;
        }
        keep(days);
    }
    QImage picture(QWidget& widget, QSize size)
    {
        return renderWidget(widget, 2, size, theme.color(theme.palette().background));
    }
    // Points the pointer at column i of the chart's plot.
    static void point(ActivityChart& chart, int i)
    {
        const auto g = ActivityChartLook::geometry(chart.plot()->size(), chart.buckets().size());
        chart.hoverAt(QPointF(ActivityChartLook::axis + (i + 0.5) * g.slot, 40));
        chart.settle();
    }
};

} // namespace

TEST_F(ActivityTabView, RangesDriveTheChartAndTheFigures)
{
    seed();
    ActivityTab tab(theme, services());
    tab.resize(1000, 560);
    EXPECT_EQ(tab.range(), 1);
    EXPECT_EQ(tab.title(), QStringLiteral("your day"));
    EXPECT_EQ(tab.chart()->title(), QStringLiteral("today so far"));
    EXPECT_EQ(tab.chart()->currentIndex(), 9);
    EXPECT_EQ(tab.chart()->buckets().size(), 24);
    ASSERT_EQ(tab.cellWidgets().size(), 6);
    const auto* favourite = dynamic_cast<const FavoriteAppCell*>(tab.cellWidgets()[4]);
    ASSERT_TRUE(favourite);
    EXPECT_EQ(favourite->shownName(), QStringLiteral("code"));

    tab.setRange(30);
    EXPECT_EQ(tab.title(), QStringLiteral("last 30 days"));
    EXPECT_EQ(tab.chart()->buckets().size(), 30);
    EXPECT_EQ(tab.chart()->currentIndex(), 29);
    EXPECT_EQ(tab.chart()->activeScale(), 7200 * 6);  // the busiest day has about 10 h
    EXPECT_EQ(tab.cellWidgets().size(), 5);

    tab.setRange(365);
    EXPECT_EQ(tab.chart()->buckets().size(), 12);
    EXPECT_EQ(tab.chart()->buckets().last().title, QStringLiteral("march 2026"));
    EXPECT_EQ(tab.cells()[1].label, QStringLiteral("busiest month"));

    // The numbers follow the store: a new day of presses redraws the range.
    tab.setRange(-1);
    EXPECT_EQ(tab.chart()->title(), QStringLiteral("sun, mar 1"));
    EXPECT_FALSE(tab.chart()->currentIndex());

    // Per-app counting off: the single day loses its favourite-app cell.
    world.defaults.set(platform::keys::tracksApps, false);
    tab.setRange(1);
    EXPECT_EQ(tab.cellWidgets().size(), 5);
}

TEST_F(ActivityTabView, AFreshInstallShowsEmptyBarsAtOneStep)
{
    ActivityTab tab(theme, services());
    tab.resize(1000, 560);
    EXPECT_EQ(tab.chart()->currentIndex(), 9);
    EXPECT_DOUBLE_EQ(tab.chart()->pressScale(), 10);
    for (const int range : {7, 30, 365}) {
        tab.setRange(range);
        for (const auto& bucket : tab.chart()->buckets())
            EXPECT_EQ(bucket.presses + bucket.active + bucket.leftClicks, 0);
        EXPECT_EQ(tab.chart()->activeScale(), range == 365 ? 36000 : 7200) << range;
    }
    // Hovering a chart without buckets shows nothing.
    tab.chart()->set({}, QStringLiteral("none"), std::nullopt, 3600);
    tab.chart()->hoverAt(QPointF(300, 40));
    EXPECT_FALSE(tab.chart()->hovered());
    EXPECT_FALSE(tab.chart()->overlay()->cardShown());
    EXPECT_EQ(tab.chart()->axisLabels().mid(0, 2), (QStringList{"5", "10"}));
}

TEST_F(ActivityTabView, ANarrowChartPutsTheLegendsLastReadingsInASecondRowRatherThanLeaveThemOut)
{
    seed();
    ActivityTab tab(theme, services());
    for (const int width : {1000, 480}) {
        tab.resize(width, 560);
        tab.show();
        QCoreApplication::processEvents();
        const QWidget* legend = tab.chart()->legendRow();
        const int line = legend->heightForWidth(10'000);
        EXPECT_LE(legend->geometry().right(), tab.chart()->width()) << width;
        // All five readings in one row at the standard width; beside the title of a narrow chart
        // they take two rows, the height of both.
        if (width == 1000) {
            EXPECT_EQ(legend->heightForWidth(legend->width()), line) << width;
        } else {
            EXPECT_GT(legend->heightForWidth(legend->width()), line) << width;
            EXPECT_GE(legend->height(), legend->heightForWidth(legend->width())) << width;
        }
        EXPECT_EQ(testsupport::cutLabels(*tab.chart()), QStringList()) << width;
    }
}

TEST_F(ActivityTabView, HoverShowsTheCardAndHidesTheLegend)
{
    seed();
    ActivityTab tab(theme, services());
    tab.resize(1000, 560);
    ActivityChart& chart = *tab.chart();
    ASSERT_GT(chart.plot()->width(), 100);
    EXPECT_EQ(chart.legend().size(), 5);
    EXPECT_DOUBLE_EQ(chart.legendOpacity(), 1);

    point(chart, 8);
    EXPECT_EQ(chart.hovered(), 8);
    EXPECT_EQ(chart.emphasised(), 8);
    EXPECT_DOUBLE_EQ(chart.legendOpacity(), 0);
    ASSERT_TRUE(chart.overlay()->cardShown());
    // Columns of the first half open their card to the right of the column.
    const auto g = ActivityChartLook::geometry(chart.plot()->size(), 24);
    EXPECT_GE(chart.overlay()->cardGeometry().left(), int(ActivityChartLook::axis + 9 * g.slot));
    const ActivityTooltip* tooltip = chart.tooltip();
    ASSERT_TRUE(tooltip);
    EXPECT_EQ(tooltip->appRows().size(), 2) << tooltip->readings().join(QLatin1Char(';')).toStdString();
    EXPECT_TRUE(tooltip->readings().contains(QStringLiteral("70% brightness")));

    chart.hoverAt(QPointF(ActivityChartLook::axis - 1, 40));
    EXPECT_FALSE(chart.hovered());
    EXPECT_EQ(chart.emphasised(), 9);
    EXPECT_FALSE(chart.overlay()->cardShown());
    EXPECT_FALSE(chart.tooltip());
}

TEST_F(ActivityTabView, Pictures)
{
    seed();
    for (const bool dark : {false, true})
        for (const int range : {1, 7, 30, 365}) {
            world.setDark(dark);
            ActivityTab tab(theme, services());
            tab.setRange(range);
            const QSize size(1040, 560);
            tab.resize(size);
            const QString name = QStringLiteral("activity-tab-%1-%2").arg(range == 1 ? QStringLiteral("today")
                                                                          : range == 365 ? QStringLiteral("year")
                                                                          : QString::number(range) + "d")
                                     .arg(dark ? "dark" : "light");
            save(picture(tab, size), name + QStringLiteral(".png"));
            const int n = int(tab.chart()->buckets().size());
            point(*tab.chart(), range == 1 ? 9 : range == 365 ? n - 3 : n / 3);
            const QImage hovered = picture(tab, size);
            save(hovered, name + QStringLiteral("-hovered.png"));
            // The pointed column's card stands over the chart.
            const ChartOverlay& overlay = *tab.chart()->overlay();
            const QRect card = overlay.cardGeometry();
            const QPoint inside = overlay.mapTo(&tab, QPoint(card.left() + 4, card.center().y()));
            EXPECT_TRUE(near(pixelAt(hovered, inside), theme.color(theme.palette().card))) << name.toStdString();
        }
}

TEST_F(ActivityTabView, TooltipNotesAndApps)
{
    ActivityBucket bucket;
    bucket.title = QStringLiteral("09:00 \u2013 10:00");
    bucket.presses = 12;
    EXPECT_EQ(ActivityTooltip::appsNote(bucket, false)->written(),
              QStringLiteral("Per-app stats are off \u00B7 turn on in Settings"));
    EXPECT_EQ(ActivityTooltip::appsNote(bucket, true)->written(), QStringLiteral("No per-app numbers for this one yet"));
    bucket.presses = 0;
    bucket.pointer = 600;  // moving the pointer alone is no activity
    EXPECT_FALSE(ActivityTooltip::appsNote(bucket, true));

    for (int i = 0; i < 6; ++i)
        bucket.apps.append({QStringLiteral("org.app%1").arg(i), 100 - i, i == 0 ? 0 : 3, i == 0 ? 45 : 600});
    bucket.apps.append({QStringLiteral("../../../etc/passwd"), 1, 0, 0});
    bucket.brightness = 0.5;
    ActivityTooltip tooltip(theme, texts, appInfo, bucket, true);
    ASSERT_EQ(tooltip.appRows().size(), ActivityTooltip::listedApps);
    EXPECT_EQ(tooltip.appRows()[0], QStringLiteral("org.app0|100|\u2014|\u2014"));
    EXPECT_TRUE(tooltip.readings().contains(QStringLiteral("50% brightness")));
    EXPECT_FALSE(tooltip.note());

    EXPECT_EQ(ActivityTooltip::appName(QStringLiteral("Istanbul \u015Eehir")), QStringLiteral("\u0131stanbul \u015Fehir"));
    EXPECT_EQ(ActivityTooltip::appName(QStringLiteral("\u0130zmir")), QStringLiteral("izmir"));
    EXPECT_EQ(ActivityTooltip::appName(QStringLiteral("Inkscape")), QStringLiteral("inkscape"));
}

TEST_F(ActivityTabView, TypingCardOpensByClickAndOnLaunch)
{
    ActivityTab tab(theme, services());
    tab.resize(1000, 560);
    QAbstractButton* typing = nullptr;
    for (QWidget* cell : tab.cellWidgets())
        if (auto* button = qobject_cast<QAbstractButton*>(cell))
            typing = button;
    ASSERT_TRUE(typing);
    typing->click();
    ASSERT_TRUE(modals->modal());
    EXPECT_EQ(modals->modal()->title, QStringLiteral("typing speed"));
    EXPECT_DOUBLE_EQ(modals->modal()->width, 600);
    std::unique_ptr<QWidget> card(modals->modal()->content());
    EXPECT_TRUE(card);
    ActivityTab::openTypingCard(nullptr, theme, *history, texts);  // no modal layer: nothing
}

TEST_F(ActivityTabView, TypingLaunchOptionWaitsAndSurvivesLeavingTheTab)
{
    {
        ActivityTab plain(theme, services({QStringLiteral("vantel")}));
        plain.show();
        work.advance(2);
        EXPECT_FALSE(modals->modal());
    }
    auto tab = std::make_unique<ActivityTab>(theme, services({QStringLiteral("vantel"), QStringLiteral("--typing")}));
    tab->show();
    work.advance(1.4);
    EXPECT_FALSE(modals->modal());
    tab.reset();  // the user left the tab during the wait
    work.advance(0.2);
    ASSERT_TRUE(modals->modal());
    EXPECT_EQ(modals->modal()->title, QStringLiteral("typing speed"));
    std::unique_ptr<QWidget> card(modals->modal()->content());
    EXPECT_TRUE(card);

    // The window went away during the wait: nothing opens, nothing breaks.
    modals->setModal(std::nullopt);
    tab = std::make_unique<ActivityTab>(theme, services({QStringLiteral("--typing")}));
    tab->show();
    modals.reset();
    work.advance(2);
    tab.reset();
}
