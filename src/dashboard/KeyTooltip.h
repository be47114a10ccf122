#pragma once
#include "ui/ThemedWidget.h"

#include <optional>

// The card that tells one key's story under the pointer: its heat swatch and name, its rank among
// the pressed keys, its presses and share, or that it was not pressed. The heatmap works out every
// value; the card only lays them out.
class KeyTooltip final : public ThemedWidget {
public:
    struct Texts {
        QString name;
        std::optional<QString> rank;   // "#{0} of {1}", pressed keys only
        std::optional<QString> count;  // grouped presses, pressed keys only
        QString presses;               // "presses"
        QString share;
        QString notPressed;            // "Not pressed"
        std::optional<QColor> swatch;
    };
    explicit KeyTooltip(const Theme& theme, QWidget* parent = nullptr);

    void setTexts(Texts texts);
    const Texts& texts() const { return m_texts; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Texts m_texts;
};
