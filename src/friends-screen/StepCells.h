#pragma once
#include "ui/PressSound.h"

#include <QAbstractButton>

#include <functional>

class ChooseButton;
class PressMotion;
struct ScreenServices;

// A button made of the caller's content, pressed down as a whole with the tap sound; what it
// paints behind the content is the caller's (`background`, may be none), told whether the
// pointer is over the cell. It is a kit button (kitButton): a cell that shows no text of its own
// is named after its help.
class StepCell : public QAbstractButton {
public:
    using Background = std::function<void(QPainter& painter, const QRectF& box, bool hovering)>;
    StepCell(const ScreenServices& services, QWidget* content, Background background, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    // The choose button over the cell's trailing edge, vertically centred; none: not carried.
    ChooseButton* chooseButton() const { return m_choose; }
    bool hovering() const { return m_hovering; }
    void carryChoose(ChooseButton* button);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    void placeChoose();
    QWidget* m_content;
    Background m_background;
    PressMotion* m_press;
    PressSound m_sound;
    ChooseButton* m_choose = nullptr;
    bool m_hovering = false;
};

// The choose button's place on a cell: at the trailing edge, 5 points in, vertically centred.
QRect chooseSpot(const QSize& cell, const QSize& button, Qt::LayoutDirection direction);
