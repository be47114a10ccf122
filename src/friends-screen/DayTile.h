#pragma once
#include "friends-screen/FriendDayTiles.h"
#include "friends-screen/DayCard.h"
#include "text/InterfaceText.h"

#include <QPointer>

class HoverCard;
class MovingValue;
class QGraphicsOpacityEffect;

// One tile of a friend's "Their day": the measure's symbol and title, their figure large with its
// unit and the user's beside it, two thin bars setting one against the other, and, while the
// pointer rests on a tile with more to say, a card of it floating just above the tile.
class DayTile final : public DayCard {
public:
    static constexpr int least = 74;  // the smallest height

    DayTile(const Theme& theme, const InterfaceText& texts, friendday::Tile tile, QWidget* parent = nullptr);
    ~DayTile() override;
    const friendday::Tile& tile() const { return m_tile; }
    bool hovering() const { return m_hovering; }
    // The floating card while it shows (fading out included), else none.
    HoverCard* card() const;
    // The card's fade: 1 shown, 0 gone, eased over 0.15 s each way.
    MovingValue* cardFade() const { return m_fade; }
    // What the pointer does: in (true) or out (false).
    void setPointerInside(bool inside);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeCard();
    void fade();
    friendday::Tile m_tile;
    bool m_hovering = false;
    QPointer<HoverCard> m_card;  // on the window, above the neighbouring tiles
    QGraphicsOpacityEffect* m_cardOpacity = nullptr;
    MovingValue* m_fade;
};

// The two comparison bars of a tile: theirs over the user's, each a capsule on the track.
class DayTileBars final : public ThemedWidget {
public:
    DayTileBars(const Theme& theme, friendday::Bars bars, QWidget* parent = nullptr);
    const friendday::Bars& bars() const { return m_bars; }
    // How wide a bar of this fraction is drawn in a width: never below a 3-point stub.
    static qreal barWidth(double fraction, qreal width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friendday::Bars m_bars;
};
