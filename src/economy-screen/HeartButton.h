#pragma once
#include "ui/Theme.h"

#include <QAbstractButton>

class PressMotion;

// The heart on a move's chip: outlined, or filled in red for the favourite move.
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
};
