// The dashboard in the longer and the other-script languages: rendered into the gallery in both
// palettes, with no text of the header row, the cards row or the tab bar cut at the window's
// default size.
#include "ViewsRig.h"

#include "dashboard/AllTimeCard.h"
#include "dashboard/DashboardContent.h"
#include "dashboard/DashboardView.h"
#include "dashboard/DashboardWindow.h"
#include "dashboard/GoalCard.h"
#include "dashboard/HeaderView.h"
#include "dashboard/SummaryCard.h"
#include "dashboard/TabBar.h"
#include "platform/DefaultsKey.h"
#include "support/CutLabels.h"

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
