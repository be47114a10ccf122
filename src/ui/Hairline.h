#pragma once
#include "ui/ThemedWidget.h"

// A 1 px dividing line, as wide as offered.
class Hairline final : public ThemedWidget {
public:
    explicit Hairline(const Theme& theme, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {1, 1}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};
