#pragma once
#include "ui/PressSound.h"
#include "ui/Theme.h"

#include <QAbstractButton>
#include <QFont>
#include <QMargins>

#include <optional>

class MovingValue;

// A screen's large button: white text, after a symbol when it has one, on an accent capsule
// with an accent shadow under it; faint and without shadow while disabled, a little smaller while
// pressed. The shadow has room of its own around the capsule (shadowRoom), outside the hit area.
class BigButton final : public QAbstractButton {
public:
    static constexpr QMargins shadowRoom{10, 6, 10, 14};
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

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    qreal labelWidth(const QString& text) const;
    const Theme& m_theme;
    QFont m_font;
    QString m_symbol;
    PressSound m_sound;
    MovingValue* m_press;
};
