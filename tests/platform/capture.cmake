vantel_add_tests(vantel_capture_platform_tests
  SOURCES
    LinuxKeysTest.cpp
    EvdevStreamTest.cpp
  LIBRARIES vantel_linux
  LABELS platform capture)
