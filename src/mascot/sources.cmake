target_sources(vantel_core PRIVATE
  mascot/MascotCharacter.h mascot/MascotCharacter.cpp
)
target_sources(vantel_core PRIVATE
  mascot/Portraits.h mascot/Portraits.cpp
)
