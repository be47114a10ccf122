#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
build=${VANTEL_BUILD_DIR:-build}
cd "$build"
# The long tests (label "long") are left out here; .ci/run runs them.
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 -LE long
