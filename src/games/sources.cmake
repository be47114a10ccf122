target_sources(vantel_core PRIVATE
  games/HideAndSeek.h games/HideAndSeek.cpp
  games/Duels.h games/Duels.cpp
  games/Visitor.h games/Visitor.cpp
)
