target_sources(vantel_core PRIVATE
  activity/DayRecord.h activity/DayRecord.cpp
  activity/DayPoint.h activity/DayPoint.cpp
  activity/DayKey.h activity/DayKey.cpp
  activity/DayFiles.h activity/DayFiles.cpp
  activity/JsonReader.h activity/JsonReader.cpp
  activity/TypingMeter.h activity/TypingMeter.cpp
  activity/Typing.h activity/Typing.cpp
  activity/KeyStore.h activity/KeyStore.cpp activity/KeyStoreQueries.cpp
)
