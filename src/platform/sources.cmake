# Platform interfaces (in vantel_core), their Linux backends and their fakes.
target_sources(vantel_core PRIVATE
  platform/AppAliases.h platform/AppAliases.cpp
  platform/Alarm.h
  platform/AppCategories.h
  platform/AppUpdates.h
  platform/Displays.h
  platform/AudioOut.h
  platform/Cameras.h
  platform/Backlight.h
  platform/Clock.h
  platform/ColorScheme.h
  platform/Compositing.h
  platform/Defaults.h platform/Defaults.cpp
  platform/DefaultsKey.h
  platform/Files.h platform/Files.cpp
  platform/IdleTime.h
  platform/InputTap.h platform/InputTap.cpp
  platform/JsonRecord.h platform/JsonRecord.cpp
  platform/KeyLayout.h
  platform/Keychain.h
  platform/Lease.h
  platform/LoginItem.h
  platform/Notifications.h
  platform/OwnerCheck.h
  platform/PowerLog.h
  platform/PowerSource.h
  platform/Random.h platform/Random.cpp
  platform/ReferenceDate.h
  platform/Bound.h
  platform/Saturating.h
  platform/Reachability.h
  platform/Session.h
  platform/ScreenSampler.h
  platform/SingleInstance.h
  platform/SystemUpdates.h
  platform/UserAccount.h
  platform/VisitorWindow.h
  platform/Workspace.h
  platform/TrayLook.h
  platform/SystemFacts.h
  platform/DesktopEntry.h platform/DesktopEntry.cpp
  platform/DesktopSettings.h platform/DesktopSettings.cpp
  platform/PowerLogReading.h platform/PowerLogReading.cpp
)
target_sources(vantel_linux PRIVATE
  platform/linux/BootAlarm.h platform/linux/BootAlarm.cpp
  platform/linux/AutostartLoginItem.h platform/linux/AutostartLoginItem.cpp
  platform/linux/ChildRun.h platform/linux/ChildRun.cpp
  platform/linux/ChildWorker.h platform/linux/ChildWorker.cpp
  platform/linux/FeedAppUpdates.h platform/linux/FeedAppUpdates.cpp
  platform/linux/JournalNights.h platform/linux/JournalNights.cpp
  platform/linux/ForwardedAudioOut.h
  platform/linux/SoundModule.h platform/linux/SoundModule.cpp
  platform/linux/SoundModuleEntry.h
  platform/linux/CaptureCore.h platform/linux/CaptureCore.cpp
  platform/linux/DBusNotifications.h platform/linux/DBusNotifications.cpp
  platform/linux/DBusSession.h platform/linux/DBusSession.cpp
  platform/linux/DesktopApps.h platform/linux/DesktopApps.cpp
  platform/linux/Edid.h platform/linux/Edid.cpp
  platform/linux/ScreenDisplays.h platform/linux/ScreenDisplays.cpp
  platform/linux/EvdevSource.h platform/linux/EvdevSource.cpp
  platform/linux/EvdevStream.h platform/linux/EvdevStream.cpp
  platform/linux/InputDeviceJudge.h platform/linux/InputDeviceJudge.cpp
  platform/linux/FileDefaults.h platform/linux/FileDefaults.cpp
  platform/linux/LinuxInputTap.h platform/linux/LinuxInputTap.cpp
  platform/linux/LinuxCameras.h platform/linux/LinuxCameras.cpp
  platform/linux/LinuxKeys.h platform/linux/LinuxKeys.cpp
  platform/linux/LinuxPowerSource.h platform/linux/LinuxPowerSource.cpp
  platform/linux/LocalSingleInstance.h platform/linux/LocalSingleInstance.cpp
  platform/linux/NetworkReachability.h platform/linux/NetworkReachability.cpp
  platform/linux/PasswdAccount.h platform/linux/PasswdAccount.cpp
  platform/linux/PolkitOwnerCheck.h platform/linux/PolkitOwnerCheck.cpp
  platform/linux/PortalColorScheme.h platform/linux/PortalColorScheme.cpp
  platform/linux/SessionIdleTime.h platform/linux/SessionIdleTime.cpp
  platform/linux/WaylandIdleTime.h platform/linux/WaylandIdleTime.cpp
  platform/linux/SecretKeychain.h platform/linux/SecretKeychain.cpp
  platform/linux/SysfsBacklight.h platform/linux/SysfsBacklight.cpp
  platform/linux/SysfsPower.h platform/linux/SysfsPower.cpp
  platform/linux/ToldProperties.h
  platform/linux/SystemPowerLog.h platform/linux/SystemPowerLog.cpp
  platform/linux/LinuxSystemUpdates.h platform/linux/LinuxSystemUpdates.cpp
  platform/linux/SystemClock.h platform/linux/SystemClock.cpp
  platform/linux/SystemRandom.h
  platform/linux/UdevMonitor.h platform/linux/UdevMonitor.cpp
  platform/linux/X11Source.h platform/linux/X11Source.cpp
  platform/linux/X11ScreenSampler.h platform/linux/X11ScreenSampler.cpp
  platform/linux/X11Workspace.h platform/linux/X11Workspace.cpp
  platform/linux/X11TrayLook.h platform/linux/X11TrayLook.cpp
  platform/linux/X11VisitorWindow.h platform/linux/X11VisitorWindow.cpp
  platform/linux/X11Compositing.h platform/linux/X11Compositing.cpp
  platform/linux/DisplayLoss.h platform/linux/DisplayLoss.cpp
  platform/linux/XConnection.h platform/linux/XConnection.cpp
  platform/linux/XkbKeyLayout.h platform/linux/XkbKeyLayout.cpp
  platform/linux/LinuxSystemFacts.h platform/linux/LinuxSystemFacts.cpp
)
target_sources(vantel_fakes PRIVATE
  platform/fake/FakeAlarm.h
  platform/fake/FakeAppCategories.h
  platform/fake/FakeAppUpdates.h
  platform/fake/FakeDisplays.h
  platform/fake/FakeAudioOut.h
  platform/fake/FakeBacklight.h
  platform/fake/FakeCameras.h
  platform/fake/FakeClock.h
  platform/fake/FakeVisitorWindow.h
  platform/fake/FakeColorScheme.h
  platform/fake/FakeCompositing.h
  platform/fake/FakeIdleTime.h
  platform/fake/FakeInputTap.h
  platform/fake/FakeKeyLayout.h
  platform/fake/FakeKeychain.h
  platform/fake/FakeLoginItem.h
  platform/fake/FakeNotifications.h
  platform/fake/FakeOwnerCheck.h
  platform/fake/FakePowerLog.h
  platform/fake/FakePowerSource.h
  platform/fake/FakeRandom.h
  platform/fake/FakeReachability.h
  platform/fake/FakeScreenSampler.h
  platform/fake/FakeSession.h
  platform/fake/FakeSingleInstance.h
  platform/fake/FakeSystemUpdates.h
  platform/fake/FakeUserAccount.h
  platform/fake/FakeWorkspace.h
  platform/fake/FakeTrayLook.h
  platform/fake/FakeSystemFacts.h
)
# The sound output, for the sound module: the stream's backends and the sound server's listing.
target_sources(vantel_sound_out PRIVATE
  platform/AudioMixer.h platform/AudioMixer.cpp
  platform/linux/QtAudioOut.h platform/linux/QtAudioOut.cpp
  platform/linux/PulseAudioOut.h platform/linux/PulseAudioOut.cpp
  platform/linux/AudioOutChoice.h platform/linux/AudioOutChoice.cpp
  platform/linux/PulseServerLink.h platform/linux/PulseServerLink.cpp
)
target_sources(vantel-sound PRIVATE platform/linux/SoundModuleEntry.h platform/linux/SoundModuleEntry.cpp)
# What a live view needs of its window and of the desktop's motion setting.
target_sources(vantel_core PRIVATE
  platform/WindowState.h
  platform/Motion.h
)
target_sources(vantel_linux PRIVATE
  platform/linux/QtWindowState.h platform/linux/QtWindowState.cpp
  platform/linux/AppInFront.h platform/linux/AppInFront.cpp
  platform/linux/PortalMotion.h platform/linux/PortalMotion.cpp
  platform/linux/PortalValue.h
)
target_sources(vantel_fakes PRIVATE
  platform/fake/FakeWindowState.h
  platform/fake/FakeMotion.h
)
# The sound devices and the lid's hinge.
target_sources(vantel_core PRIVATE
  platform/AudioDevices.h
  platform/LidSensor.h platform/LidReport.cpp
)
target_sources(vantel_linux PRIVATE
  platform/linux/SoundServerLink.h
  platform/linux/PulseAudioDevices.h platform/linux/PulseAudioDevices.cpp
  platform/linux/HingeSensors.h platform/linux/HingeSensors.cpp
)
target_sources(vantel_fakes PRIVATE
  platform/fake/FakeAudioDevices.h
  platform/fake/FakeLidSensors.h
)
# The lunar calendar of the festivals that follow the moon.
target_sources(vantel_core PRIVATE platform/LunarCalendar.h)
target_sources(vantel_linux PRIVATE platform/linux/IcuLunarCalendar.h platform/linux/IcuLunarCalendar.cpp)
target_sources(vantel_fakes PRIVATE platform/fake/FakeLunarCalendar.h)
# The clipboard, for plain text.
target_sources(vantel_core PRIVATE platform/Pasteboard.h)
target_sources(vantel_linux PRIVATE platform/linux/ClipboardPasteboard.h platform/linux/ClipboardPasteboard.cpp)
target_sources(vantel_fakes PRIVATE platform/fake/FakePasteboard.h)
