target_sources(vantel_core PRIVATE
  friends/Friends.h friends/Friends.cpp
)
