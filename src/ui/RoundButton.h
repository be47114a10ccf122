#pragma once
#include "ui/PressSound.h"
#include "ui/Theme.h"
#include "ui/ThemedWidget.h"

#include <QPushButton>

#include <optional>

class PressMotion;

// A round icon button, a stock button drawn by the kit's style (KitStyle): white on an accent disc
// when filled, else secondary on a card disc with a border ring. Also the circular toggle of a
// card's header (on: accent symbol and ring).
class RoundButton final : public QPushButton {
public:
    enum class Look { filled, plain, header };
    // A look of a button's own: the disc's fill, its 1-point ring at `ringOpacity`, and the symbol,
    // `symbolSide` across. While disabled the whole button dims, or with `disabledSymbol` only the
    // symbol changes colour.
    struct Paint {
        ThemeColor fill;
        ThemeColor ring;
        qreal ringOpacity;
        ThemeColor symbol;
        qreal symbolSide;
        std::optional<ThemeColor> disabledSymbol;
    };
    RoundButton(const Theme& theme, const QString& icon, Look look, qreal size, const QString& help,
                PressSound::Player player, QWidget* parent = nullptr);
    RoundButton(const Theme& theme, const QString& icon, const Paint& paint, qreal size, const QString& help,
                PressSound::Player player, QWidget* parent = nullptr);
    void setIcon(const QString& icon);
    void setOn(bool on);  // a header button's state
    bool isOn() const { return m_on; }
    const QString& icon() const { return m_icon; }
    void setHelp(const QString& help);
    QSize sizeHint() const override;
    // What the style draws: the look, or one of the button's own, at the disc's side, sunk by the press.
    Look look() const { return m_look; }
    const std::optional<Paint>& ownPaint() const { return m_paint; }
    qreal side() const { return m_size; }
    const PressMotion& press() const { return *m_press; }

protected:
    bool hitButton(const QPoint& pos) const override;

private:
    QString m_icon;
    Look m_look;
    qreal m_size;
    bool m_on = false;
    std::optional<Paint> m_paint;  // a look of the button's own, in place of m_look
    PressSound m_sound;
    PressMotion* m_press;
};
