target_sources(vantel_core PRIVATE
  menubar/DashboardOpener.h
  menubar/MenuBarPress.h menubar/MenuBarPress.cpp
  menubar/Logo.h menubar/Logo.cpp
  menubar/MarkLayers.h menubar/MarkLayers.cpp
  menubar/MenuBarViewModel.h menubar/MenuBarViewModel.cpp
)
target_sources(vantel_ui PRIVATE
  menubar/MenuBarItem.h menubar/MenuBarItem.cpp
  menubar/MenuBarPanel.h menubar/MenuBarPanel.cpp
  menubar/MenuBarView.h menubar/MenuBarView.cpp
  menubar/TrayFace.h menubar/TrayFace.cpp
)
