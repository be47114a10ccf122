#pragma once
#include "ui/ContinuousCorners.h"
#include "ui/ThemedWidget.h"

#include <QFont>
#include <QMargins>

#include <functional>
#include <optional>

class QLineEdit;

// A frameless text field on a capsule: an optional symbol before it, any widgets after it; Return
// and Escape reach the owner.
class CapsuleField final : public ThemedWidget {
public:
    CapsuleField(const Theme& theme, const std::optional<QString>& icon, const QString& placeholder, const QFont& font,
                 ThemeColor ring, QMargins padding, QWidget* parent = nullptr);
    QLineEdit* edit() const { return m_edit; }
    void addTrailing(QWidget* widget);
    void setTextFont(const QFont& font);
    void setRingOpacity(qreal opacity) { m_ringOpacity = opacity; update(); }
    std::function<void()> onEscape;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void recolor();
    QLineEdit* m_edit;
    ThemeColor m_ring;
    qreal m_ringOpacity = 1;
    ShapeCache m_shape;
};
