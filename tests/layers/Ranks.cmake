# Every folder of src/ has a rank, and a folder includes only folders of a lower rank: never its
# equal, never a higher one. Two folders that include each other are named as a cycle. A folder
# without a rank fails too, so a new one is placed on purpose. The libraries follow the same order:
# nothing compiled into vantel_core includes a header that only vantel_ui compiles.
#
# Run as: cmake -DSOURCE_DIR=<folder holding src/> -P Ranks.cmake
# Fails, naming each file and include, when a file breaks the order.

# Lowest first; the folders on one line share a rank.
set(ranks
  "platform"
  "text"
  "activity catalog"
  "economy"
  "motion ui"
  "mascot"
  "watchers"
  "talk sound"
  "friends"
  "games"
  "deck"
  "menubar dashboard friends-screen economy-screen settings"
  "app")
# Not a layer: the precompiled header only gathers outside headers.
set(unranked pch)

# Includes allowed to break the order while they are being moved out, one line each: the file, then
# the include ("src/x/File.cpp app/Other.h"). A line that no longer matches only warns.
set(allowed
)

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(rank 0)
foreach(line IN LISTS ranks)
  math(EXPR rank "${rank} + 1")
  string(REPLACE " " ";" folders "${line}")
  foreach(folder IN LISTS folders)
    set(rank_${folder} ${rank})
  endforeach()
endforeach()

# The headers only vantel_ui compiles, from each folder's sources.cmake.
set(uiHeaders "")
file(GLOB lists "${SOURCE_DIR}/src/*/sources.cmake")
foreach(list IN LISTS lists)
  file(READ "${list}" text)
  string(REGEX MATCHALL "target_sources\\([a-z_]+ PRIVATE[^)]*\\)" blocks "${text}")
  foreach(block IN LISTS blocks)
    if(block MATCHES "^target_sources\\(vantel_ui ")
      string(REGEX MATCHALL "[A-Za-z0-9_./-]+\\.h" headers "${block}")
      list(APPEND uiHeaders ${headers})
    endif()
  endforeach()
endforeach()
set(coreFiles "")
foreach(list IN LISTS lists)
  file(READ "${list}" text)
  string(REGEX MATCHALL "target_sources\\(vantel_core PRIVATE[^)]*\\)" blocks "${text}")
  foreach(block IN LISTS blocks)
    string(REGEX MATCHALL "[A-Za-z0-9_./-]+\\.(h|cpp)" files "${block}")
    list(APPEND coreFiles ${files})
  endforeach()
endforeach()

set(failed FALSE)
set(allowedFound "")
set(edges "")
file(GLOB folders RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*")
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/src/${folder}" OR folder IN_LIST unranked)
    continue()
  endif()
  if(NOT DEFINED rank_${folder})
    message(NOTICE "src/${folder} has no rank: give it one in tests/layers/Ranks.cmake and ARCHITECTURE.md")
    set(failed TRUE)
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/${folder}/*")
  foreach(file IN LISTS files)
    if(NOT file MATCHES "\\.(h|hpp|cpp|cc|inl)$")
      continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/src/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
      string(REGEX REPLACE "/.*$" "" other "${included}")
      if(other STREQUAL folder OR NOT IS_DIRECTORY "${SOURCE_DIR}/src/${other}" OR other IN_LIST unranked)
        if(other STREQUAL folder AND file IN_LIST coreFiles AND included IN_LIST uiHeaders)
          message(NOTICE "src/${file} includes ${included}: vantel_core may not include a header of vantel_ui")
          set(failed TRUE)
        endif()
        continue()
      endif()
      if("src/${file} ${included}" IN_LIST allowed)
        list(APPEND allowedFound "src/${file} ${included}")
        continue()
      endif()
      list(APPEND edges "${folder}>${other}")
      if(NOT DEFINED rank_${other})
        continue()  # said once, above
      endif()
      if(NOT rank_${other} LESS rank_${folder})
        message(NOTICE "src/${file} includes ${included}: ${folder} (rank ${rank_${folder}}) may include only folders below it, and ${other} is rank ${rank_${other}}")
        set(failed TRUE)
      elseif(file IN_LIST coreFiles AND included IN_LIST uiHeaders)
        message(NOTICE "src/${file} includes ${included}: vantel_core may not include a header of vantel_ui")
        set(failed TRUE)
      endif()
    endforeach()
  endforeach()
endforeach()

# Cycles between two folders, named once each: the plainest sign of a type in the wrong place.
list(REMOVE_DUPLICATES edges)
foreach(edge IN LISTS edges)
  string(REPLACE ">" ";" ends "${edge}")
  list(GET ends 0 from)
  list(GET ends 1 to)
  if("${to}>${from}" IN_LIST edges AND from STRLESS to)
    message(NOTICE "src/${from} and src/${to} include each other: move what they share into the lower")
    set(failed TRUE)
  endif()
endforeach()

foreach(entry IN LISTS allowed)
  if(NOT entry IN_LIST allowedFound)
    message(WARNING "allowed but no longer found, remove it from the list: ${entry}")
  endif()
endforeach()

if(failed)
  message(FATAL_ERROR "the folders' ranks are broken")
endif()
list(LENGTH edges count)
list(LENGTH allowed waiting)
message(STATUS "ranks kept: ${count} folder-to-folder includes, every one downward (${waiting} allowed for now)")
