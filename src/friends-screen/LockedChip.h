#pragma once
#include "catalog/Collectible.h"
#include "catalog/Rarity.h"
#include "friends-screen/ScreenServices.h"
#include "ui/PressSound.h"

#include <QPushButton>
#include <QPointer>

#include <functional>
#include <optional>

class PressMotion;

// The faint chip of a collectible the user does not own yet, in a step's grid: the caller's label in
// greys at 40 %, the item's price tag at the trailing end, on a dashed rounded card. A press opens
// the item's market card beside the chip (through the screen's market); it never picks the item.
// The caller shows it only for items not owned; it asks for the offer when built. A label that is
// PlainText is turned to the tertiary colour; any other label is drawn in it by its maker. The card
// is the kit style's locked kind.
class LockedChip final : public QPushButton {
public:
    LockedChip(const ScreenServices& services, Collectible item, std::optional<Rarity> rarity, QWidget* label,
               QWidget* parent = nullptr);

    const Collectible& item() const { return m_item; }
    QWidget* label() const { return m_label; }
    QWidget* priceTag() const { return m_tag; }  // none while no price is known
    // The market card opened from this chip while it is open.
    bool buying() const { return !m_card.isNull(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    const ScreenServices& s;
    Collectible m_item;
    QWidget* m_label;
    QWidget* m_tag = nullptr;
    PressMotion* m_press = nullptr;
    PressSound m_sound;
    QPointer<QWidget> m_card;
};

// The little "pick" capsule on the picked chip of a step, the kit style's pick kind: accent fill,
// white text and an arrow. Pressing it runs the action; it holds no state of its own.
class ChooseButton final : public QPushButton {
public:
    ChooseButton(const Theme& theme, const InterfaceText& texts, PressSound::Player sound,
                 std::function<void()> action, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool hitButton(const QPoint& pos) const override;  // the capsule

private:
    PressMotion* m_press = nullptr;
    PressSound m_sound;
};
