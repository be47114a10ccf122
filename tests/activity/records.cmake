vantel_add_tests(vantel_records_tests
  SOURCES
    RecordsTestSupport.h
    DayRecordTest.cpp
    DayKeyTest.cpp
    TypingMeterTest.cpp
    TypingTest.cpp
    KeyStoreFilesTest.cpp
    KeyStoreRecordTest.cpp
    KeyStoreTalliesTest.cpp
    KeyStoreQueriesTest.cpp
    DayFilesTest.cpp
  LABELS activity)

# The second process of the day-file tests.
add_executable(day_files_helper DayFilesHelper.cpp)
target_link_libraries(day_files_helper PRIVATE vantel_core vantel_fakes)
vantel_warnings(day_files_helper)
add_dependencies(vantel_records_tests day_files_helper)
target_compile_definitions(vantel_records_tests PRIVATE DAY_FILES_HELPER="$<TARGET_FILE:day_files_helper>")
