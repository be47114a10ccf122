#!/usr/bin/env bash
# Builds the whole suite a second time with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (no benchmarks) and runs it there. Any sanitizer report fails its test. The compiler is
# clang, as for the fuzz build: g++'s UndefinedBehaviorSanitizer let a negated lowest 64-bit value
# pass that clang's stops.
#
#   bash scripts/test-sanitizers.sh [ctest arguments ...]
#
# VANTEL_JOBS caps the build and test parallelism (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${VANTEL_ASAN_BUILD_DIR:-build-asan}
jobs=${VANTEL_JOBS:-$(nproc)}
# A folder configured with another compiler is made again from scratch.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$' "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
if [ ! -f "$build/build.ninja" ]; then
  # -O1 and line tables only keep the instrumented build and its tests quick; reports still name
  # file and line. Warnings stop the plain build (g++); clang's own extra ones are shown here but,
  # as in the fuzz build, do not stop the sanitizer run.
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DVANTEL_ASAN=ON -DVANTEL_BENCH=OFF -DVANTEL_WERROR=OFF
fi
cmake --build "$build" --parallel "$jobs"

here=$(pwd)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0:strict_string_checks=1:suppressions=$here/tests/sanitizers/asan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/tests/sanitizers/lsan.supp:print_suppressions=0"
cd "$build"
ctest --output-on-failure --parallel "$jobs" --timeout 900 -LE long "$@"
