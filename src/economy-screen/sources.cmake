# The your-mascot card: the rules of the wheel, its turn and clapper, the texts about points and
# spins, the reveal and the pickers, headless.
target_sources(vantel_core PRIVATE
  economy-screen/WheelTurn.h economy-screen/WheelTurn.cpp
  economy-screen/WheelStageModel.h economy-screen/WheelStageModel.cpp
  economy-screen/SpinFigures.h economy-screen/SpinFigures.cpp
  economy-screen/BurstLook.h economy-screen/BurstLook.cpp
  economy-screen/PrizeRevealLook.h economy-screen/PrizeRevealLook.cpp
  economy-screen/PickerLists.h economy-screen/PickerLists.cpp
)
