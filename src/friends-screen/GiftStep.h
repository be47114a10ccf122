#pragma once
#include "catalog/Costume.h"
#include "catalog/MascotCharacter.h"
#include "friends-screen/StepLists.h"
#include "ui/PressSound.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <optional>

class PressMotion;
struct ScreenServices;

// One costume of the gift shelf: drawn on the friend's character (a lamp as its symbol) on a
// rounded card edged in its rarity's colour, its title under it; a badge while the user's own
// mascot wears it. A press picks it as the gift.
class GiftTile final : public QAbstractButton {
public:
    static constexpr QSize picture{66, 58};
    static constexpr int width = 70;

    GiftTile(const ScreenServices& services, Costume costume, MascotCharacter character, bool picked, bool worn,
             QWidget* parent = nullptr);
    Costume costume() const { return m_costume; }
    bool picked() const { return m_picked; }
    QWidget* wearingBadge() const { return m_badge; }  // none unless worn
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ScreenServices& s;
    Costume m_costume;
    MascotCharacter m_character;
    bool m_picked;
    QWidget* m_badge = nullptr;
    PressMotion* m_press = nullptr;
    PressSound m_sound;
    QString m_title;
};

// The gift step: the user's own costumes grouped by slot, each group headed by the slot's symbol,
// title and count; or, with none, where costumes come from.
class GiftStep final : public QWidget {
public:
    GiftStep(const ScreenServices& services, MascotCharacter on, std::optional<Costume> picked,
             std::function<void(Costume)> pick, QWidget* parent = nullptr);

    const QList<steps::GiftGroup>& groups() const { return m_groups; }
    const QList<GiftTile*>& tiles() const { return m_tiles; }
    // The texts of the slot headings, top to bottom: title and count.
    const QStringList& headings() const { return m_headings; }
    bool empty() const { return m_groups.isEmpty(); }

private:
    QList<steps::GiftGroup> m_groups;
    QList<GiftTile*> m_tiles;
    QStringList m_headings;
};
