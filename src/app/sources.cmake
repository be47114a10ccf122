target_sources(vantel_core PRIVATE
  app/Settings.h app/Settings.cpp
)
target_sources(vantel PRIVATE
  app/main.cpp
)
