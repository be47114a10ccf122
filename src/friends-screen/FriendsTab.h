#pragma once
#include "friends-screen/FriendPanelModel.h"
#include "friends-screen/FriendPanelState.h"
#include "friends-screen/JoinedModel.h"
#include "friends-screen/NoFriendsYet.h"
#include "friends-screen/ScreenServices.h"
#include "ui/ThemedWidget.h"

#include <QAbstractButton>
#include <QPointer>

class ComposerModel;
class FriendPanel;
class LatelyCard;
class NoServerLine;
class OwnCardModel;
class Profile;
class QHBoxLayout;
class QVBoxLayout;

// The member's friends tab: the own card with the friend list, the picked friend's panel (or the
// empty state), and the lately card, side by side. On screen, it keeps the friends client looking.
class Joined final : public QWidget {
public:
    Joined(const ScreenServices& services, const std::optional<QString>& friendPrefix, QWidget* parent = nullptr);
    ~Joined() override;

    JoinedModel& model() { return m_model; }
    Profile* profile() const { return m_profile; }
    QWidget* middle() const { return m_middle; }
    // The picked friend's panel while there is one.
    FriendPanel* panel() const;
    // What the friend panel and its composer keep from friend to friend.
    FriendPanelState& panelState() { return m_panelState; }
    ComposerModel& composer() const { return *m_composer; }
    LatelyCard* lately() const { return m_lately; }
    // How the three cards stand: in a row, or in a window too narrow for it, the lately card under
    // the own card, or the two side by side over the friend's panel.
    enum class Shape { threeColumns, latelyUnderProfile, middleUnder };
    Shape shape() const { return m_shape; }
    QSize minimumSizeHint() const override;
    // Shows the friend with that id, as a click on their row does.
    void pick(const QString& id);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    Shape shapeFor(int width) const;
    void arrange(int width, bool again);
    const ScreenServices& s;
    JoinedModel m_model;
    FriendPanelState m_panelState;
    FriendPanelModel m_panelModel;
    ComposerModel* m_composer;
    QHBoxLayout* m_row = nullptr;
    QVBoxLayout* m_side = nullptr;  // the own card's column
    QHBoxLayout* m_under = nullptr;  // the row under the cards
    Shape m_shape = Shape::threeColumns;
    Profile* m_profile = nullptr;
    QWidget* m_middle = nullptr;
    std::optional<friendsrecords::Person> m_shown;
    LatelyCard* m_lately = nullptr;
};

// The dashboard's friends tab: the join screen until the user is a member, then the joined
// layout, following the friends client as it joins, leaves or loses the account. A member whose
// server setting is gone is told so above the layout; the join screen says it in its own place.
class FriendsTab final : public QWidget {
public:
    FriendsTab(ScreenServices services, std::optional<QString> friendPrefix, QWidget* parent = nullptr);

    const ScreenServices& services() const { return m_services; }
    // The joined layout while it shows, else none.
    Joined* joined() const;
    QWidget* screen() const { return m_screen; }
    NoServerLine* noServerLine() const { return m_noServer; }

private:
    void choose();
    void refreshNotice();
    ScreenServices m_services;
    NoServerLine* m_noServer = nullptr;
    std::optional<QString> m_friendPrefix;
    QPointer<QWidget> m_screen;
    std::optional<bool> m_showsJoined;
};
