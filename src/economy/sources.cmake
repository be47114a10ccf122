target_sources(vantel_core PRIVATE
  economy/Collectible.h economy/Collectible.cpp
  economy/Rarity.h
  economy/Costume.h economy/Costume.cpp
  economy/Inventory.h economy/Inventory.cpp
  economy/Payouts.h economy/Payouts.cpp
)
