#!/usr/bin/env bash
# Builds the libraries a second time with each source file compiled on its own (batches of one)
# into build-single/: in the batches of the ordinary build a file that leaves out an include it
# needs compiles on what the files before it brought in, and breaks only when a later change moves
# the batches. Libraries only: they hold the headers every other target includes.
#
#   bash scripts/build-single.sh
#
# VANTEL_JOBS caps the build's parallelism (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-single
jobs=${VANTEL_JOBS:-$(nproc)}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTEL_WERROR=ON -DVANTEL_UNITY_BATCH=1
fi
cmake --build "$build" --parallel "$jobs" --target vantel_core vantel_linux vantel_fakes vantel_ui vantel_sound_out
