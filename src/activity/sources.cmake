# The day records and the store (records.cmake) and the key capture (capture.cmake) list their own files.
target_sources(vantel_core PRIVATE
  activity/KeyMonitor.h
)
foreach(part records capture)
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${part}.cmake)
    include(${CMAKE_CURRENT_LIST_DIR}/${part}.cmake)
  endif()
endforeach()
