vantel_add_tests(vantel_records_tests
  SOURCES
    RecordsTestSupport.h
    DayRecordTest.cpp
    DayKeyTest.cpp
    TypingMeterTest.cpp
  LABELS activity)
