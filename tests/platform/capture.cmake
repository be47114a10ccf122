vantel_add_tests(vantel_capture_platform_tests
  SOURCES
    LinuxKeysTest.cpp
    EvdevStreamTest.cpp
    LinuxInputTapTest.cpp
    XkbKeyLayoutTest.cpp
    X11WorkspaceTest.cpp
  LIBRARIES vantel_linux PkgConfig::X11LIBS PkgConfig::EVDEV
  LABELS platform)
