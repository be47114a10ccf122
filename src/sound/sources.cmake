target_sources(vantel_core PRIVATE
  sound/Chime.h
  sound/Chimes.h sound/Chimes.cpp
  sound/TypingSounds.h sound/TypingSounds.cpp
  sound/Notifier.h sound/Notifier.cpp
  sound/Nudge.h sound/Nudge.cpp
  sound/SystemSounds.h sound/SystemSounds.cpp
)
