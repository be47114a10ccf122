#include "../ui/HoldMotion.h"
#include "../ui/ThemeFixture.h"
#include "support/WaitUntil.h"
#include "ui/Transition.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

namespace {

// A flat square that counts its paints.
class Counted final : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), isEnabled() ? QColor(0x2a9d8f) : QColor(0x999999));
    }
};

// A card on a window, a counted square on the card, the card on its way in.
struct Coming {
    QWidget window;
    QWidget* card = new QWidget(&window);
    Counted* inside = new Counted(card);

    explicit Coming(Transition::Look look)
    {
        window.resize(300, 300);
        card->setGeometry(50, 50, 200, 200);
        card->setAutoFillBackground(true);
        inside->setGeometry(40, 40, 120, 80);
        card->hide();
        window.show();
        testsupport::waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); });
        Transition::enter(card, 0.6, Motion::spring(0.45, 0.65), look);
    }
    QImage at(qreal share)
    {
        holdMotion(Transition::of(card)->value(), share);
        return renderWidget(window, 2, window.size(), Qt::white);
    }
};

} // namespace

// A card that stands still inside grows in from one picture of it: the frames are those of a
// picture taken anew each time, and the card's children paint again only after an event reaches
// them or the card is told that what it shows changed.
TEST(Transition, AStillLookGrowsInFromOnePictureTakenAgainAfterAChange)
{
    Coming still(Transition::Look::still), live(Transition::Look::live);
    ASSERT_TRUE(Transition::of(still.card) && Transition::of(live.card));
    for (const qreal share : {0.05, 0.2, 0.5}) {
        const QImage kept = still.at(share), taken = live.at(share);
        EXPECT_EQ(kept, taken) << share;
    }
    EXPECT_EQ(still.inside->paints, 1);
    EXPECT_EQ(live.inside->paints, 3);

    still.inside->setEnabled(false);  // an event of the child's own
    const QImage greyed = still.at(0.5);
    EXPECT_EQ(still.inside->paints, 2);
    live.inside->setEnabled(false);
    EXPECT_EQ(greyed, live.at(0.5));

    // A child come since, and a change told: the picture is taken again each time.
    auto* added = new Counted(still.card);
    added->setGeometry(10, 10, 20, 20);
    added->show();
    still.at(0.6);
    EXPECT_EQ(still.inside->paints, 3);
    EXPECT_EQ(added->paints, 1);
    still.at(0.7);
    EXPECT_EQ(added->paints, 1);
    Transition::changed(still.card);
    still.at(0.8);
    EXPECT_EQ(still.inside->paints, 4);
    EXPECT_EQ(added->paints, 2);
}

// A leave on the heels of an enter, before the enter's first step (a click on a button whose
// hover card has just begun to come): the view goes all the same, and one that is kept is hidden,
// rather than staying unseen under the pointer and in the accessibility tree.
TEST(Transition, ALeaveBeforeTheEntersFirstStepStillTakesTheViewAway)
{
    for (const bool deletes : {true, false}) {
        SCOPED_TRACE(deletes ? "deleted" : "kept");
        QWidget window;
        window.resize(300, 300);
        QPointer<QWidget> card = new QWidget(&window);
        card->setGeometry(50, 50, 200, 200);
        card->hide();
        window.show();
        Transition::enter(card, 0.6, Motion::spring(0.45, 0.65));
        Transition::leave(card, 0.6, Motion::spring(0.45, 0.65), deletes);
        EXPECT_TRUE(testsupport::waitUntil([&] { return deletes ? card.isNull() : card->isHidden(); }));
        if (!deletes) {
            EXPECT_EQ(Transition::of(card), nullptr);
        }
    }
}
