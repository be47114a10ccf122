# The lower folders never include the higher ones: capture, text, the platform layer, the mascot and
# the shared widgets are used by the app, the dashboard and the menu bar, never the other way round.
# Run as: cmake -DSOURCE_DIR=<folder holding src/> -P IncludeDirection.cmake
# Fails, naming each file and include, when a file breaks the rule and is not allowed below.

set(lower activity text platform mascot ui)
set(higher app dashboard menubar)

# Includes allowed to break the rule while they are being moved out, one line each: the file, then
# the include ("src/x/File.cpp app/Other.h"). A line that no longer matches only warns.
set(allowed)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

list(JOIN higher "|" higherPattern)
list(JOIN higher ", " higherNames)
set(found "")
foreach(folder IN LISTS lower)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/${folder}/*")
  foreach(file IN LISTS files)
    if(NOT file MATCHES "\\.(h|hpp|cpp|cc|inl)$")
      continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${higherPattern})/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" included "${line}")
      list(APPEND found "${file} ${included}")
    endforeach()
  endforeach()
endforeach()

set(failed FALSE)
foreach(violation IN LISTS found)
  list(FIND allowed "${violation}" index)
  if(index EQUAL -1)
    string(REPLACE " " " includes " said "${violation}")
    message(SEND_ERROR "${said}: a lower folder may not include ${higherNames}")
    set(failed TRUE)
  endif()
endforeach()
foreach(entry IN LISTS allowed)
  list(FIND found "${entry}" index)
  if(index EQUAL -1)
    message(WARNING "allowed but no longer found, remove it from the list: ${entry}")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "the include direction is broken")
endif()
list(LENGTH found count)
message(STATUS "include direction kept (${count} allowed for now)")
