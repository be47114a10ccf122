# The friends tab's rules, headless: the join screen, the own card and its texts, the friend
# list's entries and pages, the quiet dial's arithmetic and the quiet hours editor, the lately
# list, the joined layout's shown friend, the stats-seen marks, the order of locked notes, a
# friend panel's header and the "more" menus.
target_sources(vantel_core PRIVATE
  friends-screen/OwnCardTexts.h friends-screen/OwnCardTexts.cpp
  friends-screen/PagedList.h friends-screen/PagedList.cpp
  friends-screen/FriendEntries.h friends-screen/FriendEntries.cpp
  friends-screen/QuietDialMath.h friends-screen/QuietDialMath.cpp
  friends-screen/QuietHoursEditorModel.h friends-screen/QuietHoursEditorModel.cpp
  friends-screen/WelcomeModel.h friends-screen/WelcomeModel.cpp
  friends-screen/OwnCardModel.h friends-screen/OwnCardModel.cpp
  friends-screen/QuickHi.h friends-screen/QuickHi.cpp
  friends-screen/Exchange.h friends-screen/Exchange.cpp
  friends-screen/JoinedModel.h friends-screen/JoinedModel.cpp
  friends-screen/StatsSeen.h friends-screen/StatsSeen.cpp
  friends-screen/FriendDayTiles.h friends-screen/FriendDayTiles.cpp
  friends-screen/FriendHoursCard.h friends-screen/FriendHoursCard.cpp
  friends-screen/FriendDaySides.h friends-screen/FriendDaySides.cpp
  friends-screen/NoteOrder.h friends-screen/NoteOrder.cpp
  friends-screen/StepLists.h friends-screen/StepLists.cpp
  friends-screen/ComposerKinds.h friends-screen/FriendPanelState.h
  friends-screen/ComposerModel.h friends-screen/ComposerModel.cpp friends-screen/ComposerWatch.cpp
  friends-screen/PickerRules.h friends-screen/PickerRules.cpp
  friends-screen/FriendHeader.h friends-screen/FriendHeader.cpp
  friends-screen/FriendPanelModel.h friends-screen/FriendPanelModel.cpp
  friends-screen/HiBack.h friends-screen/HiBack.cpp
  friends-screen/FriendStageLook.h friends-screen/FriendStageLook.cpp
)
# The friends tab's views.
target_sources(vantel_ui PRIVATE
  friends-screen/ScreenServices.h
  friends-screen/PersonAvatar.h friends-screen/PersonAvatar.cpp
  friends-screen/ProblemLine.h friends-screen/ProblemLine.cpp
  friends-screen/CapsuleField.h friends-screen/CapsuleField.cpp
  friends-screen/FriendsScreenStage.h friends-screen/FriendsScreenStage.cpp
  friends-screen/FriendToBe.h friends-screen/FriendToBe.cpp
  friends-screen/ScreenParts.h friends-screen/ScreenParts.cpp
  friends-screen/Welcome.h friends-screen/Welcome.cpp
  friends-screen/QuietHoursEditor.h friends-screen/QuietHoursEditor.cpp
  friends-screen/SharedStatsEditor.h friends-screen/SharedStatsEditor.cpp
  friends-screen/FriendList.h friends-screen/FriendList.cpp
  friends-screen/Profile.h friends-screen/Profile.cpp
  friends-screen/Lately.h friends-screen/Lately.cpp
  friends-screen/FriendsTab.h friends-screen/FriendsTab.cpp
  friends-screen/LockedChip.h friends-screen/LockedChip.cpp
  friends-screen/StepCells.h friends-screen/StepCells.cpp
  friends-screen/MoveStep.h friends-screen/MoveStep.cpp
  friends-screen/NoteStep.h friends-screen/NoteStep.cpp
  friends-screen/GiftStep.h friends-screen/GiftStep.cpp
  friends-screen/StepArea.h friends-screen/StepArea.cpp
  friends-screen/Composer.h friends-screen/Composer.cpp
  friends-screen/PlacePicker.h friends-screen/PlacePicker.cpp
  friends-screen/EntrancePicker.h friends-screen/EntrancePicker.cpp
  friends-screen/ComposerPreview.h friends-screen/ComposerPreview.cpp
  friends-screen/DayCard.h friends-screen/DayCard.cpp
  friends-screen/DayTile.h friends-screen/DayTile.cpp
  friends-screen/FriendHours.h friends-screen/FriendHours.cpp
  friends-screen/FriendDay.h friends-screen/FriendDay.cpp
  friends-screen/FriendPanel.h friends-screen/FriendPanel.cpp
  friends-screen/SectionTitle.h friends-screen/SectionTitle.cpp
  friends-screen/VisitButtons.h friends-screen/VisitButtons.cpp
  friends-screen/FriendStage.h friends-screen/FriendStage.cpp
  friends-screen/NoFriendsYet.h friends-screen/NoFriendsYet.cpp
)
