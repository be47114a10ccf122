#pragma once
#include "ui/PressSound.h"
#include "ui/Theme.h"

#include <QAbstractButton>

class PressMotion;

// A round icon button: white on an accent disc when filled, else secondary on a card disc with a
// border ring. Also the circular toggle of a card's header (on: accent symbol and ring).
class RoundButton final : public QAbstractButton {
public:
    enum class Look { filled, plain, header };
    RoundButton(const Theme& theme, const QString& icon, Look look, qreal size, const QString& help,
                PressSound::Player player, QWidget* parent = nullptr);
    void setIcon(const QString& icon);
    void setOn(bool on);  // a header button's state
    bool isOn() const { return m_on; }
    const QString& icon() const { return m_icon; }
    void setHelp(const QString& help);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    const Theme& m_theme;
    QString m_icon;
    Look m_look;
    qreal m_size;
    bool m_on = false;
    PressSound m_sound;
    PressMotion* m_press;
};
