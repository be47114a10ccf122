# The central model, its rules and the settings.
target_sources(vantel_core PRIVATE
  app/AppModel.h app/AppModel.cpp
  app/BodyClock.h app/BodyClock.cpp
  app/Brightness.h app/Brightness.cpp
  app/DesktopSettings.h app/DesktopSettings.cpp
  app/Launch.h app/Launch.cpp
  app/Mute.h app/Mute.cpp
  app/NotificationQueue.h app/NotificationQueue.cpp
  app/ReferenceDate.h
  app/Reminders.h app/Reminders.cpp
  app/Settings.h app/Settings.cpp
  app/Sleep.h app/Sleep.cpp
  app/Tiredness.h app/Tiredness.cpp
)
# Applying the appearance to the whole application needs widgets.
target_sources(vantel_ui PRIVATE
  app/Appearance.h app/Appearance.cpp
)
# The program: its entry, the composition root and the neighbouring services it builds the model from.
target_sources(vantel PRIVATE
  app/main.cpp
  app/ModelParts.h app/ModelParts.cpp
  app/TerminationSignal.h app/TerminationSignal.cpp
  app/VantelApp.h app/VantelApp.cpp
)
