target_sources(vantel_core PRIVATE
  mascot/MascotCharacter.h mascot/MascotCharacter.cpp
  mascot/MascotFeelings.h mascot/MascotFeelings.cpp
  mascot/MascotMemory.h mascot/MascotMemory.cpp
  mascot/MascotNews.h mascot/MascotNews.cpp
  mascot/MascotState.h
)
target_sources(vantel_core PRIVATE
  mascot/Portraits.h mascot/Portraits.cpp
)
