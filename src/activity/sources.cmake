# Key capture, the day records and the store.
target_sources(vantel_core PRIVATE
  activity/DayFiles.h activity/DayFiles.cpp
  activity/DayKey.h activity/DayKey.cpp
  activity/DayPoint.h activity/DayPoint.cpp
  activity/DayRecord.h activity/DayRecord.cpp
  activity/HistoryTotals.h activity/HistoryTotals.cpp
  activity/JsonReader.h activity/JsonReader.cpp
  activity/KeyHistory.h activity/KeyHistory.cpp
  activity/KeyMonitor.h activity/KeyMonitor.cpp
  activity/KeyStore.h activity/KeyStore.cpp
  activity/Shortcut.h activity/Shortcut.cpp
  activity/Typing.h activity/Typing.cpp
  activity/TypingMeter.h activity/TypingMeter.cpp
  activity/SleepWindow.h activity/SleepWindow.cpp
  activity/BodyClock.h activity/BodyClock.cpp
  activity/KeyNames.h activity/KeyNames.cpp
  activity/QuietHours.h activity/QuietHours.cpp
)
