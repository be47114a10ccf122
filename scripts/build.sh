#!/usr/bin/env bash
# Configures (once) and builds into ./build with Ninja; ccache keeps rebuilds short. Warnings stop
# the build here (and so in CI, which builds through this script), whatever the tree was fetched as.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${VANTEL_BUILD_DIR:-build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTEL_WERROR=ON "$@"
fi
cmake --build "$build" --parallel "$(nproc)"
