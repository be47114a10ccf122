#include "DayCardRig.h"

#include "dashboard/DayTable.h"
#include "ui/Buttons.h"
#include "ui/TextLine.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

using daycard::DayCardRig;

namespace {

struct DayTableView : DayCardRig {
    QList<Chime> sounds;
    std::unique_ptr<DayTable> table(bool showsTitle = true)
    {
        auto made = std::make_unique<DayTable>(theme, *history, texts(), [this](Chime chime) { sounds << chime; },
                                               showsTitle);
        made->setAttribute(Qt::WA_DontShowOnScreen);
        made->resize(1000, made->sizeHint().height());
        made->show();
        QCoreApplication::processEvents();
        return made;
    }
    static void move(QWidget& widget, QPointF at)
    {
        QMouseEvent event(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &event);
    }
    static QImage grab(QWidget& widget, const Theme& theme)
    {
        QImage image((QSizeF(widget.size()) * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(theme.color(theme.palette().background));
        widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
};

} // namespace

TEST_F(DayTableView, HoverMovesOnlyTheBandBeneathTheRows)
{
    keepDays(5);
    auto view = table();
    DayRows* rows = view->rows();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->height(), 5 * 47);
    grab(*view, theme);  // the rows drawn once
    const int drawn = rows->drawing()->drawings();
    ASSERT_GE(drawn, 1);

    move(*rows, {300, 10});
    EXPECT_EQ(rows->hovered(), 0);
    move(*rows, {310, 40});  // within the same row: nothing written
    EXPECT_EQ(rows->hoverWrites(), 1);
    move(*rows, {300, 47 * 3 + 2});
    EXPECT_EQ(rows->hovered(), 3);
    grab(*view, theme);
    EXPECT_EQ(rows->drawing()->drawings(), drawn);  // the pointer never redraws the rows
    move(*rows, {300, 47 * 5 + 1});                  // below the last row
    EXPECT_EQ(rows->hovered(), std::nullopt);
    move(*rows, {300, 60});
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(rows, &leave);
    EXPECT_EQ(rows->hovered(), std::nullopt);
    EXPECT_EQ(rows->hoverWrites(), 5);
}

TEST_F(DayTableView, TheBandCoversTheHoveredRowBelowItsDivider)
{
    keepDays(4);
    auto view = table();
    DayRows* rows = view->rows();
    move(*rows, {500, 47 * 2 + 20});
    const QImage image = grab(*rows, theme);
    // The band is drawn where the pointer is.
    const QPoint inBand = (QPointF(rows->width() / 2.0, 47 * 2 + 40) * 2).toPoint();
    EXPECT_GT(qAlpha(image.pixel(inBand)), 0);
    const QRect bandChild = rows->findChildren<QWidget*>().first()->geometry();
    EXPECT_EQ(bandChild, QRect(0, 47 * 2 + 1, rows->width(), 46));
}

TEST_F(DayTableView, ShowMoreListsThirtyMoreWithATap)
{
    keepDays(45);
    auto view = table();
    ASSERT_TRUE(view->moreButton()->isVisibleTo(view.get()));
    EXPECT_EQ(view->moreButton()->text(), "show 15 more");
    EXPECT_EQ(view->rows()->drawing()->rows().size(), 30);
    view->moreButton()->click();
    EXPECT_EQ(view->rows()->drawing()->rows().size(), 45);
    EXPECT_FALSE(view->moreButton()->isVisibleTo(view.get()));
    EXPECT_EQ(view->countLine()->text(), "45 days · 4,500 presses");
}

TEST_F(DayTableView, EmptyHistoryAndTheTableFollowsTheStore)
{
    auto view = table(false);
    EXPECT_EQ(view->rows(), nullptr);
    EXPECT_EQ(view->countLine()->text(), "0 days · 0 presses");
    EXPECT_FALSE(view->moreButton()->isVisibleTo(view.get()));
    QStringList shown;
    for (auto* line : daycard::widgetsOf<TextLine>(*view))
        shown << line->text();
    EXPECT_TRUE(shown.contains("nothing yet — start typing."));
    EXPECT_FALSE(shown.contains("day history"));  // the host's section says it

    store->record({KeyMonitor::Press{clock.now().toMSecsSinceEpoch(), 4, 0, false}}, clock.now());
    store->publishPending();
    ASSERT_NE(view->rows(), nullptr);
    EXPECT_EQ(view->rows()->drawing()->rows().size(), 1);
    EXPECT_TRUE(view->rows()->drawing()->rows()[0].isToday);
}

TEST_F(DayTableView, GalleryInLightAndDark)
{
    std::map<QString, DayRecord> days;
    for (int d = 0; d < 40; ++d) {
        DayRecord day = presses(900 + (d * 337) % 2500, 8 + d % 9);
        day.peakKPM = 150 + d * 3;
        day.activeMinutes = 40 + d * 4;
        if (d % 5 != 3)
            day.usage = {{8 * 3600, 8 * 3600 + (3 + d % 4) * 3600}};
        days[daysAgo(d)] = day;
    }
    days[daysAgo(6)] = presses(9000, 11);
    days[daysAgo(0)].hours[9] = 9500;  // today is the best day too
    keep(days);
    for (bool dark : {false, true}) {
        defaults.set(QStringLiteral("appearance"), dark ? QStringLiteral("dark") : QStringLiteral("light"));
        auto view = table();
        view->resize(1000, view->sizeHint().height());
        move(*view->rows(), {400, 47 * 2 + 10});
        const QImage image = grab(*view, theme);
        EXPECT_TRUE(image.save(gallery(dark ? QStringLiteral("day-table-dark") : QStringLiteral("day-table-light"))));
        // Today, the best day too, carries the best chip in the highlight ink.
        const QRectF today(view->rows()->mapTo(view.get(), QPointF(0, 0)),
                           QSizeF(view->rows()->width(), DayRow::height));
        EXPECT_TRUE(shows(image, today, theme.color(theme.palette().highlight)));
    }
}
