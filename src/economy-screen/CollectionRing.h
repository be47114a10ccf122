#pragma once
#include "ui/ThemedWidget.h"

// The ring of the collection: the owned share, clockwise from the top.
class CollectionRing final : public ThemedWidget {
public:
    CollectionRing(const Theme& theme, double share, QWidget* parent);
    void setShare(double share);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_share;
};
