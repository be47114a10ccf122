target_sources(vantel_core PRIVATE
  app/AppModel.h app/AppModel.cpp
  app/Launch.h app/Launch.cpp
  app/Settings.h app/Settings.cpp
)
target_sources(vantel PRIVATE
  app/main.cpp
  app/Appearance.h app/Appearance.cpp
  app/TerminationSignal.h app/TerminationSignal.cpp
  app/VantelApp.h app/VantelApp.cpp
)
# The central model's rules list their own files.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/core.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/core.cmake)
endif()
