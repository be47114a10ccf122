#!/usr/bin/env bash
# Builds the whole suite a second time with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (no benchmarks; the fuzz programs of scripts/fuzz.sh are built there too) and runs it
# there. Any sanitizer report fails its test. The compiler is clang: g++'s UndefinedBehaviorSanitizer
# let a negated lowest 64-bit value pass that clang's stops.
#
#   bash scripts/test-sanitizers.sh [ctest arguments ...]
#   bash scripts/test-sanitizers.sh --build-only
#
# VANTEL_JOBS caps the build and test parallelism (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/clang-build.sh
build=$clang_build
jobs=${VANTEL_JOBS:-$(nproc)}
configure_clang_build
cmake --build "$build" --parallel "$jobs"
if [ "${1:-}" = "--build-only" ]; then
  exit 0
fi

here=$(pwd)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0:strict_string_checks=1:suppressions=$here/tests/sanitizers/asan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/tests/sanitizers/lsan.supp:print_suppressions=0"
cd "$build"
ctest --output-on-failure --parallel "$jobs" --timeout 900 -LE long "$@"
