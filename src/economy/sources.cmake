target_sources(vantel_core PRIVATE
  economy/Collectible.h economy/Collectible.cpp
  economy/Rarity.h
  economy/Costume.h economy/Costume.cpp economy/SlotSymbol.h
  economy/Inventory.h economy/Inventory.cpp economy/InventoryWallet.cpp
  economy/WalletRecords.h economy/WalletRecords.cpp
  economy/InventoryFile.cpp economy/WalletServer.h
  economy/DayPoints.h economy/DayPoints.cpp
  economy/SpinFigures.h economy/SpinFigures.cpp
  economy/Payouts.h economy/Payouts.cpp
  economy/Entrance.h economy/Entrance.cpp
  economy/MascotAct.h economy/MascotAct.cpp
  economy/MascotCharacter.h economy/MascotCharacter.cpp
  economy/Note.h economy/Note.cpp
  economy/Payout.h economy/Payout.cpp
  economy/Gift.h economy/Gift.cpp
  economy/Collection.h economy/Collection.cpp
  economy/Market.h economy/WalletProblem.h
  economy/WalletCall.h economy/WalletCall.cpp
  economy/DartsHand.h economy/DartsHand.cpp
  economy/PointsLedger.h economy/PointsLedger.cpp
)
