target_sources(vantel_core PRIVATE
  friends/BearerToken.h friends/BearerToken.cpp
  friends/ServerLink.h friends/ServerLink.cpp friends/ServerLinkLive.cpp friends/ServerLinkSignedOut.cpp friends/Problem.h friends/Problem.cpp
  friends/ServerAttempt.h friends/ServerAttempt.cpp
  friends/ServerCall.h friends/ServerCall.cpp
  friends/ServerPath.h friends/ServerPath.cpp
  friends/FriendsModel.h friends/FriendsState.h friends/FriendsState.cpp
  friends/FriendsSignIn.h friends/FriendsSignIn.cpp
  friends/DuelsRefresh.h friends/VisitorStage.h
  friends/FriendLists.h friends/FriendLists.cpp friends/ListReads.h friends/ListReads.cpp
  friends/FriendFinds.h friends/FriendFinds.cpp
  friends/FriendsAccount.h friends/FriendsAccount.cpp friends/FriendsProfileSync.cpp friends/FriendsRecovery.cpp
  friends/FriendsInbox.h friends/FriendsInbox.cpp friends/FriendsPushes.cpp
  friends/FriendsVisits.h friends/FriendsVisits.cpp
  friends/FriendsPresence.h friends/FriendsPresence.cpp
  friends/FriendsSending.h friends/SendRequest.h friends/FriendsSending.cpp friends/FriendsPreview.cpp
  friends/SharedNumbersClient.h friends/SharedNumbersClient.cpp
  friends/FriendsUpkeep.h friends/FriendsUpkeep.cpp
  friends/FriendsClients.h friends/FriendsClients.cpp
  friends/FriendsWallet.h friends/FriendsWallet.cpp
  friends/FriendsLiveRules.h friends/FriendsLiveRules.cpp
  friends/SharedStat.h friends/SharedStat.cpp friends/SharedNumbers.h friends/SharedNumbers.cpp
  friends/VisitorPlace.h
  friends/ProfileKey.h friends/ProfileKey.cpp friends/ProfileFile.h friends/ProfileFile.cpp
  friends/ProfileMove.h friends/ProfileMove.cpp
  friends/FriendsTick.h friends/FriendsTick.cpp
  friends/FriendLook.h friends/GiftOutcome.h friends/SharedStats.h friends/PersonRecord.h friends/ProfileRecord.h
  friends/HelloRecord.h friends/VisitRecord.h friends/SentRecord.h friends/FriendsStatus.h friends/FindPay.h
  friends/RecordArray.h friends/FriendsRecords.cpp
  friends/FriendsReplies.h friends/PeopleReplies.h friends/WalletReplies.h friends/FriendsReplies.cpp
  friends/FriendsSaved.h friends/FriendsSaved.cpp
)
# What the mascot's talk about friends sees of the circle.
target_sources(vantel_core PRIVATE friends/SocialCircle.h friends/SocialCircle.cpp)
