target_sources(vantel_core PRIVATE
  economy/Collectible.h economy/Collectible.cpp
  economy/Rarity.h
  economy/Costume.h economy/Costume.cpp
  economy/Inventory.h economy/Inventory.cpp
  economy/Payouts.h economy/Payouts.cpp
)
target_sources(vantel_core PRIVATE economy/Entrance.h)
target_sources(vantel_core PRIVATE economy/Entrance.cpp)
target_sources(vantel_core PRIVATE economy/MascotAct.h)
target_sources(vantel_core PRIVATE economy/MascotAct.cpp)
target_sources(vantel_core PRIVATE economy/MascotCharacter.h)
target_sources(vantel_core PRIVATE economy/MascotCharacter.cpp)
target_sources(vantel_core PRIVATE economy/Note.h)
target_sources(vantel_core PRIVATE economy/Note.cpp)
