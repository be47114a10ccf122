#pragma once
#include "catalog/Collectible.h"
#include "ui/SoftShadow.h"
#include "ui/ThemedWidget.h"

#include <optional>

// A note in a speech bubble (its text as the window shows it), on up to three lines; notes everybody may send have a
// plain border, legendary ones semibold text and a legendary outline, the rest their rarity's. The bubble
// casts a soft shadow, drawn in the room the view keeps around it: its size and place are the
// bubble's with that room.
class PreviewBubble final : public ThemedWidget {
public:
    PreviewBubble(const Theme& theme, QString text, Note note, QWidget* parent = nullptr);
    Note note() const { return m_note; }
    QString text() const { return m_text; }
    // Around the bubble, for its shadow: its blur's reach, less above and more below by its drop.
    static constexpr QMargins shadowRoom{4, 2, 4, 6};
    // The view's frame that puts a bubble `width` wide with its top left corner at `topLeft`.
    QRect placed(QPoint topLeft, int width) const;
    QRect bubbleRect() const;  // in the view
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    // The text's weight and the border's colour for a note.
    static bool semibold(Note note);
    static std::optional<Rarity> borderRarity(Note note);  // none: the palette's border

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont font() const;
    int bubbleHeight(int width) const;

    QString m_text;
    Note m_note;
    SoftShadow m_shadow{4, {0, 2}, 0.12};
};
