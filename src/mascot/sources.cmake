target_sources(vantel_core PRIVATE
  mascot/MascotActBus.h
  mascot/CostumeDrawing.h mascot/CostumeDrawing.cpp
  mascot/CostumePart.h mascot/CostumePart.cpp
  mascot/CostumeParts.h mascot/CostumeParts.cpp
  mascot/EyeAndFaceCostumes.cpp
  mascot/HeadCostumes.cpp
  mascot/MascotFeelings.h mascot/MascotFeelings.cpp
  mascot/DeckPools.h mascot/DeckPools.cpp
  mascot/MascotChat.h mascot/MascotChat.cpp
  mascot/MascotMemory.h mascot/MascotMemory.cpp
  mascot/MascotNews.h mascot/MascotNews.cpp
  mascot/StoredRecord.h mascot/StoredRecord.cpp
  mascot/MascotState.h mascot/MascotState.cpp
  mascot/MascotPose.h mascot/MascotPose.cpp
  mascot/MascotBody.h
  mascot/MascotPlaying.h mascot/MascotPlaying.cpp
  mascot/MascotBrain.h mascot/MascotBrain.cpp
  mascot/ActMotion.h
  mascot/ActChoreography.cpp
  mascot/TravellingActs.h mascot/TravellingActs.cpp
  mascot/FaceChoreography.cpp
  mascot/ActChoice.cpp
  mascot/SeenActs.h mascot/SeenActs.cpp
  mascot/NeckCostumes.cpp
  mascot/ShotWords.h mascot/ShotWords.cpp
 mascot/ReactionKeys.h
  mascot/Shush.h mascot/Shush.cpp
  mascot/SpinWords.h mascot/SpinWords.cpp
  mascot/HeaderLooks.h mascot/HeaderLooks.cpp
)
target_sources(vantel_core PRIVATE
  mascot/MascotFigure.h mascot/MascotFigure.cpp
  mascot/FigureShapes.h
  mascot/MaterialFigures.cpp
  mascot/FigureFeatures.cpp
  mascot/MascotCanvas.h mascot/MascotCanvas.cpp
  mascot/MascotPortrait.h mascot/MascotPortrait.cpp
  mascot/Portraits.h mascot/Portraits.cpp
)
# The live figure: a tree of the engine's layers, posed each tick.
target_sources(vantel_core PRIVATE
  mascot/MascotRig.h mascot/MascotRig.cpp
  mascot/RigPose.cpp
  mascot/RigActs.cpp
  mascot/MascotHost.h mascot/MascotHost.cpp
  mascot/PointerGlance.h mascot/PointerGlance.cpp
  mascot/MascotViewModel.h mascot/MascotViewModel.cpp
  mascot/StreetLamp.h mascot/StreetLamp.cpp
  mascot/LivelyLight.h mascot/LivelyLight.cpp
  mascot/LampGlide.h mascot/LampGlide.cpp
  mascot/EntranceScenery.h mascot/EntranceScenery.cpp
)
# The live mascot's widget: it only paints the host's layers and paces the frames.
target_sources(vantel_ui PRIVATE
  mascot/MascotLayerView.h mascot/MascotLayerView.cpp
  mascot/MascotView.h mascot/MascotView.cpp
  mascot/LampBeam.h mascot/LampBeam.cpp
  mascot/MascotOnStage.h mascot/MascotOnStage.cpp
  mascot/LampStage.h mascot/LampStage.cpp
  mascot/StageMascots.h
)
