#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
build=${VANTEL_BUILD_DIR:-build}
cd "$build"
# The long tests (label "long") are left out here; .ci/run runs them.
if ! ctest --output-on-failure --parallel "$(nproc)" --timeout 300 -LE long; then
    # Their output is lost among a thousand others above; run them once more, alone, so that what
    # they say is the last thing printed. The run still fails either way.
    echo "The failed tests once more, one at a time:"
    ctest --output-on-failure --timeout 300 --rerun-failed || true
    exit 8
fi
