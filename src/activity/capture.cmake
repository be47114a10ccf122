# Key capture: presses from the input tap into a list the heartbeat drains.
target_sources(vantel_core PRIVATE
  activity/KeyMonitor.cpp
)
