target_sources(vantel_core PRIVATE
  sound/Chime.h
  sound/Chimes.h sound/Chimes.cpp
  sound/TypingSounds.h sound/TypingSounds.cpp
  sound/Notifier.h sound/Notifier.cpp
  sound/Nudge.h sound/Nudge.cpp
  sound/SystemSounds.h sound/SystemSounds.cpp
)
# The named event sounds, made for this app.
qt_add_resources(vantel_core "sounds" PREFIX "/sounds" BASE "${PROJECT_SOURCE_DIR}/resources/sounds"
  FILES
    ${PROJECT_SOURCE_DIR}/resources/sounds/glass.wav)
