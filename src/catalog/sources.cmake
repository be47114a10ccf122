target_sources(vantel_core PRIVATE
  catalog/Collectible.h catalog/Collectible.cpp
  catalog/Rarity.h
  catalog/Costume.h catalog/Costume.cpp catalog/SlotSymbol.h
  catalog/Entrance.h catalog/Entrance.cpp
  catalog/MascotAct.h catalog/MascotAct.cpp
  catalog/MascotCharacter.h catalog/MascotCharacter.cpp
  catalog/Note.h catalog/Note.cpp
)
