#pragma once
#include "friends-screen/ScreenServices.h"
#include "friends/Friends.h"
#include "ui/ThemedWidget.h"

class FriendsScreenStage;

// The "Stats" tab of a friend's panel. For now the friend's mascot in what they wear, on its stage.
class FriendDay final : public ThemedWidget {
public:
    FriendDay(const ScreenServices& services, const Friends::Person& person, QWidget* parent = nullptr);
    void setPerson(const Friends::Person& person);

private:
    FriendsScreenStage* m_stage;
};
