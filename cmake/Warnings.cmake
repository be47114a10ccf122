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
  # Coverage for libFuzzer in everything the fuzz targets reach; only they link its main.
  if(VANTEL_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# Qt headers are heavy: every target precompiles the same small set.
function(vantel_pch target)
  target_precompile_headers(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src/pch/QtPch.h")
endfunction()
