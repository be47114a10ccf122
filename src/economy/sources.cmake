target_sources(vantel_core PRIVATE
  economy/Inventory.h economy/InventorySections.h economy/Inventory.cpp economy/InventoryWallet.cpp
  economy/WalletRecords.h economy/WalletRecords.cpp
  economy/InventoryFile.cpp economy/WalletServer.h
  economy/DayPoints.h economy/DayPoints.cpp
  economy/SpinFigures.h economy/SpinFigures.cpp
  economy/Payouts.h economy/Payouts.cpp
  economy/Payout.h economy/Payout.cpp
  economy/Gift.h economy/Gift.cpp
  economy/Collection.h economy/Collection.cpp
  economy/Market.h economy/WalletProblem.h
  economy/WalletCall.h economy/WalletCall.cpp
  economy/DartsHand.h economy/DartsHand.cpp
  economy/PointsLedger.h economy/PointsLedger.cpp
)
