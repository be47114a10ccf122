vantel_add_tests(vantel_records_tests
  SOURCES
    RecordsTestSupport.h
    DayRecordTest.cpp
    DayKeyTest.cpp
    TypingMeterTest.cpp
  LABELS activity)
target_sources(vantel_records_tests PRIVATE KeyStoreFilesTest.cpp)
target_sources(vantel_records_tests PRIVATE KeyStoreRecordTest.cpp KeyStoreTalliesTest.cpp KeyStoreQueriesTest.cpp)
