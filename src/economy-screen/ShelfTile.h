#pragma once
#include "economy-screen/CardServices.h"
#include "economy-screen/CollectionShelves.h"
#include "economy-screen/MarketViews.h"
#include "ui/PressSound.h"

#include <QAbstractButton>
#include <QPointer>

#include <functional>

class PressMotion;

// One tile of the characters, wear and ways-in shelves: picture, title, rarity mark. Owned, a tap
// runs the shelf's choice (a character first says its name); not owned, it opens the market card.
// A costume from a friend carries a gift badge and tells about it while the pointer rests on it.
// It paints its own look and is a kit button (kitButton), named after its title.
class ShelfTile final : public QAbstractButton {
public:
    using Picture = std::function<void(QPainter& painter, const QRectF& box)>;
    ShelfTile(const CardServices& services, shelves::Tile tile, Picture picture, std::function<void()> action,
              QWidget* parent = nullptr);
    const shelves::Tile& tile() const { return m_tile; }
    bool buying() const { return m_popover != nullptr; }
    bool showsGift() const { return m_gift != nullptr; }
    Popover* popover() const { return m_popover; }
    Popover* giftPopover() const { return m_gift; }
    void setHovering(bool hovering);
    // The title shows whole under the picture.
    bool titleFits() const;
    // 88 wide at least; a title of two lines makes it a line taller.
    QSize sizeHint() const override { return {88, heightForWidth(88)}; }
    QSize minimumSizeHint() const override { return {88, 100}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    void tapped();
    const CardServices& s;
    PressMotion* m_press;
    shelves::Tile m_tile;
    Picture m_picture;
    std::function<void()> m_action;
    PressSound m_sound;
    QPointer<Popover> m_popover;
    QPointer<Popover> m_gift;
};
