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

# Compiles a target's sources together in batches of VANTEL_UNITY_BATCH files (0: all in one): the
# shared headers, templates and debug types are then compiled once per batch, not once per file.
# Which files share a batch follows the order of the lists, so file-local names (anonymous
# namespaces, statics, macros) must be unique within the whole target.
function(vantel_unity target)
  if(VANTEL_UNITY_BATCH EQUAL 1)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VANTEL_UNITY_BATCH})
  # An anonymous-namespace type used by a type outside it is fine in a source file; the warning is
  # meant for headers, and in a batch every source is one.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  # Xlib's headers define plain names (Screen, Window, None, Bool ...) that clash with whatever the
  # files before them in a batch declare or bring in with using: a file that includes them compiles
  # on its own.
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source ${sources})
    if(source MATCHES "\\.cpp$" AND NOT source MATCHES "^\\$<")
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
      if(EXISTS ${path})
        file(STRINGS ${path} x11_includes REGEX "^#include <X11/")
        if(x11_includes)
          set_source_files_properties(${path} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endif()
    endif()
  endforeach()
endfunction()
