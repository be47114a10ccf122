#pragma once
// A pass round a window with the keyboard only, through its real widgets.
#include "ui/FocusRing.h"
#include "ui/KitStyle.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace testsupport {

struct KeyboardPass {
    QList<QWidget*> stops;
    int buttons = 0;
};

inline QString describe(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("(nothing)");
    return QString::fromLatin1(typeid(*widget).name()) + u' ' + widget->objectName() + u' ' + widget->accessibleName();
}

// Whether the ring is drawn in a picture of `root`: the accent in the middle of one of its
// straight sides (one may lie past the edge).
inline bool ringDrawn(const QImage& shot, const QWidget& root, const FocusRing& ring, const QColor& accent)
{
    const qreal scale = shot.devicePixelRatio();
    const QRect at(ring.mapTo(&root, QPoint()), ring.size());
    const QPoint middles[] = {{at.center().x(), at.top() + 1},
                              {at.center().x(), at.bottom() - 1},
                              {at.left() + 1, at.center().y()},
                              {at.right() - 1, at.center().y()}};
    for (const QPoint& p : middles) {
        const QPoint pixel = (QPointF(p) * scale).toPoint();
        if (!shot.rect().contains(pixel))
            continue;
        const QColor c = shot.pixelColor(pixel);
        if (std::abs(c.red() - accent.red()) + std::abs(c.green() - accent.green()) + std::abs(c.blue() - accent.blue())
            < 60)
            return true;
    }
    return false;
}

// Tab from stop to stop round `root` (the window's active and nothing in it focused, or the focus
// on `root`) until the first comes back. At every stop the ring is round it and drawn in `accent`;
// every button stop has a name for assistive technology, takes Space and then Enter and keeps the
// keyboard; every kit button shown is a stop. What the buttons do is cut off first (it would take the pass elsewhere), so a window
// passed round is spent.
inline KeyboardPass passRound(QWidget& root, const FocusRing& ring, const QColor& accent, const std::string& where)
{
    KeyboardPass pass;
    for (int i = 0; i < 200; ++i) {
        QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : &root;
        QTest::keyClick(from, Qt::Key_Tab);
        QWidget* stop = QApplication::focusWidget();
        EXPECT_TRUE(stop) << where << " after " << describe(from).toStdString();
        if (!stop || (!pass.stops.isEmpty() && stop == pass.stops.first()))
            break;
        pass.stops << stop;
        const std::string what = where + ": " + describe(stop).toStdString();
        EXPECT_TRUE(root.isAncestorOf(stop)) << what;
        EXPECT_TRUE(ring.isVisible()) << what;
        EXPECT_EQ(ring.target(), stop) << what;
        EXPECT_TRUE(ringDrawn(root.grab().toImage(), root, ring, accent)) << what;

        auto* button = qobject_cast<QAbstractButton*>(stop);
        if (!button)
            continue;
        // Assistive technology reads a name for it, which a button showing only a symbol is given.
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).trimmed().isEmpty()) << what;
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::disconnect(button, &QAbstractButton::toggled, nullptr, nullptr);
        int presses = 0;
        QObject::connect(button, &QAbstractButton::clicked, [&presses] { ++presses; });
        QTest::keyClick(button, Qt::Key_Space);
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(presses, 2) << what;
        EXPECT_EQ(QApplication::focusWidget(), button) << what;
        ++pass.buttons;
    }
    EXPECT_EQ(QSet<QWidget*>(pass.stops.begin(), pass.stops.end()).size(), pass.stops.size()) << where;
    for (QPushButton* shown : root.findChildren<QPushButton*>()) {
        if (KitStyle::kindOf(shown) && shown->isVisibleTo(&root) && shown->isEnabled()) {
            EXPECT_TRUE(pass.stops.contains(shown)) << where << ": " << describe(shown).toStdString();
        }
    }
    return pass;
}

} // namespace testsupport
