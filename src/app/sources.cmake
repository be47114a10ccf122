target_sources(vantel_core PRIVATE
  app/AppModel.h app/AppModel.cpp
  app/Launch.h app/Launch.cpp
  app/Settings.h app/Settings.cpp
)
# Applying the appearance to the whole application needs widgets.
target_sources(vantel_ui PRIVATE
  app/Appearance.h app/Appearance.cpp
)
target_sources(vantel PRIVATE
  app/main.cpp
  app/TerminationSignal.h app/TerminationSignal.cpp
  app/VantelApp.h app/VantelApp.cpp
)
# The central model's rules list their own files.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/core.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/core.cmake)
endif()
