# Key capture, the day records and the store.
target_sources(vantel_core PRIVATE
  activity/DayFiles.h activity/DayFiles.cpp
  activity/DayKey.h activity/DayKey.cpp
  activity/DayPoint.h activity/DayPoint.cpp
  activity/DayRecord.h activity/DayRecord.cpp
  activity/Fingers.h
  activity/HistoryTotals.h activity/HistoryTotals.cpp
  activity/JsonReader.h activity/JsonReader.cpp
  activity/KeyMonitor.h activity/KeyMonitor.cpp
  activity/KeyStore.h activity/KeyStore.cpp activity/KeyStoreQueries.cpp
  activity/Shortcut.h activity/Shortcut.cpp
  activity/Typing.h activity/Typing.cpp
  activity/TypingMeter.h activity/TypingMeter.cpp
)
target_sources(vantel_core PRIVATE activity/SleepWindow.h)
target_sources(vantel_core PRIVATE activity/SleepWindow.cpp)
target_sources(vantel_core PRIVATE activity/BodyClock.h)
target_sources(vantel_core PRIVATE activity/BodyClock.cpp)
target_sources(vantel_core PRIVATE activity/KeyNames.h activity/KeyNames.cpp)
target_sources(vantel_core PRIVATE activity/QuietHours.h activity/QuietHours.cpp)
