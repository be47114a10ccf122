target_sources(vantel_core PRIVATE
  app/AppModel.h app/AppModel.cpp
  app/Settings.h app/Settings.cpp
)
target_sources(vantel PRIVATE
  app/main.cpp
)
