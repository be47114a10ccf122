target_sources(vantel_core PRIVATE
  watchers/FlashGuard.h
  watchers/LidWatch.h
  watchers/ScreenDimmer.h watchers/ScreenDimmer.cpp
  watchers/SoundWatch.h watchers/SoundWatch.cpp
)
