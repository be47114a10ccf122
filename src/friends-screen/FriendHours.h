#pragma once
#include "friends-screen/DayCard.h"
#include "friends-screen/FriendHoursCard.h"
#include "friends-screen/ScreenServices.h"
#include "friends/PersonRecord.h"
#include "ui/ThemedWidget.h"

#include <QPointer>

#include <memory>

class FriendsState;
class PlainText;
class SymbolIcon;

// A 24-hour dial: midnight at the top, the day running clockwise, the quiet span as an arc over
// the green ring, a sun or a moon in the middle and a dot at the present minute.
class DayRing final : public ThemedWidget {
public:
    DayRing(const Theme& theme, QWidget* parent = nullptr);
    void set(int start, int end, int now, bool quietNow);
    void setLine(qreal line) { m_line = line; }
    int start() const { return m_start; }
    int end() const { return m_end; }
    int now() const { return m_now; }
    bool quietNow() const { return m_quietNow; }
    // Where the present-minute dot stands in a square of side `side`, centred in `area`.
    static QPointF marker(const QRectF& area, int now, qreal line);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_start = 0;
    int m_end = 0;
    int m_now = 0;
    bool m_quietNow = false;
    qreal m_line = 6;
};

// The card of a friend's hours under their stage: when they are around on their clock and
// whether they are quiet now, rebuilt at the start of every minute; resting the pointer on it
// explains quiet hours. Nothing at all for a friend whose record lacks them.
class FriendHours final : public DayCard {
public:
    FriendHours(const ScreenServices& services, const friendsrecords::Person& person, QWidget* parent = nullptr);
    void setPerson(const friendsrecords::Person& person);

    const std::optional<friendhours::Card>& shown() const { return m_card; }
    DayRing* ring() const { return m_ring; }
    // The explanation's card, made for the moment it opens.
    QWidget* explanation(QWidget* parent = nullptr) const;
    // Whether the explanation is open.
    bool explains() const { return m_popover && m_popover->isVisible(); }
    void setPointerInside(bool inside);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void rebuild();
    void nextMinute();
    const ScreenServices& s;
    friendsrecords::Person m_person;
    std::optional<friendhours::Card> m_card;
    DayRing* m_ring;
    PlainText* m_title;
    PlainText* m_hours;
    QWidget* m_dot;
    PlainText* m_status;
    QPointer<QWidget> m_popover;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
