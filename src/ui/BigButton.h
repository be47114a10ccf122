#pragma once
#include "ui/PressSound.h"
#include "ui/Theme.h"

#include <QPushButton>
#include <QFont>
#include <QMargins>

#include <optional>

class MovingValue;

// A screen's large button, a stock button drawn by the kit's style (KitStyle): white text, after a
// symbol when it has one, on an accent capsule with an accent shadow under it; faint and without
// shadow while disabled, a little smaller while pressed. The shadow has room of its own around the
// capsule (shadowRoom), outside the hit area.
class BigButton final : public QPushButton {
public:
    static constexpr QMargins shadowRoom{10, 6, 10, 14};
    static constexpr qreal padX = 16, padY = 9, symbolGap = 6;  // round the label; after the symbol
    BigButton(const Theme& theme, const QString& text, std::optional<Chime> sound, PressSound::Player player,
              QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // Keeps the width of the widest of its labels, so that a change of label moves nothing.
    void fitLabels(const QStringList& labels);
    void setSymbol(const QString& symbol);
    const QString& symbol() const { return m_symbol; }
    std::optional<Chime> sound() const { return m_sound.sound(); }
    QRectF capsule() const;
    qreal pressScale() const;
    // The label's font, and the width of a label with the symbol before it.
    const QFont& labelFont() const { return m_font; }
    qreal labelWidth(const QString& text) const;

protected:
    bool hitButton(const QPoint& pos) const override;

private:
    QFont m_font;
    QString m_symbol;
    PressSound m_sound;
    MovingValue* m_press;
};
