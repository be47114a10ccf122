#pragma once
#include "ui/ThemedWidget.h"

// The place of a friend not there yet: a dashed rounded outline with a question mark, standing on
// a faint shadow, in a square of `size`.
class FriendToBe final : public ThemedWidget {
public:
    FriendToBe(const Theme& theme, qreal size, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // The outline's frame: 0.62 × 0.66 of the size, with 0.1 × size of room below it.
    QRectF outline() const;
    qreal cornerRadius() const { return m_size * 0.22; }
    qreal markSize() const { return m_size * 0.26; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_size;
};
