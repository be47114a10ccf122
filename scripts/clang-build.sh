# Sourced by scripts/test-sanitizers.sh and scripts/fuzz.sh: the one clang build they share, in
# build-asan/ (VANTEL_ASAN_BUILD_DIR). Everything is built with AddressSanitizer and
# UndefinedBehaviorSanitizer; the libraries the fuzz targets reach also carry libFuzzer's coverage,
# so the fuzz programs link against the very objects the sanitizer suite tests.
clang_build=${VANTEL_ASAN_BUILD_DIR:-build-asan}

# Configures the folder once; a folder configured with another compiler is made again from scratch.
configure_clang_build() {
  if [ -f "$clang_build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$' "$clang_build/CMakeCache.txt"; then
    rm -rf "$clang_build"
  fi
  if [ ! -f "$clang_build/build.ninja" ]; then
    # -O1 and line tables only keep the instrumented build and its tests quick; reports still name
    # file and line. Warnings stop the plain build (g++); clang's own extra ones are shown here but
    # do not stop the sanitizer run.
    cmake -S . -B "$clang_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DVANTEL_FUZZ=ON -DVANTEL_BENCH=OFF \
      -DVANTEL_WERROR=OFF
  elif ! grep -q '^VANTEL_FUZZ:BOOL=ON$' "$clang_build/CMakeCache.txt"; then
    # A folder made before the fuzz programs moved in.
    cmake -DVANTEL_FUZZ=ON "$clang_build"
  fi
}
