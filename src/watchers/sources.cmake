target_sources(vantel_core PRIVATE
  watchers/CameraUse.h watchers/CameraUse.cpp
  watchers/DeviceLog.h watchers/DeviceLog.cpp
  watchers/Display.h watchers/Display.cpp
  watchers/DisplayLog.h watchers/DisplayLog.cpp
  watchers/DisplayWatch.h watchers/DisplayWatch.cpp
  watchers/DeviceWatch.h watchers/DeviceWatch.cpp
  watchers/FlashGuard.h watchers/FlashGuard.cpp watchers/FlashWince.cpp
  watchers/KeptRecord.h
  watchers/KeptDays.h
  watchers/LogReader.h
  watchers/LidWatch.h watchers/LidWatch.cpp watchers/LidMotion.h watchers/LidMotion.cpp watchers/LidDays.cpp
  watchers/ComputerNight.h watchers/ComputerNight.cpp
  watchers/NightWatch.h watchers/NightWatch.cpp
  watchers/PowerReader.h watchers/PowerReader.cpp
  watchers/UpdateState.h watchers/UpdateState.cpp
  watchers/ScreenDimmer.h watchers/ScreenDimmer.cpp
  watchers/SoundWatch.h watchers/SoundWatch.cpp watchers/SoundDays.cpp
  watchers/SystemUpdateWatch.h watchers/SystemUpdateWatch.cpp
  watchers/ScreenBrightness.h watchers/ScreenBrightness.cpp
  watchers/Updates.h watchers/Updates.cpp
)
