target_sources(vantel_core PRIVATE
  menubar/DashboardOpener.h
  menubar/MenuBarPress.h menubar/MenuBarPress.cpp
)
target_sources(vantel_ui PRIVATE
  menubar/MenuBarItem.h menubar/MenuBarItem.cpp
  menubar/Updates.h
)
