#pragma once
#include "friends-screen/FriendDaySides.h"
#include "friends-screen/ScreenServices.h"
#include "friends/PersonRecord.h"
#include "ui/ThemedWidget.h"

#include <QList>

class DayTile;
class FriendHours;
class FriendStage;
class FriendsState;
class SectionTitle;
class PlainText;
class QLayout;
class QVBoxLayout;

// The "Stats" tab of a friend's panel. On the left the friend's mascot on its stage, their clock
// and quiet hours, and what went each way between the two lately, with their last visit's replay
// and, while it is free, a hi straight back; on the right the numbers they share about their day
// beside the user's own, or a short card when they share nothing. Coming on screen it tells the
// mascot the user looked, marks the numbers seen and asks for the friend lists (at most once a
// minute across every friend's tab, for as long as the friends client lives).
class FriendDay final : public ThemedWidget {
public:
    FriendDay(const ScreenServices& services, const friendsrecords::Person& person, QWidget* parent = nullptr);
    void setPerson(const friendsrecords::Person& person);

    // What the tab shows, for the panel's tests.
    QList<DayTile*> tiles() const { return m_tiles; }
    FriendHours* hours() const { return m_hours; }
    QString detail() const;            // beside "Their day"; empty when none
    bool showsNothingCard() const;     // the friend shares nothing the tab shows
    QString nothingLine() const;       // the card's second line
    exchanges::Figures fromYou() const;
    exchanges::Figures fromThem() const;
    FriendStage* stage() const { return m_stage; }
    // The last visit's replay and hi back, over the "From them" box; none without a visit.
    QWidget* visitButtons() const { return m_visitButtons; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuildSides();
    void rebuildNumbers();
    const ScreenServices& s;
    friendsrecords::Person m_person;
    FriendStage* m_stage;
    FriendHours* m_hours;
    SectionTitle* m_title;
    QVBoxLayout* m_boxes;       // the two "between you" boxes
    QWidget* m_visitButtons = nullptr;
    QVBoxLayout* m_right;
    QWidget* m_grid;
    QLayout* m_gridLayout;
    QWidget* m_nothing = nullptr;
    PlainText* m_nothingLine = nullptr;
    QList<DayTile*> m_tiles;
};
