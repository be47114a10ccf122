#include "DayCardRig.h"

#include "dashboard/DayRow.h"

using daycard::DayCardRig;
using Tone = DayRow::Tone;

namespace {

struct DayRowsTest : DayCardRig {
    DayRow::Say say = [this](const Phrase& phrase) { return texts()(phrase); };
    DayTableModel::Built build(const DayTableModel& model = DayTableModel()) { return model.build(*history, fmt(), say); }
    DayRow row(const DayRecord& record, bool isToday, double average)
    {
        return DayRow::make(DayPoint(QDateTime(QDate(2026, 3, 1), QTime(0, 0), QTimeZone::utc()), daysAgo(1), record),
                            isToday, false, average, fmt(), say);
    }
};

} // namespace

TEST_F(DayRowsTest, CellsFollowTheColumns)
{
    DayRecord day = presses(1200, 14);
    day.hours[9] = 1200;  // two busiest hours: the earlier one
    day.peakKPM = 212;
    day.activeMinutes = 95;
    day.usage = {{3600, 3600 + 2 * 3600 + 59}, {36000, 36000 + 30 * 60}};
    const DayRow built = row(day, false, 1200);
    ASSERT_EQ(built.cells.size(), DayRow::columns().size());
    const QStringList texts{built.cells[0].text, built.cells[1].text, built.cells[2].text,
                            built.cells[3].text, built.cells[4].text, built.cells[5].text};
    EXPECT_EQ(texts, (QStringList{"2,400", "09:00", "212/min", "2h 30m", "1h 35m", "2.0\u00d7"}));
    EXPECT_EQ(built.cells[0].weight, DayRow::Weight::medium);
    for (int k = 1; k < 6; ++k)
        EXPECT_EQ(built.cells[k].weight, DayRow::Weight::regular) << k;
    QStringList titles;
    for (const Phrase& title : DayRow::columns())
        titles.append(title.written());
    EXPECT_EQ(titles, (QStringList{"Presses", "Busiest hour", "Peak speed", "Active time", "Typing time", "vs average"}));
}

TEST_F(DayRowsTest, AgainstTheAverage)
{
    struct Case {
        qint64 total;
        double average;
        bool isToday;
        const char* text;
        Tone tone;
    };
    const Case cases[] = {
        {500, 500, false, "+0%", Tone::green},      {1000, 500, false, "2.0\u00d7", Tone::green},
        {250, 500, false, "\u221250%", Tone::red},   {500, 0, false, "\u2014", Tone::tertiary},
        {9000, 500, true, "\u2014", Tone::tertiary}, {751, 500, false, "+50%", Tone::green},
    };
    for (const Case& c : cases) {
        const DayRow::Cell cell = row(presses(c.total), c.isToday, c.average).cells[5];
        EXPECT_EQ(cell.text, QString::fromUtf8(c.text)) << c.total << " / " << c.average;
        EXPECT_EQ(cell.tone, c.tone) << c.total << " / " << c.average;
    }
}

TEST_F(DayRowsTest, ADayWithoutUseOrPeakShowsDashes)
{
    DayRecord day = presses(40);
    day.activeMinutes = 7;
    const DayRow built = row(day, false, 0);
    EXPECT_EQ(built.cells[3].text, "\u2014");
    EXPECT_EQ(built.cells[3].tone, Tone::tertiary);
    EXPECT_EQ(built.cells[4].text, "7m");
    EXPECT_EQ(built.cells[4].tone, Tone::text);
    // No presses, no busiest hour: the dash in the text colour.
    const DayRow empty = row(DayRecord(), false, 0);
    EXPECT_EQ(empty.cells[1].text, "\u2014");
    EXPECT_EQ(empty.cells[1].tone, Tone::text);
}

TEST_F(DayRowsTest, ThirtyAtFirstThenThirtyMoreAtATime)
{
    struct Case {
        int days;
        std::vector<std::optional<int>> offers;  // what the button offers after 0, 1, 2 presses
    };
    const Case cases[] = {{0, {std::nullopt}}, {30, {std::nullopt}}, {45, {15, std::nullopt}},
                          {75, {30, 15, std::nullopt}}};
    for (const Case& c : cases) {
        keepDays(c.days);
        DayTableModel model;
        for (size_t step = 0; step < c.offers.size(); ++step) {
            const auto built = build(model);
            EXPECT_EQ(built.more, c.offers[step]) << c.days << " days, step " << step;
            EXPECT_EQ(built.rows.size(), std::min(c.days, 30 * int(step + 1))) << c.days;
            EXPECT_EQ(built.days, c.days);
            model.showMore();
        }
    }
    EXPECT_EQ(DayTableModel::moreLabel(15).written(), "Show 15 more");
    EXPECT_EQ(DayTableModel::moreLabel(15).key(), "Show {0} more");
}

TEST_F(DayRowsTest, NewestFirstWithTodayAndBestChips)
{
    // Today without presses is not history: no row carries the today chip.
    keep({{today(), DayRecord()}, {daysAgo(1), presses(10)}, {daysAgo(2), presses(80)}, {daysAgo(3), presses(80)}});
    auto built = build();
    ASSERT_EQ(built.rows.size(), 3);
    for (const DayRow& r : built.rows)
        EXPECT_FALSE(r.isToday);
    // Two days tie for the most: only the later one is best.
    EXPECT_EQ((QList<bool>{built.rows[0].isBest, built.rows[1].isBest, built.rows[2].isBest}),
              (QList<bool>{false, true, false}));
    EXPECT_EQ(built.rows[0].date.date(), QDate(2026, 3, 1));

    keep({{today(), presses(500)}, {daysAgo(1), presses(10)}});
    built = build();
    EXPECT_TRUE(built.rows[0].isToday);
    EXPECT_TRUE(built.rows[0].isBest);  // both chips: today first, best after it
    EXPECT_EQ(built.rows[0].cells[5].text, "\u2014");
    EXPECT_EQ(built.allTime, 510);
    EXPECT_EQ(DayTableModel::countLine(built.days, fmt().integer(built.allTime)).written(), "2 days · 510 presses");
}

TEST_F(DayRowsTest, TheBestDayBeyondTheLimitHasNoChipUntilListed)
{
    std::map<QString, DayRecord> days;
    for (int d = 1; d <= 45; ++d)
        days[daysAgo(d)] = presses(d == 40 ? 9000 : 100);
    keep(days);
    DayTableModel model;
    auto built = build(model);
    EXPECT_TRUE(std::none_of(built.rows.begin(), built.rows.end(), [](const DayRow& r) { return r.isBest; }));
    model.showMore();
    built = build(model);
    ASSERT_EQ(built.rows.size(), 45);
    EXPECT_TRUE(built.rows[39].isBest);
    EXPECT_FALSE(built.more);
}

TEST(DayRowGeometry, RowsUnderThePointer)
{
    EXPECT_EQ(DayRow::height, 47);
    EXPECT_EQ(DayRow::columnWidth, 124);
    EXPECT_EQ(DayRow::at(0, 3), 0);
    EXPECT_EQ(DayRow::at(46.9, 3), 0);
    EXPECT_EQ(DayRow::at(47, 3), 1);
    EXPECT_EQ(DayRow::at(140.9, 3), 2);
    EXPECT_EQ(DayRow::at(141, 3), std::nullopt);  // below the last row
    EXPECT_EQ(DayRow::at(-0.5, 3), std::nullopt);
    EXPECT_EQ(DayRow::at(10, 0), std::nullopt);
}
