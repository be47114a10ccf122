// The dashboard in the longer and the other-script languages: rendered into the gallery in both
// palettes, with no text of the header row, the cards row or the tab bar cut at the window's
// default size.
#include "ViewsRig.h"

#include "dashboard/ActivityChart.h"
#include "dashboard/ActivityTab.h"
#include "dashboard/AllTimeCard.h"
#include "dashboard/DailyChart.h"
#include "dashboard/Heatmap.h"
#include "dashboard/TimeTab.h"
#include "ui/ChartLooks.h"
#include "ui/ChartOverlay.h"
#include "dashboard/DashboardContent.h"
#include "dashboard/DashboardView.h"
#include "dashboard/DashboardWindow.h"
#include "dashboard/GoalCard.h"
#include "dashboard/HeaderView.h"
#include "dashboard/KeysTab.h"
#include "ui/ModalCard.h"
#include "ui/ModalHost.h"
#include "support/WaitUntil.h"
#include "dashboard/SummaryCard.h"
#include "dashboard/TabBar.h"
#include "platform/DefaultsKey.h"
#include "support/CutLabels.h"
#include "games/HideAndSeek.h"
#include "platform/fake/FakeAlarm.h"
#include "platform/fake/FakeRandom.h"

using namespace viewstest;

namespace {

// The first widget of a type below a widget (the cards carry no meta-object of their own).
template <typename T>
QWidget* firstOfType(const QWidget& root)
{
    for (QWidget* widget : root.findChildren<QWidget*>())
        if (dynamic_cast<T*>(widget))
            return widget;
    return nullptr;
}

struct LanguagesViewTest : ViewsTest {
    LanguagesViewTest()
    {
        // The tables as written, whatever folder the test program runs from.
        qputenv("VANTEL_STRINGS", (testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings")).toUtf8());
        // A long morning: five-digit counts, two hours at 150 a minute.
        std::vector<KeyMonitor::Press> presses;
        const qint64 now = clock.now().toMSecsSinceEpoch();
        for (qint64 i = 18010; i > 0; --i)
            presses.push_back(KeyMonitor::Press{now - i * 400, 0, 0, false});
        store.record(std::span<const KeyMonitor::Press>(presses.data(), presses.size()), clock.now());
        type(120);
    }
    ~LanguagesViewTest() override { qunsetenv("VANTEL_STRINGS"); }

    // Six weeks of long working days before today: five-digit days, four-digit hours.
    void seedWeeks()
    {
        const QDateTime now = clock.now();
        for (int day = 42; day >= 1; --day) {
            const QDate date = now.addDays(-day).date();
            if (date.dayOfWeek() == 7)
                continue;
            // Each hour handed over as it ends, so no minute of the past counts as a burst now.
            for (int hour = 8; hour < 18; ++hour) {
                const int count = 1200 + (day * 37 + hour * 211) % 1400;
                const QDateTime start(date, QTime(hour, 10), now.timeZone());
                std::vector<KeyMonitor::Press> presses;
                for (int i = 0; i < count; ++i)
                    presses.push_back(KeyMonitor::Press{start.toMSecsSinceEpoch() + i * 1500, 0, 0, false});
                store.record(std::span<const KeyMonitor::Press>(presses.data(), presses.size()),
                             start.addMSecs(qint64(count) * 1500));
            }
        }
        // A few minutes on, so the last minute's pace is today's own again.
        clock.advance(std::chrono::minutes(3));
        type(30);
    }

    static QStringList cut(DashboardView& view)
    {
        auto* content = view.findChild<DashboardContent*>();
        if (!content)
            return {QStringLiteral("(no content)")};
        QStringList found = testsupport::cutLabels(*content->header()) + testsupport::cutLabels(*content->tabBar());
        const QWidget* cards[] = {firstOfType<SummaryCard>(*content), firstOfType<GoalCard>(*content),
                                  firstOfType<AllTimeCard>(*content)};
        for (const QWidget* card : cards) {
            if (!card)
                return {QStringLiteral("(a card is missing)")};
            found += testsupport::cutLabels(*card);
        }
        for (const QWidget* widget : content->tabBar()->findChildren<QWidget*>())
            if (const auto* tab = dynamic_cast<const TabBar::Label*>(widget); tab && tab->width() < tab->sizeHint().width())
                found << tab->title();
        return found;
    }
};

TEST_F(LanguagesViewTest, NoTextOfTheTopRowsIsCutAndEachLanguageRendersInBothPalettes)
{
    for (const QString& code : QStringList{u"de"_qs, u"fr"_qs, u"ru"_qs, u"ar"_qs, u"ja"_qs, u"hi"_qs}) {
        for (const bool dark : {false, true}) {
            defaults.set(platform::keys::language, code);
            setDark(dark);
            DashboardView view(services(), DashboardTab::activity);
            const QImage image = snapshot(view, DashboardWindow::defaultSize);
            save(image, QStringLiteral("dashboard-%1-%2").arg(code, dark ? u"dark"_qs : u"light"_qs));
            EXPECT_EQ(cut(view), QStringList()) << code.toStdString() << (dark ? " dark" : " light");
        }
    }
}

} // namespace

TEST_F(LanguagesViewTest, TheChartsTheirAxesLegendsAndCardsReadWhole)
{
    seedWeeks();
    // Arabic too: its charts and cards read right to left.
    for (const QString& code : QStringList{u"de"_qs, u"fr"_qs, u"ru"_qs, u"ar"_qs}) {
        defaults.set(platform::keys::language, code);
        {
            DashboardView view(services(), DashboardTab::time);
            snapshot(view, DashboardWindow::defaultSize);
            auto* tab = dynamic_cast<TimeTab*>(firstOfType<TimeTab>(view));
            ASSERT_NE(tab, nullptr);
            auto* chart = dynamic_cast<DailyChart*>(tab->chart());
            auto* heatmap = dynamic_cast<Heatmap*>(tab->heatmap());
            ASSERT_TRUE(chart && heatmap);
            chart->hoverAt(chart->plot().topRight() + QPointF(-4, 40));
            chart->overlay()->settle();
            heatmap->hoverAt(RhythmLook::cell(2, 22, heatmap->cellWidth(), 18, 3).center());
            heatmap->overlay()->settle();
            // As wide as the window opens, tall enough to show the whole tab.
            save(snapshot(view, QSize(DashboardWindow::defaultSize.width(), 1160)),
                 QStringLiteral("dashboard-time-%1").arg(code));
            EXPECT_EQ(cut(view) + testsupport::cutLabels(*tab), QStringList()) << code.toStdString();
            EXPECT_LE(heatmap->legendWidth(), heatmap->width()) << code.toStdString();
            for (const QWidget* chartOf : {static_cast<QWidget*>(chart), static_cast<QWidget*>(heatmap)}) {
                const auto* overlay = chartOf == chart ? chart->overlay() : heatmap->overlay();
                ASSERT_TRUE(overlay->cardShown()) << code.toStdString();
                const QRect card(chartOf->mapTo(&view, overlay->cardGeometry().topLeft()), overlay->cardGeometry().size());
                EXPECT_TRUE(QRect(QPoint(), view.size()).contains(card)) << code.toStdString();
            }
        }
        {
            DashboardView view(services(), DashboardTab::activity);
            snapshot(view, DashboardWindow::defaultSize);
            auto* tab = dynamic_cast<ActivityTab*>(firstOfType<ActivityTab>(view));
            ASSERT_NE(tab, nullptr);
            tab->chart()->hoverAt(QPointF(tab->chart()->width() * 0.45, 60));
            tab->chart()->settle();
            save(snapshot(view, DashboardWindow::defaultSize), QStringLiteral("dashboard-activity-hover-%1").arg(code));
            EXPECT_EQ(cut(view) + testsupport::cutLabels(*tab), QStringList()) << code.toStdString();
            // "10 тыс.", "20.000": the label column widens rather than cut them at the chart's edge.
            if (code == u"ru"_qs) {
                EXPECT_GT(tab->chart()->axisWidth(), ActivityChartLook::axis);
            }
        }
    }
}

TEST_F(LanguagesViewTest, TheDashboardsSheetsReadWholeInEachLanguage)
{
    seedWeeks();
    // Weeks handed over after today's minute: each day's peak is its own minute's, 40 a minute.
    for (const auto& [key, day] : store.days()) {
        if (key != store.todayKey()) {
            EXPECT_EQ(day->peakKPM, 40) << key.toStdString();
        }
    }
    // Each card the tabs open, over the window as it shows it.
    const auto sheet = [&](DashboardView& view, const QString& name, const QString& code) {
        ASSERT_TRUE(view.modals().modal()) << name.toStdString();
        auto* host = view.findChild<ModalHost*>();
        ASSERT_TRUE(host);
        snapshot(view, DashboardWindow::defaultSize);
        ASSERT_TRUE(testsupport::waitUntil([&] { return host->isSettled(); }));
        save(snapshot(view, DashboardWindow::defaultSize), QStringLiteral("sheet-%1-%2").arg(name, code));
        ASSERT_TRUE(host->card());
        EXPECT_EQ(testsupport::cutLabels(*host->card()), QStringList()) << name.toStdString() << ' ' << code.toStdString();
        view.modals().setModal(std::nullopt);
    };
    for (const QString& code : QStringList{u"de"_qs, u"fr"_qs, u"ru"_qs, u"ar"_qs, u"ja"_qs, u"hi"_qs}) {
        defaults.set(platform::keys::language, code);
        {
            DashboardView view(services(), DashboardTab::keys);
            save(snapshot(view, DashboardWindow::defaultSize), QStringLiteral("dashboard-keys-%1").arg(code));
            auto* tab = dynamic_cast<KeysTab*>(firstOfType<KeysTab>(view));
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(testsupport::cutLabels(*tab), QStringList()) << "keys tab " << code.toStdString();
            tab->openApps();
            sheet(view, u"apps"_qs, code);
            tab->openAllKeys();
            sheet(view, u"keys"_qs, code);
            tab->openAllShortcuts();
            sheet(view, u"shortcuts"_qs, code);
        }
        {
            DashboardView view(services(), DashboardTab::time);
            snapshot(view, DashboardWindow::defaultSize);
            auto* tab = dynamic_cast<TimeTab*>(firstOfType<TimeTab>(view));
            ASSERT_NE(tab, nullptr);
            tab->openHistory();
            sheet(view, u"history"_qs, code);
        }
        {
            DashboardView view(services(), DashboardTab::activity);
            ActivityTab::openTypingCard(&view.modals(), theme, parts->history, texts);
            sheet(view, u"typing"_qs, code);
        }
    }
}

namespace {

// A first morning with nothing typed yet, in the tables as written.
struct FreshDayLanguagesTest : ViewsTest {
    platform::fake::FakeAlarms alarms{clock};
    platform::fake::FakeRandom random;
    HideAndSeek game{{.clock = clock, .alarms = alarms, .random = random, .defaults = defaults, .words = words,
                      .circle = nullptr, .finds = nullptr, .news = nullptr, .play = {}}};

