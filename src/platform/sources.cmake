# Platform interfaces (in vantel_core), their Linux backends and their fakes.
target_sources(vantel_core PRIVATE
  platform/Backlight.h
  platform/Clock.h
  platform/Defaults.h platform/Defaults.cpp
  platform/Keychain.h
  platform/Lease.h
  platform/LoginItem.h
  platform/Notifier.h
  platform/Random.h platform/Random.cpp
  platform/SingleInstance.h
  platform/UserAccount.h
)
target_sources(vantel_linux PRIVATE
  platform/linux/AutostartLoginItem.h platform/linux/AutostartLoginItem.cpp
  platform/linux/DBusNotifier.h platform/linux/DBusNotifier.cpp
  platform/linux/FileDefaults.h platform/linux/FileDefaults.cpp
  platform/linux/LocalSingleInstance.h platform/linux/LocalSingleInstance.cpp
  platform/linux/SysfsBacklight.h platform/linux/SysfsBacklight.cpp
  platform/linux/PasswdAccount.h platform/linux/PasswdAccount.cpp
  platform/linux/SecretKeychain.h platform/linux/SecretKeychain.cpp
  platform/linux/SystemClock.h platform/linux/SystemClock.cpp
  platform/linux/SystemRandom.h
)
target_sources(vantel_fakes PRIVATE
  platform/fake/FakeBacklight.h
  platform/fake/FakeClock.h
  platform/fake/FakeKeychain.h
  platform/fake/FakeLoginItem.h
  platform/fake/FakeNotifier.h
  platform/fake/FakeRandom.h
  platform/fake/FakeUserAccount.h
)
# Key and pointer capture, the app in front and the keyboard layout list their own files.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/capture.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/capture.cmake)
endif()
target_sources(vantel_core PRIVATE platform/ColorScheme.h)
target_sources(vantel_linux PRIVATE platform/linux/PortalColorScheme.h platform/linux/PortalColorScheme.cpp)
target_sources(vantel_fakes PRIVATE platform/fake/FakeColorScheme.h)
target_sources(vantel_core PRIVATE platform/Session.h)
target_sources(vantel_linux PRIVATE platform/linux/DBusSession.h platform/linux/DBusSession.cpp)
target_sources(vantel_fakes PRIVATE platform/fake/FakeSession.h)
