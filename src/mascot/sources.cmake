target_sources(vantel_core PRIVATE
  mascot/MascotCharacter.h mascot/MascotCharacter.cpp
  mascot/MascotState.h mascot/MascotState.cpp
)
