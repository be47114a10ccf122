# The central model and its rules.
target_sources(vantel_core PRIVATE
  app/BodyClock.h app/BodyClock.cpp
  app/Brightness.h app/Brightness.cpp
  app/DesktopSettings.h app/DesktopSettings.cpp
  app/Mute.h app/Mute.cpp
  app/NotificationQueue.h app/NotificationQueue.cpp
  app/ReferenceDate.h
  app/Reminders.h app/Reminders.cpp
  app/Sleep.h app/Sleep.cpp
  app/Tiredness.h app/Tiredness.cpp
)
# The neighbouring services the model works with, as the program builds them.
target_sources(vantel PRIVATE
  app/ModelParts.h app/ModelParts.cpp
)
