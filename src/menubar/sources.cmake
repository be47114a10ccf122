target_sources(vantel_core PRIVATE
  menubar/MenuBarPress.h menubar/MenuBarPress.cpp
)
