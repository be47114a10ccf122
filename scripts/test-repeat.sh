#!/usr/bin/env bash
# Runs every test program of a built tree (scripts/build.sh) once, whole, each case twice over
# (--gtest_repeat=2), the programs side by side: a case that passes only the first time leans on
# what an earlier case left behind (a static, a file, a variable). Arguments go to ctest
# (-R vantel_ui_tests for one program).
set -euo pipefail
cd "$(dirname "$0")/.."
cd "${VANTEL_BUILD_DIR:-build}"
VANTEL_TEST_REPEAT=1 ctest --output-on-failure --no-tests=error --parallel "$(nproc)" --timeout 900 \
  -L repeat "$@"
