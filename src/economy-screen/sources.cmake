# The your-mascot card: the rules of the wheel, its turn and clapper, the burst, the reveal and
# the pickers, headless.
target_sources(vantel_core PRIVATE
  economy-screen/WheelTurn.h economy-screen/WheelTurn.cpp
  economy-screen/WheelStageModel.h economy-screen/WheelStageModel.cpp
  economy-screen/BurstLook.h economy-screen/BurstLook.cpp
  economy-screen/BurstLight.h economy-screen/BurstLight.cpp
  economy-screen/PrizeRevealLook.h economy-screen/PrizeRevealLook.cpp
  economy-screen/PickerLists.h economy-screen/PickerLists.cpp
  economy-screen/CollectionShelves.h economy-screen/CollectionShelves.cpp
  economy-screen/MarketRules.h economy-screen/MarketRules.cpp
)
# The card's views.
target_sources(vantel_ui PRIVATE
  economy-screen/CardServices.h
  economy-screen/KeptBeneath.h economy-screen/KeptBeneath.cpp
  economy-screen/WheelDrawing.h economy-screen/WheelDrawing.cpp
  economy-screen/WheelViews.h economy-screen/WheelViews.cpp
  economy-screen/PrizeReveal.h economy-screen/PrizeReveal.cpp
  economy-screen/WheelStage.h economy-screen/WheelStage.cpp
  economy-screen/WatchPill.h economy-screen/WatchPill.cpp
  economy-screen/MascotStage.h economy-screen/MascotStage.cpp
  economy-screen/MarketViews.h economy-screen/MarketViews.cpp
  economy-screen/CollectionParts.h economy-screen/CollectionParts.cpp
  economy-screen/CollectionRing.h economy-screen/CollectionRing.cpp
  economy-screen/HeartButton.h economy-screen/HeartButton.cpp
  economy-screen/PlayButton.h economy-screen/PlayButton.cpp
  economy-screen/MarketItem.h economy-screen/MarketItem.cpp
  economy-screen/ShelfTile.h economy-screen/ShelfTile.cpp
  economy-screen/CollectionPanel.h economy-screen/CollectionPanel.cpp
  economy-screen/VantelScreen.h economy-screen/VantelScreen.cpp
)
