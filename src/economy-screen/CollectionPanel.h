#pragma once
#include "economy-screen/CardServices.h"
#include "economy-screen/CollectionShelves.h"
#include "economy-screen/MarketRules.h"
#include "economy-screen/MarketViews.h"
#include "ui/ThemedWidget.h"

#include <QAbstractButton>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class ChipPicker;
class FlagLook;
class MovingValue;
class PressMotion;
class QLabel;
class QVariantAnimation;
class SymbolSwap;
class QScrollArea;
class QVBoxLayout;
class TextLine;

// The chip of an owned move: a tap plays it on every live mascot and lights the chip for a little
// longer than the move; the heart makes it the favourite move friends see.
class PlayButton final : public QAbstractButton {
public:
    PlayButton(const CardServices& services, MascotAct act, PlayChipModel& model, QWidget* parent = nullptr);
    MascotAct act() const { return m_act; }
    bool hovering() const { return m_hovering; }
    bool heartShown() const;
    QAbstractButton* heart() const { return m_heart; }
    void setHovering(bool hovering);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The lit look of a performance, 0 to 1: it springs on with a tap and fades out after it.
    MovingValue* glow() const;
    SymbolSwap* icon() const;
    // The waveform's light running across it, over and over while the move plays.
    QVariantAnimation* wave() const { return m_wave; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    void refresh();
    void follow();
    void paintIcon(QPainter& painter, const QRectF& box) const;
    const CardServices& s;
    MascotAct m_act;
    PlayChipModel& m_model;
    bool m_hovering = false;
    QAbstractButton* m_heart = nullptr;
    PressMotion* m_press;
    FlagLook* m_playing;
    QVariantAnimation* m_wave;
};

// A market chip of a move not owned yet, or a row of a note not owned yet: locked, with its offer,
// and a tap opens its market card below it.
class MarketItem final : public QAbstractButton {
public:
    MarketItem(const CardServices& services, Collectible item, QWidget* parent = nullptr);
    const Collectible& item() const { return m_item; }
    bool buying() const { return m_popover != nullptr; }
    Popover* popover() const { return m_popover; }
    bool hovering() const { return m_hovering; }
    void setHovering(bool hovering);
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
    const CardServices& s;
    Collectible m_item;
    PressMotion* m_press;
    bool m_hovering = false;
    QWidget* m_bubble = nullptr;
    QWidget* m_tag = nullptr;
    QPointer<Popover> m_popover;
};

// One tile of the characters, wear and ways-in shelves: picture, title, rarity mark. Owned, a tap
// runs the shelf's choice (a character first says its name); not owned, it opens the market card.
// A costume from a friend carries a gift badge and tells about it while the pointer rests on it.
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
    QSize sizeHint() const override { return {88, 100}; }
    QSize minimumSizeHint() const override { return {88, 100}; }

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
    QPointer<Popover> m_popover;
    QPointer<Popover> m_gift;
};

// The "Collection & market" card of the your-mascot screen: the ring and count, the five shelves,
// the shelf on show and the footer. The card keeps the shelf while it lives; it starts on the moves.
class CollectionPanel final : public ThemedWidget {
    Q_OBJECT
public:
    using Shelf = shelves::Shelf;
    CollectionPanel(const CardServices& services, QWidget* parent = nullptr);
    Shelf shelf() const { return m_shelf; }
    void setShelf(Shelf shelf);
    QSize sizeHint() const override { return {330, 600}; }

    ChipPicker* picker() const { return m_picker; }
    QWidget* content() const { return m_content; }
    QString countText() const;
    QString footerText() const;
    // The nook of the notes shelf, laid over the panel while the notes are on show.
    QWidget* nook() const { return m_nook; }
    // Rebuilds the shelf now if something changed while a card was open.
    void refresh();

signals:
    void shelfChanged(CollectionPanel::Shelf shelf);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void followGame();
    void changedLater();
    void build();
    QWidget* moves();
    QWidget* notes();
    QWidget* characters();
    QWidget* wear();
    QWidget* ways();
    bool cardOpen() const;
    int shelfWidth() const;

    const CardServices& s;
    Shelf m_shelf = Shelf::moves;
    ChipPicker* m_picker = nullptr;
    QWidget* m_ring = nullptr;
    TextLine* m_count = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    QLabel* m_footerText = nullptr;
    QWidget* m_footerIcon = nullptr;
    QWidget* m_nook = nullptr;
    bool m_pending = false;
    QHash<int, PlayChipModel*> m_plays;  // by act: a chip's light outlives a rebuild of the shelf
};
