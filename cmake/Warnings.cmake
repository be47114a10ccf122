# Strict warnings for our own targets only; third-party headers come in as system includes.
function(vantel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wnon-virtual-dtor)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local)
  endif()
  if(VANTEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # Any report stops the program: a sanitizer finding must fail its test, never scroll past.
  if(VANTEL_ASAN)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                                             -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all)
  endif()
endfunction()

# Coverage for libFuzzer in what the fuzz targets reach (the libraries their parsers live in, and the
# targets themselves); only the fuzz programs link its main. The test programs of the same build run
# the instrumented libraries as they are: the counters cost them little.
function(vantel_fuzz_coverage target)
  if(VANTEL_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# Qt headers are heavy: every target precompiles the same small set.
function(vantel_pch target)
  target_precompile_headers(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src/pch/QtPch.h")
endfunction()

# Compiles a target's sources together in batches of up to VANTEL_UNITY_BATCH files (0: all of a
# folder in one): the shared headers, templates and debug types are then compiled once per batch,
# not once per file. A batch holds files of one folder only, taken in the order of the folder's
# list, so a file added to one folder moves no batch of another. File-local names (anonymous
# namespaces, statics, macros) must still be unique within each folder of a target.
function(vantel_unity target)
  if(VANTEL_UNITY_BATCH EQUAL 1)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # An anonymous-namespace type used by a type outside it is fine in a source file; the warning is
  # meant for headers, and in a batch every source is one.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$" OR source MATCHES "^\\$<")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    # Xlib's headers define plain names (Screen, Window, None, Bool ...) that clash with whatever the
    # files before them in a batch declare or bring in with using: a file that includes them compiles
    # on its own.
    if(EXISTS ${path})
      file(STRINGS ${path} x11_includes REGEX "^#include <X11/")
      if(x11_includes)
        set_source_files_properties(${path} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        continue()
      endif()
    endif()
    # A header's moc output (cmake/Moc.cmake) joins the folder of its header.
    string(FIND "${path}" "${binary_dir}/moc/" in_moc)
    if(in_moc EQUAL 0)
      file(RELATIVE_PATH relative ${binary_dir}/moc ${path})
    else()
      file(RELATIVE_PATH relative ${source_dir} ${path})
    endif()
    get_filename_component(folder "${relative}" DIRECTORY)
    if(folder STREQUAL "" OR folder MATCHES "^\\.\\.")
      set(folder ".")
    endif()
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    if(VANTEL_UNITY_BATCH GREATER 0)
      math(EXPR batch "${count_${key}} / ${VANTEL_UNITY_BATCH}")
    else()
      set(batch 0)
    endif()
    math(EXPR count_${key} "${count_${key}} + 1")
    set_source_files_properties(${path} PROPERTIES UNITY_GROUP "${target}_${key}_${batch}")
  endforeach()
endfunction()
