#pragma once
#include "ui/ContinuousCorners.h"
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

#include <QAbstractButton>

// A capsule button holding one symbol, in the look of the plain pill buttons, with an optional
// accent dot on the symbol's top-trailing corner.
class IconPill final : public QAbstractButton {
public:
    IconPill(const Theme& theme, QString symbol, PressSound::Player sound, QWidget* parent = nullptr);

    void setSymbol(const QString& symbol, ThemeColor color, bool dot);
    const QString& symbol() const { return m_symbol; }
    bool hasDot() const { return m_dot; }
    QSize sizeHint() const override { return {40, 30}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    const Theme& m_theme;
    QString m_symbol;
    ThemeColor m_color{&Palette::text};
    bool m_dot = false;
    PressSound m_sound;
};
