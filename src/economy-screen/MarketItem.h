#pragma once
#include "catalog/Collectible.h"
#include "economy-screen/CardServices.h"
#include "economy-screen/MarketViews.h"
#include "ui/KeptPicture.h"
#include "ui/PressSound.h"

#include <QAbstractButton>
#include <QPointer>

#include <array>

class PressMotion;

// A market chip of a move not owned yet, or a row of a note not owned yet: locked, with its offer,
// and a tap opens its market card below it. It paints its own look and is a kit button
// (kitButton), named after the item.
class MarketItem final : public QAbstractButton {
public:
    MarketItem(const CardServices& services, Collectible item, QWidget* parent = nullptr);
    const Collectible& item() const { return m_item; }
    bool buying() const { return m_popover != nullptr; }
    Popover* popover() const { return m_popover; }
    bool hovering() const { return m_hovering; }
    void setHovering(bool hovering);
    // A move's title shows whole between its lock and its price.
    bool titleFits() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    bool isMove() const { return m_item.kind() == Collectible::Kind::move; }
    QRectF titleRect() const;
    int bubbleWidth(int width) const;
    QString title() const;
    // What a move's chip is drawn from: its title and where it goes, the hover, how far it is
    // pressed, and its colours.
    struct Look {
        QString title;
        QRectF titleBox;
        bool hovering = false;
        double press = 0;
        std::array<QRgb, 6> colours{};  // rarity, ground, border, lock's disc, lock, title
        bool operator==(const Look&) const = default;
    };
    void paintLook(QPainter& painter, const Look& look) const;

    const CardServices& s;
    Collectible m_item;
    PressMotion* m_press;
    PressSound m_sound;
    bool m_hovering = false;
    QWidget* m_bubble = nullptr;
    QWidget* m_tag = nullptr;
    QPointer<Popover> m_popover;
    KeptPicture<Look> m_look;  // a prize's burst over the market repaints it at every frame
};
