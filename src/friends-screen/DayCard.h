#pragma once
#include "ui/ThemedWidget.h"

// A rounded card on the palette's background, as every card of the tab sits on; what it holds in
// its top trailing corner lies over its content, 8 points in.
class DayCard : public ThemedWidget {
public:
    using ThemedWidget::ThemedWidget;
    void setCorner(QWidget* corner);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCorner();
    QWidget* m_corner = nullptr;
};
