# The central model, its rules and the settings.
target_sources(vantel_core PRIVATE
  app/AppModel.h app/AppModel.cpp
  app/DayCommit.h app/DayCommit.cpp
  app/HeaderWiring.h app/HeaderWiring.cpp
  app/Heartbeat.h app/Heartbeat.cpp
  app/Launch.h app/Launch.cpp
  app/ModelMascot.h app/ModelMascot.cpp
  app/ModelPart.h
  app/ModelParts.h app/ModelParts.cpp
  app/Mute.h app/Mute.cpp
  app/Muting.h app/Muting.cpp
  app/NotificationQueue.h app/NotificationQueue.cpp
  app/NudgeGate.h app/NudgeGate.cpp
  app/Permissions.h app/Permissions.cpp
  app/Reminders.h app/Reminders.cpp
  app/ScreenCare.h app/ScreenCare.cpp
  app/SleepRhythm.h app/SleepRhythm.cpp
  app/Tiredness.h app/Tiredness.cpp
  app/WatcherNews.h app/WatcherNews.cpp
  app/WorkSession.h app/WorkSession.cpp
)
# Applying the appearance to the whole application needs widgets.
target_sources(vantel_ui PRIVATE
  app/Appearance.h app/Appearance.cpp
)
# What the views read of the model's parts and the screens' wires, for the composition root and the
# views' and wiring tests.
target_sources(vantel_ui PRIVATE
  app/ViewSources.h app/ViewSources.cpp
  app/SettingsPageWires.h app/SettingsPageWires.cpp
  app/TrayPanelWires.h app/TrayPanelWires.cpp
  app/UpdateCheckWires.h app/UpdateCheckWires.cpp
  app/DashboardWindowWires.h app/DashboardWindowWires.cpp
  app/AppWires.h app/AppWires.cpp
)
# The program: its entry, the composition root and the neighbouring services it builds the model from.
target_sources(vantel PRIVATE
  app/main.cpp
  app/AppServices.h app/AppServices.cpp
  app/TerminationSignal.h app/TerminationSignal.cpp
  app/VantelApp.h app/VantelApp.cpp
  app/DashboardParts.h app/DashboardParts.cpp
  app/SettingsWiring.h app/SettingsWiring.cpp
)
