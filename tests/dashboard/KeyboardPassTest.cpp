#include "ViewsRig.h"

#include "../ui/ThemeFixture.h"
#include "dashboard/DashboardView.h"
#include "dashboard/DashboardWindow.h"
#include "ui/FocusRing.h"
#include "ui/KitStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace viewstest;

namespace {

// Whether the ring is drawn round its control in a picture of the window: the accent colour in the
// middle of one of the ring's straight sides (one may lie past the window's edge).
bool ringDrawn(const QImage& shot, const QWidget& window, const FocusRing& ring, const QColor& accent)
{
    const QRect at(ring.mapTo(&window, QPoint()), ring.size());
    const QPoint middles[] = {{at.center().x(), at.top() + 1},
                              {at.center().x(), at.bottom() - 1},
                              {at.left() + 1, at.center().y()},
                              {at.right() - 1, at.center().y()}};
    for (const QPoint& p : middles)
        if (shot.rect().contains(p) && near(shot.pixelColor(p), accent, 40))
            return true;
    return false;
}

QString nameOf(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("(nothing)");
    return QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName() + u' '
           + widget->accessibleName();
}

} // namespace

// Keyboard only, round each tab of the dashboard: Tab goes from stop to stop until it comes back to
// the first, every stop shows the ring drawn round it, and at every button Space presses it and so
// does Enter, with the keyboard staying where it was.
TEST_F(ViewsTest, TabGoesRoundEveryTabOfTheWindowAndEveryStopShowsTheRingAndTakesSpaceAndEnter)
{
    const QColor accent = theme.color(theme.palette().accent);
    for (DashboardTab chosen : Dashboard::allTabs) {
        // A window of its own for each tab: the pass below cuts the buttons it presses from what
        // they do.
        DashboardWindow window(services());
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.resize(1180, 700);
        const FocusRing& ring = *window.view()->focusRing();
        const QString tabName = Dashboard::rawValue(chosen);
        auto* opener = window.view()->findChild<QAbstractButton*>(tabName);
        ASSERT_TRUE(opener) << tabName.toStdString();
        QTest::mouseClick(opener, Qt::LeftButton, {}, opener->rect().center());  // a click takes no focus
        QApplication::processEvents();

        QList<QWidget*> stops;
        int buttons = 0;
        for (int i = 0; i < 200; ++i) {
            QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : window.view();
            QTest::keyClick(from, Qt::Key_Tab);
            QWidget* stop = QApplication::focusWidget();
            ASSERT_TRUE(stop) << tabName.toStdString() << " after " << nameOf(from).toStdString();
            if (!stops.isEmpty() && stop == stops.first())
                break;
            stops << stop;
            const std::string what = tabName.toStdString() + ": " + nameOf(stop).toStdString();
            ASSERT_TRUE(window.view()->isAncestorOf(stop)) << what;
            EXPECT_TRUE(ring.isVisible()) << what;
            EXPECT_EQ(ring.target(), stop) << what;
            EXPECT_TRUE(ringDrawn(window.grab().toImage(), window, ring, accent)) << what;

            auto* button = qobject_cast<QAbstractButton*>(stop);
            if (!button)
                continue;
            // Only the key's reach is asked here, not what the button goes on to do: what it does
            // would take the pass elsewhere (a tab, a card, a menu).
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            QObject::disconnect(button, &QAbstractButton::toggled, nullptr, nullptr);
            int presses = 0;
            QObject::connect(button, &QAbstractButton::clicked, [&presses] { ++presses; });
            QTest::keyClick(button, Qt::Key_Space);
            QTest::keyClick(button, Qt::Key_Return);
            EXPECT_EQ(presses, 2) << what;
            EXPECT_EQ(QApplication::focusWidget(), button) << what;
            ++buttons;
        }
        EXPECT_GE(stops.size(), 3) << tabName.toStdString();
        EXPECT_GE(buttons, 3) << tabName.toStdString();
        EXPECT_EQ(QSet<QWidget*>(stops.begin(), stops.end()).size(), stops.size()) << tabName.toStdString();
        // Every kit button the window shows is one of the stops.
        for (QPushButton* shown : window.view()->findChildren<QPushButton*>()) {
            if (KitStyle::kindOf(shown) && shown->isVisibleTo(&window) && shown->isEnabled()) {
                EXPECT_TRUE(stops.contains(shown)) << tabName.toStdString() << ": " << nameOf(shown).toStdString();
            }
        }
    }
}
