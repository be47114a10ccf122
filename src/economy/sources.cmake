target_sources(vantel_core PRIVATE
  economy/Collectible.h economy/Collectible.cpp
  economy/Inventory.h economy/Inventory.cpp
  economy/Payouts.h economy/Payouts.cpp
)
