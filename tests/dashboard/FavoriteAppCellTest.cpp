#include "SummaryRig.h"

#include "dashboard/FavoriteAppCell.h"
#include "ui/Card.h"
#include "ui/HoverLayer.h"
#include "ui/TextLine.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

struct FavouriteCellRig : SummaryRig {
    // A window with a card whose bottom holds the cell, the way the statistics row holds it.
    QWidget window;
    FavoriteAppCell* cell = nullptr;

    void build(const DayRecord& day)
    {
        window.resize(520, 330);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(24, 200, 24, 24);
        cell = new FavoriteAppCell(theme, day, {fmt, say, appInfo}, &window);
        column->addWidget(cell, 0, Qt::AlignLeft | Qt::AlignBottom);
        window.show();
        window.layout()->activate();
    }
    void enter()
    {
        QEnterEvent event(QPointF(5, 5), cell->mapTo(&window, QPointF(5, 5)), QPointF(5, 5));
        QCoreApplication::sendEvent(cell, &event);
    }
    void leave()
    {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(cell, &event);
    }
};

DayRecord sevenApps()
{
    return dayWithApps({{"firefox", 7200, 3000},
                        {"org.gnome.Terminal", 5400, 2600},
                        {"org.example.Harita", 3000, 10},
                        {"org.example.Inbox", 900, 0},
                        {"app.five", 700, 1},
                        {"app.six", 600, 1},
                        {"app.seven", 500, 1}});
}

} // namespace

TEST_F(FavouriteCellRig, ADayWithoutARankedAppShowsADashAndOpensNothing)
{
    build(dayWithApps({{"brief.visit", 59, 0}}));
    EXPECT_EQ(cell->shownName(), QString::fromUtf8("\u2014"));
    enter();
    EXPECT_FALSE(cell->hovering());
    EXPECT_EQ(cell->topApps(), nullptr);
    EXPECT_LE(cell->width(), FavoriteAppCell::maximumWidth);
}

TEST_F(FavouriteCellRig, HoverOpensTheTopFiveAboveTheCell)
{
    build(sevenApps());
    EXPECT_EQ(cell->shownName(), "firefox web browser");
    enter();
    ASSERT_TRUE(cell->hovering());
    ASSERT_NE(cell->topApps(), nullptr);
    const auto& rows = cell->topApps()->rows();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows.last().rank, "5");
    for (const auto& row : rows) {
        auto* name = cell->topApps()->findChild<TextLine*>(row.id);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->textFont().weight() == QFont::DemiBold, row.first) << row.id.toStdString();
    }
    // The card lies in the window, not inside the cell: its bottom 8 px over the cell's top and
    // its leading edge on the cell's, reaching well past the cell's own rectangle.
    const QRect frame = cell->layer()->cardFrame();
    EXPECT_EQ(frame.bottom() + 1, -FavoriteAppCell::gapAbove);
    EXPECT_EQ(frame.left(), 0);
    EXPECT_GT(frame.width(), cell->width());
    EXPECT_EQ(cell->layer()->parentWidget(), &window);
    EXPECT_TRUE(cell->layer()->testAttribute(Qt::WA_TransparentForMouseEvents));

    leave();
    EXPECT_FALSE(cell->hovering());
    EXPECT_FALSE(cell->layer()->isOpen());
}

TEST_F(FavouriteCellRig, AnyHeightOpensAbove)
{
    build(sevenApps());
    cell->setFixedHeight(90);
    window.layout()->activate();
    enter();
    EXPECT_EQ(cell->layer()->cardFrame().bottom() + 1, -FavoriteAppCell::gapAbove);
}

TEST_F(FavouriteCellRig, NamesStayPlainTextAndTheCellFollowsTheDay)
{
    build(dayWithApps({{"org.example.Markup", 600, 0}}));
    EXPECT_EQ(cell->shownName(), "<b>bold</b> & co");
    cell->setDay(sevenApps());
    EXPECT_EQ(cell->shownName(), "firefox web browser");
    cell->setDay({});
    EXPECT_EQ(cell->shownName(), QString::fromUtf8("\u2014"));
}

TEST_F(FavouriteCellRig, GoesAwayWithItsCell)
{
    build(sevenApps());
    enter();
    QPointer<HoverLayer> layer = cell->layer();
    delete cell;
    EXPECT_TRUE(layer.isNull());
}

TEST_F(FavouriteCellRig, Pictures)
{
    for (bool dark : {false, true}) {
        world.setDark(dark);
        auto* card = new Card(theme, 16, std::nullopt, nullptr, &window);
        card->lower();
        card->setGeometry(12, 150, 496, 168);
        build(sevenApps());
        enter();
        cell->layer()->finishFade();
        QImage image(window.size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(theme.color(theme.palette().background));
        window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        save(image, dark ? "favourite-app-dark.png" : "favourite-app-light.png");
        // The top five stand on a card of their own above the cell.
        const QRect top = cell->layer()->cardFrame().translated(cell->mapTo(&window, QPoint()));
        EXPECT_TRUE(near(pixelAt(image, QPointF(top.left() + 4, top.center().y())), theme.color(theme.palette().card)));
        delete window.layout();
        delete cell;
        delete card;
        window.hide();  // shown afresh with the next cell and card
    }
}
