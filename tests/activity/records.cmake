vantel_add_tests(vantel_records_tests
  SOURCES
    RecordsTestSupport.h
    DayRecordTest.cpp
    DayKeyTest.cpp
    TypingMeterTest.cpp
  LABELS activity)
target_sources(vantel_records_tests PRIVATE KeyStoreFilesTest.cpp)
