# Key and pointer capture, the app in front and the keyboard layout.
target_sources(vantel_core PRIVATE
  platform/InputTap.h platform/InputTap.cpp
  platform/KeyLayout.h
  platform/Workspace.h
)
target_sources(vantel_linux PRIVATE
  platform/linux/LinuxKeys.h platform/linux/LinuxKeys.cpp
  platform/linux/CaptureCore.h platform/linux/CaptureCore.cpp
  platform/linux/EvdevStream.h platform/linux/EvdevStream.cpp
  platform/linux/EvdevSource.h platform/linux/EvdevSource.cpp
  platform/linux/X11Source.h platform/linux/X11Source.cpp
  platform/linux/LinuxInputTap.h platform/linux/LinuxInputTap.cpp
  platform/linux/XkbKeyLayout.h platform/linux/XkbKeyLayout.cpp
  platform/linux/DesktopApps.h platform/linux/DesktopApps.cpp
  platform/linux/X11Workspace.h platform/linux/X11Workspace.cpp
)
target_sources(vantel_fakes PRIVATE
  platform/fake/FakeInputTap.h
  platform/fake/FakeKeyLayout.h
  platform/fake/FakeWorkspace.h
)
