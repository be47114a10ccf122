target_sources(vantel_core PRIVATE
  friends/BearerToken.h friends/BearerToken.cpp
  friends/Friends.h friends/Friends.cpp
  friends/Problem.cpp
  friends/ServerAttempt.h friends/ServerAttempt.cpp
)
