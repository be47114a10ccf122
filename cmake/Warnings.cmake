# Strict warnings for our own targets only; third-party headers come in as system includes.
function(vantel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wnon-virtual-dtor -Wshadow=local)
  if(VANTEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(VANTEL_ASAN)
    target_compile_options(${target} PRIVATE -fsanitize=address -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address)
  endif()
endfunction()

# Qt headers are heavy: every target precompiles the same small set.
function(vantel_pch target)
  target_precompile_headers(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src/pch/QtPch.h")
endfunction()
