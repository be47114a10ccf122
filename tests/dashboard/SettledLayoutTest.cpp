#include "ViewsRig.h"

#include "dashboard/DashboardView.h"
#include "dashboard/DashboardWindow.h"
#include "dashboard/Heatmap.h"
#include "dashboard/TimeTab.h"

#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <map>

using namespace viewstest;

namespace {

// Counts the layout requests and resizes that reach the widgets of one window.
class LayoutTraffic final : public QObject {
public:
    explicit LayoutTraffic(QWidget& window) : m_window(window) { qApp->installEventFilter(this); }
    ~LayoutTraffic() override { qApp->removeEventFilter(this); }
    int requests() const { return m_requests; }
    int resizes() const { return m_resizes; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && (widget == &m_window || m_window.isAncestorOf(widget))) {
            if (event->type() == QEvent::LayoutRequest)
                ++m_requests;
            else if (event->type() == QEvent::Resize)
                ++m_resizes;
        }
        return false;
    }

private:
    QWidget& m_window;
    int m_requests = 0;
    int m_resizes = 0;
};

std::map<const QWidget*, int> heights(const QWidget& root)
{
    std::map<const QWidget*, int> all{{&root, root.height()}};
    for (const QWidget* widget : root.findChildren<QWidget*>())
        all[widget] = widget->height();
    return all;
}

// The widgets whose height is not what it was, each with both heights.
std::string changed(const std::map<const QWidget*, int>& before, const QWidget& root)
{
    std::string said;
    for (const auto& [widget, height] : heights(root)) {
        const auto was = before.find(widget);
        if (was == before.end() || was->second != height)
            said += std::string(widget->metaObject()->className()) + " "
                    + (was == before.end() ? std::string("new") : std::to_string(was->second)) + " -> "
                    + std::to_string(height) + "; ";
    }
    return said;
}

// The tab's widget carries no meta-object of its own, so it is told by its type.
TimeTab* timeTab(const QWidget& root)
{
    for (QWidget* widget : root.findChildren<QWidget*>())
        if (auto* tab = dynamic_cast<TimeTab*>(widget))
            return tab;
    return nullptr;
}

// The sizes a screen gives the window: the default cut to a 1366 x 768 desktop under a title bar
// and a panel, the same under a taller panel, the default itself, and the least it may be.
const QSize screenSizes[] = {{1180, 713}, {1180, 665}, DashboardWindow::defaultSize, DashboardView::minimumSize};

TEST_F(ViewsTest, EveryTabSettlesOnceAtTheSizesAScreenGivesIt)
{
    for (const DashboardTab tabShown : {DashboardTab::time, DashboardTab::keys, DashboardTab::activity}) {
        for (const QSize size : screenSizes) {
            const std::string where = std::to_string(int(tabShown)) + " at " + std::to_string(size.width()) + "x"
                                      + std::to_string(size.height());
            DashboardView view(services(), tabShown);
            view.resize(size);
            view.show();
            QTest::qWait(1000);  // the first settle, given every timer of the opening its time
            const auto settled = heights(view);
            const int scrollRange = view.scroller()->verticalScrollBar()->maximum();
            const QPointer<TimeTab> time = timeTab(view);
            const double rowHeight = time ? static_cast<Heatmap*>(time->heatmap())->rowHeight() : 0;

            const LayoutTraffic traffic(view);
            QTest::qWait(1000);
            EXPECT_EQ(traffic.requests(), 0) << where;
            EXPECT_EQ(traffic.resizes(), 0) << where;
            EXPECT_EQ(changed(settled, view), "") << where;
            EXPECT_EQ(view.scroller()->verticalScrollBar()->maximum(), scrollRange) << where;
            EXPECT_EQ(timeTab(view), time.data()) << where;  // the same tab, not one built anew
            if (!time)
                continue;
            save(view.scroller()->widget()->grab().toImage(), QStringLiteral("dashboard-time-settled-%1x%2").arg(size.width()).arg(size.height()));
            const auto* heatmap = static_cast<Heatmap*>(time->heatmap());
            EXPECT_EQ(heatmap->rowHeight(), rowHeight) << where;
            // The map fills the room its rows were measured from, and its grid and legend fit in
            // it to the rounding of a pixel.
            const QWidget* area = time->rhythmArea();
            EXPECT_EQ(heatmap->geometry(), area->rect()) << where;
            EXPECT_LE(heatmap->sizeHint().height(), area->height() + 1) << where;
        }
    }
}

} // namespace
