#include "ViewsRig.h"

#include "dashboard/CardRow.h"
#include "dashboard/DashboardContent.h"
#include "dashboard/DashboardView.h"
#include "dashboard/HeaderView.h"
#include "dashboard/StatFlow.h"
#include "dashboard/StatusLine.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPageModel.h"
#include "support/CutLabels.h"
#include "ui/Fonts.h"
#include "ui/ModalCard.h"
#include "ui/ModalHost.h"
#include "ui/SectionHeader.h"
#include "ui/TextLine.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace viewstest;

namespace {

TEST(CardRowTest, TheThreeCardsStayInOneRowWhileTheSummaryKeepsItsRoomElseTheyStack)
{
    struct Case {
        int row;
        bool stacked;
        int side;
    };
    // 1104: the standard content less its sides; 1180 wide windows and wider grow all three.
    for (const Case c : {Case{1104, false, 310}, Case{1092, false, 310}, Case{1091, true, 537}, Case{904, true, 444},
                         Case{744, true, 364}, Case{2504, false, 764}, Case{0, true, 0}}) {
        const CardRow::Shape shape = CardRow::of(c.row);
        EXPECT_EQ(shape.stacked, c.stacked) << c.row;
        EXPECT_EQ(shape.side, c.side) << c.row;
        if (!shape.stacked) {
            EXPECT_GE(c.row - 2 * (shape.side + CardRow::spacing), CardRow::summaryLeast) << c.row;
        }
    }
    // A summary whose captions need more than its own least, as Russian's do, stacks sooner; one
    // that needs less keeps the row to the same width.
    EXPECT_FALSE(CardRow::of(1152, 500).stacked);
    EXPECT_TRUE(CardRow::of(1151, 500).stacked);
    EXPECT_FALSE(CardRow::of(1092, 300).stacked);
    EXPECT_TRUE(CardRow::of(1091, 300).stacked);
}

TEST_F(ViewsTest, BelowItsStandardWidthTheWindowReflowsAndKeepsEveryControlInside)
{
    for (const QSize room : {QSize(800, 520), QSize(960, 540), QSize(1160, 840)}) {
        for (const DashboardTab tab : {DashboardTab::activity, DashboardTab::keys, DashboardTab::time, DashboardTab::friends}) {
            DashboardView view(services(), tab);
            snapshot(view, room);
            const QString at = QStringLiteral("%1x%2 tab %3").arg(room.width()).arg(room.height()).arg(int(tab));
            EXPECT_FALSE(view.scroller()->horizontalScrollBar()->isVisible()) << at.toStdString();
            EXPECT_EQ(testsupport::pastTheSides(view), QStringList()) << at.toStdString();
            EXPECT_EQ(testsupport::unreadable(*view.content()), QStringList()) << at.toStdString();
            // English figures under the activity chart keep their one row of six in every window
            // (the longer languages' take rows of three where six would cut a caption, below).
            if (tab == DashboardTab::activity) {
                const StatFlow* figures = nullptr;
                for (const QWidget* widget : view.content()->body()->findChildren<QWidget*>())
                    if (!figures)
                        figures = dynamic_cast<const StatFlow*>(widget);
                ASSERT_TRUE(figures) << at.toStdString();
                EXPECT_EQ(figures->columns(), 6) << at.toStdString();
            }
            save(view.scroller()->widget()->grab().toImage(),
                     QStringLiteral("dashboard-%1x%2-tab-%3").arg(room.width()).arg(room.height()).arg(int(tab)));
        }
    }
}

TEST_F(ViewsTest, AWindowMadeNarrowerReflowsAsOneOpenedNarrow)
{
    // Opened at the standard size, as the program opens, and then made narrower by the user: the
    // width the wide layout needed is no floor to the narrow one.
    for (const DashboardTab tab : {DashboardTab::activity, DashboardTab::keys, DashboardTab::time, DashboardTab::friends}) {
        DashboardView view(services(), tab);
        snapshot(view, QSize(1180, 840));
        for (const QSize room : {QSize(800, 520), QSize(960, 540), QSize(1180, 840)}) {
            snapshot(view, room);
            const QString at = QStringLiteral("%1x%2 tab %3").arg(room.width()).arg(room.height()).arg(int(tab));
            EXPECT_FALSE(view.scroller()->horizontalScrollBar()->isVisible()) << at.toStdString();
            EXPECT_LE(view.scroller()->widget()->width(), view.scroller()->viewport()->width()) << at.toStdString();
            EXPECT_EQ(testsupport::pastTheSides(view), QStringList()) << at.toStdString();
            EXPECT_EQ(testsupport::unreadable(*view.content()), QStringList()) << at.toStdString();
        }
    }
}

TEST_F(ViewsTest, EveryTabReadsWholeInANarrowWindowInTheLongerLanguages)
{
    // The tables as written, whatever folder the test program runs from.
    qputenv("VANTEL_STRINGS", (testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings")).toUtf8());
    for (const QString& code : QStringList{u"de"_qs, u"ru"_qs, u"fr"_qs, u"tr"_qs, u"ar"_qs, u"ja"_qs}) {
        defaults.set(QStringLiteral("language"), code);
        for (const QSize room : {QSize(800, 520), QSize(960, 540), QSize(1160, 840), QSize(1180, 840)})
            for (const DashboardTab tab : {DashboardTab::activity, DashboardTab::keys, DashboardTab::friends}) {
                DashboardView view(services(), tab);
                snapshot(view, room);
                const QString at = QStringLiteral("%1 %2x%3 tab %4").arg(code).arg(room.width()).arg(room.height()).arg(int(tab));
                EXPECT_FALSE(view.scroller()->horizontalScrollBar()->isVisible()) << at.toStdString();
                EXPECT_EQ(testsupport::pastTheSides(view), QStringList()) << at.toStdString();
                EXPECT_EQ(testsupport::unreadable(*view.content()), QStringList()) << at.toStdString();
                if (room.width() == 800 && tab == DashboardTab::activity)
                    save(view.scroller()->widget()->grab().toImage(), QStringLiteral("dashboard-800x520-activity-%1").arg(code));
            }
        for (const QSize room : {QSize(800, 520), QSize(960, 540), QSize(1160, 840), QSize(1180, 840)}) {
            DashboardView view(services(), DashboardTab::time);
            snapshot(view, room);
            const QString at = QStringLiteral("%1 %2x%3").arg(code).arg(room.width()).arg(room.height());
            EXPECT_FALSE(view.scroller()->horizontalScrollBar()->isVisible()) << at.toStdString();
            EXPECT_EQ(testsupport::pastTheSides(view), QStringList()) << at.toStdString();
            EXPECT_EQ(testsupport::unreadable(*view.content()), QStringList()) << at.toStdString();
            // The status line reads whole, on two lines where the window is too narrow for one,
            // inside the header beside its buttons; at the standard width it keeps to one line.
            HeaderView* header = view.content()->header();
            EXPECT_EQ(testsupport::cutLabels(*header), QStringList()) << at.toStdString();
            const StatusLine* status = header->statusLine();
            const QRect line(status->mapTo(header, QPoint()), status->size());
            EXPECT_TRUE(header->rect().contains(line)) << at.toStdString();
            EXPECT_FALSE(line.intersects(header->copyButton()->geometry())) << at.toStdString();
            EXPECT_LE(status->lines().size(), room.width() >= 1180 ? 1 : StatusLine::mostLines) << at.toStdString();
            EXPECT_GE(status->height(), int(status->lines().size()) * TextFit::lineHeight(Fonts::ui(13))) << at.toStdString();
            if (room.width() == 800)
                save(view.scroller()->widget()->grab().toImage(), QStringLiteral("dashboard-800x520-time-%1").arg(code));
        }
    }
    qunsetenv("VANTEL_STRINGS");
}

TEST_F(ViewsTest, InArabicTheNarrowWindowIsMirroredWithEveryControlInside)
{
    defaults.set(QStringLiteral("language"), QStringLiteral("ar"));
    for (const DashboardTab tab : {DashboardTab::activity, DashboardTab::keys}) {
        DashboardView view(services(), tab);
        snapshot(view, QSize(960, 540));
        EXPECT_EQ(view.content()->header()->layoutDirection(), Qt::RightToLeft);
        EXPECT_FALSE(view.scroller()->horizontalScrollBar()->isVisible());
        EXPECT_EQ(testsupport::pastTheSides(view), QStringList()) << int(tab);
        save(view.scroller()->widget()->grab().toImage(), QStringLiteral("dashboard-960x540-arabic-tab-%1").arg(int(tab)));
    }
}

TEST_F(ViewsTest, AModalCardWiderAndTallerThanTheWindowIsHeldToItAndScrollsItsContent)
{
    for (const QSize room : {QSize(800, 520), QSize(960, 540)}) {
        DashboardView view(services(), DashboardTab::activity);
        snapshot(view, room);
        QWidget* tall = nullptr;
        view.modals().setModal(ModalPresenter::Modal{QStringLiteral("A wide card"), 1000,
                                                     [&tall] {
                                                         tall = new QWidget;
                                                         tall->setMinimumHeight(900);
                                                         return tall;
                                                     },
                                                     false, {}});
        ModalHost* host = view.findChild<ModalHost*>();
        for (int i = 0; i < 100 && !host->isSettled(); ++i)
            QTest::qWait(20);
        ModalCard* card = host->card();
        ASSERT_TRUE(card);
        EXPECT_TRUE(view.rect().contains(card->geometry())) << room.width();
        EXPECT_EQ(card->width(), room.width() - 2 * ModalHost::cardMargin);
        const QRect close(card->closeButton()->mapTo(&view, QPoint()), card->closeButton()->size());
        EXPECT_TRUE(view.rect().contains(close)) << room.width();
        // What the card cannot show scrolls inside it, to its last row.
        QScrollBar* bar = card->scroller()->verticalScrollBar();
        EXPECT_GT(bar->maximum(), 0);
        bar->setValue(bar->maximum());
        ASSERT_TRUE(tall);
        EXPECT_LE(tall->mapTo(card, QPoint(0, tall->height())).y(), card->height());
        save(view.grab().toImage(), QStringLiteral("dashboard-%1x%2-wide-card").arg(room.width()).arg(room.height()));
    }
    // Given room, a card keeps its own width and shows all its rows without a scroll bar.
    DashboardView view(services(), DashboardTab::activity);
    snapshot(view, QSize(1180, 880));
    view.modals().setModal(ModalPresenter::Modal{QStringLiteral("Settings"), 560,
                                                 [] {
                                                     auto* rows = new QWidget;
                                                     rows->setMinimumHeight(300);
                                                     return rows;
                                                 },
                                                 false, {}});
    QCoreApplication::processEvents();
    ModalCard* card = view.findChild<ModalHost*>()->card();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->width(), 560);
    EXPECT_EQ(card->scroller()->verticalScrollBar()->maximum(), 0);
}

TEST_F(ViewsTest, TheSettingsCardInASmallWindowKeepsItsCloseButtonInSightAndReadsWhole)
{
    SettingsPageModel model;
    const SettingsServices page{.theme = theme, .defaults = defaults, .translations = translations, .words = words,
                                .settings = settings, .clock = clock, .sound = {}, .model = model};
    DashboardServices withSettings = services();
    withSettings.settingsCard.modal = [&page](ModalPresenter* modals) { return SettingsPage::card(page, modals); };
    for (const QSize room : {QSize(800, 520), QSize(960, 540), QSize(1160, 840)}) {
        const QString at = QStringLiteral("%1x%2").arg(room.width()).arg(room.height());
        DashboardView view(withSettings, DashboardTab::activity);
        snapshot(view, room);
        view.content()->header()->settingsButton()->click();
        ModalHost* host = view.findChild<ModalHost*>();
        for (int i = 0; i < 100 && !host->isSettled(); ++i)
            QTest::qWait(20);
        ModalCard* card = host->card();
        ASSERT_TRUE(card) << at.toStdString();
        EXPECT_TRUE(view.rect().contains(card->geometry())) << at.toStdString();
        const QRect close(card->closeButton()->mapTo(&view, QPoint()), card->closeButton()->size());
        EXPECT_TRUE(view.rect().contains(close)) << at.toStdString();
        EXPECT_EQ(testsupport::pastTheSides(*card), QStringList()) << at.toStdString();
        EXPECT_EQ(testsupport::unreadable(*card), QStringList()) << at.toStdString();
        // The page's last row can be scrolled into sight within the window.
        auto* shown = card->findChild<SettingsPage*>();
        ASSERT_TRUE(shown);
        // Held lower than its own height, the page scrolls its rows itself, the card around it none.
        if (room.height() < 840) {
            EXPECT_EQ(card->scroller()->verticalScrollBar()->maximum(), 0) << at.toStdString();
        } else {
            EXPECT_EQ(shown->QWidget::height(), SettingsPage::height) << at.toStdString();
        }
        QWidget* rows = shown->scroller()->widget();
        shown->scroller()->verticalScrollBar()->setValue(shown->scroller()->verticalScrollBar()->maximum());
        card->scroller()->verticalScrollBar()->setValue(card->scroller()->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        const QPoint end = rows->mapTo(&view, QPoint(0, rows->height()));
        EXPECT_LE(end.y(), view.height()) << at.toStdString();
        EXPECT_LE(shown->mapTo(&view, QPoint(0, shown->QWidget::height())).y(),
                  card->mapTo(&view, QPoint(0, card->height())).y())
            << at.toStdString();
        if (room.width() == 960) {
            card->scroller()->verticalScrollBar()->setValue(0);
            shown->scroller()->verticalScrollBar()->setValue(0);
            QCoreApplication::processEvents();
            save(view.grab().toImage(), QStringLiteral("dashboard-960x540-settings"));
        }
    }
}

TEST_F(ViewsTest, ASectionHeadingTooNarrowForItsPickerPutsThePickerUnderItsTitles)
{
    // Inside a parent, as in a tab: a window of its own would be held to the heading's least size.
    QWidget tab;
    auto* picker = new QWidget;
    picker->setFixedSize(300, 30);
    auto* header = new SectionHeader(theme, QStringLiteral("your day"), QStringLiteral("a subtitle of some length for the test"),
                                     picker, &tab);
    snapshot(tab, QSize(1200, 200));
    for (const int width : {1104, 400}) {
        header->resize(width, header->sizeHint().height());
        QCoreApplication::processEvents();
        EXPECT_EQ(header->isStacked(), width < 600) << width;
        header->resize(width, header->sizeHint().height());
        QCoreApplication::processEvents();
        EXPECT_LE(QRect(picker->pos(), picker->size()).right(), width) << width;
        EXPECT_GT(picker->y(), 0) << width;
        EXPECT_EQ(testsupport::cutLabels(*header), QStringList()) << width;
    }
}

} // namespace
