#pragma once
#include "ui/PressSound.h"
#include "ui/Theme.h"

#include <QAbstractButton>

class PressMotion;

// The heart on a move's chip: outlined, or filled in red for the favourite move. Its picture is its
// own; it is a kit button (kitButton), named after its help, which says whether the move is the
// favourite. It has no press sound: the chip plays the one its change of favourite calls for.
class HeartButton final : public QAbstractButton {
public:
    HeartButton(const Theme& theme, QWidget* parent);
    void setFavorite(bool favorite);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    const Theme& m_theme;
    bool m_favorite = false;
    PressMotion* m_press;
    PressSound m_silent;
};
