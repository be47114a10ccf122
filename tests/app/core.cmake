# The central model and its rules.
vantel_add_tests(vantel_core_tests
  SOURCES
    AppModelTest.cpp
    ModelFixture.h
    BodyClockTest.cpp
    BrightnessTest.cpp
    DesktopSettingsTest.cpp
    HandOffsTest.cpp
    HeartbeatTest.cpp
    MuteTest.cpp
    NotificationQueueTest.cpp
    RemindersTest.cpp
    SleepTest.cpp
    TirednessTest.cpp
    WorkingDayTest.cpp
  LIBRARIES vantel_linux
  LABELS app)
