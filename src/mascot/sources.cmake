target_sources(vantel_core PRIVATE
  mascot/MascotCharacter.h mascot/MascotCharacter.cpp
  mascot/MascotFeelings.h mascot/MascotFeelings.cpp
  mascot/MascotMemory.h mascot/MascotMemory.cpp
  mascot/MascotNews.h mascot/MascotNews.cpp
  mascot/MascotState.h mascot/MascotState.cpp
)
target_sources(vantel_core PRIVATE
  mascot/Portraits.h mascot/Portraits.cpp
)
