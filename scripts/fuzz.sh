#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer into build-fuzz/ and runs each for a bounded time.
#
#   bash scripts/fuzz.sh [seconds per target] [target ...]
#
# 30 seconds each by default (what CI runs); a longer hunt is, for example,
#   bash scripts/fuzz.sh 3600 days
# New inputs collect in build-fuzz/corpus/<target> and carry over to the next run. An input that
# breaks a target is written to build-fuzz/findings/<target>/ and fails the run: once the fault is
# mended, copy it to tests/fuzz/findings/<target>/ so the suite replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
build=${VANTEL_FUZZ_BUILD_DIR:-build-fuzz}
jobs=${VANTEL_JOBS:-$(nproc)}

if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVANTEL_FUZZ=ON -DVANTEL_TESTS=OFF -DVANTEL_BENCH=OFF -DVANTEL_WERROR=OFF
fi
cmake --build "$build" --target fuzzers --parallel "$jobs"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < "$build/fuzz-targets.txt"
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
failed=()
for target in "${targets[@]}"; do
  [ -n "$target" ] || continue
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  echo "fuzz: $target for ${seconds}s"
  # New inputs go to the first folder; the committed seeds and past findings are read only.
  if ! "$build/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus" "tests/fuzz/corpus/$target" \
      $( [ -d "tests/fuzz/findings/$target" ] && echo "tests/fuzz/findings/$target" ) \
      > "$build/fuzz-$target.log" 2>&1; then
    failed+=("$target")
    tail -n 60 "$build/fuzz-$target.log"
  fi
  grep -E "^#[0-9]+.*DONE|stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added" \
    "$build/fuzz-$target.log" || true
  echo "fuzz: $target corpus $(ls "$corpus" | wc -l) inputs"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings in ${failed[*]} (see $build/findings/)" >&2
  exit 1
fi
