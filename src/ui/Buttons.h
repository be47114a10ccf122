#pragma once
#include "ui/ContinuousCorners.h"
#include "ui/PressSound.h"
#include "ui/Theme.h"
#include "ui/ThemedWidget.h"

#include "ui/Waveform.h"

#include <QPushButton>
#include <QTimer>

namespace platform {
class Clock;
}

// The three looks of the interface's buttons, stock buttons drawn by the kit's style (KitStyle).
// Each dims while pressed and plays its sound at press-down through PressSound; none changes
// colour when pressed.

// A capsule text button: plain (card fill, border outline, text colour) or prominent (accent fill,
// white text). Both kinds are the same size for the same text.
class PillButton final : public QPushButton {
public:
    struct Symbol {
        QString name;
    };

    PillButton(const Theme& theme, const QString& text, bool prominent, std::optional<Chime> sound,
               PressSound::Player player, QWidget* parent = nullptr);
    // A plain pill holding one symbol in place of a text, sized as for a line of its text, with an
    // optional accent dot on the symbol's top-trailing corner.
    PillButton(const Theme& theme, const Symbol& symbol, std::optional<Chime> sound, PressSound::Player player,
               QWidget* parent = nullptr);

    bool isProminent() const { return m_prominent; }
    void setSymbol(const QString& symbol, ThemeColor color, bool dot);
    const QString& symbol() const { return m_symbol; }
    bool hasDot() const { return m_dot; }
    // A symbol before the text, in the text's colour; none for an empty name. With `clock`, the
    // "waveform" symbol's bars light one after another for as long as it stays (a timer runs only
    // while it does and the button is shown).
    void setLeadingSymbol(const QString& symbol, const platform::Clock* clock = nullptr);
    const QString& leadingSymbol() const { return m_leading; }
    const IterativeVariableColor& symbolEffect() const { return m_effect; }
    // What the style draws besides the text: the symbol's colour, the leading bars' strengths now,
    // and the capsule at the button's size.
    QColor symbolInk() const { return m_symbolColor.resolve(m_theme); }
    waveform::Levels leadingLevels() const;
    const ShapeCache& shape() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool hitButton(const QPoint& pos) const override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const Theme& m_theme;
    bool m_prominent;
    PressSound m_sound;
    mutable ShapeCache m_shape;
    QString m_symbol;  // empty: a text pill
    ThemeColor m_symbolColor{&Palette::text};
    bool m_dot = false;
    QString m_leading;  // the symbol before the text
    const platform::Clock* m_clock = nullptr;
    IterativeVariableColor m_effect;
    QTimer m_frames;  // while the leading waveform lights up
};

// A full-width list row holding a caller's content, lit with accentSoft under the pointer.
class RowButton final : public QPushButton {
public:
    RowButton(const Theme& theme, QWidget* content, std::optional<Chime> sound, PressSound::Player player,
              QWidget* parent = nullptr);

    bool isHovering() const { return m_hovering; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void initStyleOption(QStyleOptionButton* option) const override;  // lit while hovering
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHovering(bool hovering);

    QWidget* m_content;
    bool m_hovering = false;
    PressSound m_sound;
};

// No chrome of its own: the caller's content, dimmed to 80 % while pressed.
class BareButton final : public QPushButton {
public:
    BareButton(const Theme& theme, QWidget* content, std::optional<Chime> sound, PressSound::Player player,
               QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QWidget* m_content;
    PressSound m_sound;
};
