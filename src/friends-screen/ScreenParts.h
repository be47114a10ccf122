#pragma once
#include "friends-screen/CapsuleField.h"
#include "friends-screen/FriendToBe.h"
#include "friends-screen/FriendsScreenStage.h"
#include "friends-screen/ProblemLine.h"
#include "ui/ActionList.h"
#include "ui/BigButton.h"
#include "ui/MoreButton.h"
#include "ui/OpenPopover.h"
#include "ui/PlainText.h"
#include "ui/PlayOnPress.h"
#include "ui/PressSound.h"
#include "ui/RoundButton.h"
#include "ui/Theme.h"

#include <functional>

class QLayout;
class QWidget;

// The small helpers the whole friends screen shares, and the headers of its shared views.

// Takes every item out of a layout; its widgets are hidden now and deleted later, since the
// button that asked for this may be among them.
void emptyLater(QLayout* layout);

// The friends tab's cards: the card fill on a rounded rectangle, a border line inside its edge.
void paintScreenCard(QWidget* widget, const Theme& theme);

// The arrows and page number under a paged list; `turn` is called with -1 or 1.
QWidget* pageControls(const Theme& theme, const PressSound::Player& player, int shown, int count,
                      const std::function<void(int)>& turn, QWidget* parent);
