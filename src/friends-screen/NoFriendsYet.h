#pragma once
#include "friends-screen/ScreenServices.h"
#include "ui/ThemedWidget.h"

class BigButton;
class FriendsScreenStage;
class OwnCardModel;

// In place of a friend's panel while the user has no friends: the user's own mascot beside a
// friend to be, two lines on how a first friend comes, and, once the user has a profile, a button
// that copies an invite to the clipboard.
class NoFriendsYet final : public ThemedWidget {
public:
    explicit NoFriendsYet(const ScreenServices& services, QWidget* parent = nullptr);
    // The invite button; hidden while the user has no profile on the server.
    BigButton* inviteButton() const { return m_invite; }
    FriendsScreenStage* stage() const { return m_stage; }
    OwnCardModel& card() { return *m_card; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    const ScreenServices& s;
    OwnCardModel* m_card;
    FriendsScreenStage* m_stage;
    BigButton* m_invite;
};
