#pragma once
#include "text/InterfaceText.h"
#include "ui/ModalPresenter.h"
#include "ui/MotionViews.h"
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

#include <QAbstractButton>
#include <QPointer>

#include <functional>

class HoverCard;
class Inventory;
class KeyStore;
class PointsTooltip;

// The points pill of the header: the coin and the balance, a flame while the typing is fast, a
// gold dot while a wheel spin waits, and today's points on hover. A click opens the your-mascot
// card.
class VantelButton final : public QAbstractButton {
    Q_OBJECT
public:
    struct Services {
        const Theme& theme;
        InterfaceText texts;
        const Inventory& inventory;
        const KeyStore& store;
        PressSound::Player sound;
    };
    explicit VantelButton(Services services, QWidget* parent = nullptr);
    // The your-mascot card as the window's modal layer shows it: 1100 wide, built afresh when the
    // palette changes, nothing run when it closes.
    static ModalPresenter::Modal card(const QString& title, std::function<QWidget*()> make)
    {
        return {title, 1100, std::move(make), false, {}};
    }

    QString figure() const;
    bool showsFlame() const;
    bool showsDot() const;
    // The hover card, while the pointer rests on the button and no click has opened the card since;
    // it follows every change of the points.
    QWidget* tooltip() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The figure rolls to each new balance; the hot mark grows in from half its size as it fades
    // in, and shrinks as it fades out, with a spring that does not overshoot.
    TextRoll* roll() const { return m_roll; }
    MovingValue* flame() const { return m_flame; }
    static Motion flameMotion() { return Motion::spring(0.35, 1); }
    static Motion tooltipMotion() { return Motion::easeOut(0.15); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void changed();
    void place();
    // The hover card made anew: it shows the figures of the moment it is made.
    void showTooltip(bool fade);
    void hideTooltip();

    Services s;
    PressSound m_press;
    QPointer<HoverCard> m_tooltip;
    TextRoll* m_roll;
    MovingValue* m_flame;
};

// Today's points explained: the balance and the next spin, the day's total, one row per source,
// the interest, the fast-typing note and how points are paid.
class PointsTooltip final : public QWidget {
public:
    PointsTooltip(const VantelButton::Services& services, QWidget* parent = nullptr);
};
