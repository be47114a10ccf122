vantel_add_tests(vantel_capture_activity_tests
  SOURCES
    KeyMonitorTest.cpp
  LABELS activity)
