target_sources(vantel_core PRIVATE
  friends/BearerToken.h friends/BearerToken.cpp
  friends/Friends.h friends/Friends.cpp
  friends/FriendsRecords.h friends/FriendsRecords.cpp
  friends/FriendsReplies.h friends/FriendsReplies.cpp
  friends/FriendsSaved.h friends/FriendsSaved.cpp
  friends/Problem.cpp
  friends/ServerAttempt.h friends/ServerAttempt.cpp
)
