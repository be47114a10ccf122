target_sources(vantel_core PRIVATE
  friends/BearerToken.h friends/BearerToken.cpp
  friends/Friends.h friends/Friends.cpp friends/FriendsModel.h friends/FriendsClient.cpp friends/FriendsAccount.cpp
  friends/FriendsProfileSync.cpp friends/FriendsLive.cpp friends/FriendsInbox.cpp friends/FriendsList.cpp
  friends/FriendsVisits.cpp friends/FriendsPresence.cpp friends/FriendsShared.cpp friends/FriendsFinds.cpp
  friends/ServerPath.h friends/ServerPath.cpp
  friends/FriendsPushes.cpp friends/FriendsLiveRules.h friends/FriendsLiveRules.cpp
  friends/SharedStat.h friends/SharedStat.cpp friends/SharedNumbers.h friends/SharedNumbers.cpp
  friends/VisitorPlace.h friends/FriendsPreview.cpp friends/FriendsSending.cpp
  friends/ProfileKey.h friends/ProfileKey.cpp friends/ProfileFile.h friends/ProfileFile.cpp friends/FriendsRecovery.cpp
  friends/ProfileMove.h friends/ProfileMove.cpp
  friends/FriendsTick.h friends/FriendsTick.cpp
  friends/FriendsRecords.h friends/FriendsRecords.cpp
  friends/FriendsReplies.h friends/FriendsReplies.cpp
  friends/FriendsSaved.h friends/FriendsSaved.cpp
  friends/Problem.cpp
  friends/ServerAttempt.h friends/ServerAttempt.cpp
)
# What the mascot's talk about friends sees of the circle, compiled on its own.
target_sources(vantel_core PRIVATE friends/SocialCircle.h friends/SocialCircle.cpp)
set_source_files_properties(friends/SocialCircle.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
