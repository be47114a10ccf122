target_sources(vantel_ui PRIVATE
  dashboard/DashboardView.h dashboard/DashboardView.cpp
  dashboard/DashboardWindow.h dashboard/DashboardWindow.cpp
)
# Dashboard logic that needs no widgets: key names and the keyboard shapes, the mascot header.
target_sources(vantel_core PRIVATE
  dashboard/Keyboard.h dashboard/Keyboard.cpp
  dashboard/DashboardHeader.h dashboard/DashboardHeader.cpp dashboard/HeaderParts.h dashboard/SpeakUp.cpp
)