    FreshDayLanguagesTest()
    {
        qputenv("VANTEL_STRINGS", (testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings")).toUtf8());
    }
    ~FreshDayLanguagesTest() override { qunsetenv("VANTEL_STRINGS"); }
};

} // namespace

// The stats row's "no typing yet" and its zeros read whole at the window's size on a 1366 x 768 screen.
TEST_F(FreshDayLanguagesTest, TheStatsRowOfADayWithoutTypingReadsWhole)
{
    const struct {
        const char* code;
        const char* noTyping;
    } languages[] = {{"de", "noch nicht getippt"}, {"ja", "まだタイプなし"}, {"ru", nullptr}, {"tr", nullptr}, {"ar", nullptr}};
    for (const auto& language : languages) {
        const QString code = QString::fromLatin1(language.code);
        defaults.set(platform::keys::language, code);
        DashboardView view(services(), DashboardTab::activity);
        const QImage image = snapshot(view, DashboardWindow::defaultSize);
        const auto* summary = dynamic_cast<SummaryCard*>(firstOfType<SummaryCard>(view));
        ASSERT_TRUE(summary) << language.code;
        if (language.noTyping) {
            EXPECT_TRUE(summary->activeText().endsWith(QString::fromUtf8(language.noTyping)))
                << summary->activeText().toStdString();
        }
        EXPECT_EQ(LanguagesViewTest::cut(view), QStringList()) << language.code;
        save(image, QStringLiteral("dashboard-fresh-day-%1").arg(code));
    }
}

// The hide-and-seek lines under the heading read whole at the window's size: the countdown, the
// hiding line and the hint at each spot a round can take, and the lost round's reveal.
TEST_F(FreshDayLanguagesTest, TheHideAndSeekLinesReadWholeAtEverySpot)
{
    constexpr int spots = 15;  // without friends
    for (const char* code : {"de", "ja", "ru", "tr", "ar"}) {
        defaults.set(platform::keys::language, QString::fromLatin1(code));
        DashboardServices withGame = services();
        withGame.game = &game;
        DashboardView view(withGame, DashboardTab::activity);
        snapshot(view, DashboardWindow::defaultSize);
        QStringList cut;
        const auto look = [&] {
            QCoreApplication::processEvents();
            cut += LanguagesViewTest::cut(view);
        };
        for (int spot = 0; spot < spots; ++spot) {
            for (int i = 0; i < 14; ++i)
                random.push(0.5);
            random.push((spot + 0.5) / spots);
            game.start();
            look();  // eyes shut, counting
            alarms.advance(std::chrono::seconds(5));
            look();  // hiding somewhere, with the points and the seconds
            alarms.advance(std::chrono::seconds(60));
            look();  // the hint that names the spot
            if (spot < spots - 1) {
                game.stop();
            } else {
                alarms.advance(std::chrono::seconds(HideAndSeek::length - 60));
                EXPECT_EQ(game.phase(), HideAndSeek::Phase::lost);
                look();  // where it was hiding
            }
        }
        EXPECT_EQ(cut, QStringList()) << code;
        save(view.grab().toImage(), QStringLiteral("dashboard-seek-lost-%1").arg(QString::fromLatin1(code)));
        clock.advance(std::chrono::hours(24));  // a new day to play
        alarms.advance(std::chrono::seconds(0));
    }
}
