#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer into build-asan/ (the sanitizer suite's build, see
# scripts/clang-build.sh) and runs each for a bounded time.
#
#   bash scripts/fuzz.sh [seconds per target] [target ...]
#
# 30 seconds each by default; a longer hunt is, for example,
#   nice -n 19 bash scripts/fuzz.sh 3600 days
# VANTEL_JOBS targets run at once (all cores by default; 1 to share the machine), each on one core.
# New inputs collect in build-asan/corpus/<target> and carry over to the next run. An input that
# breaks a target is written to build-asan/findings/<target>/ and fails the run: once the fault is
# mended, copy it to tests/fuzz/findings/<target>/ so the suite replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
source scripts/clang-build.sh
build=$clang_build
jobs=${VANTEL_JOBS:-$(nproc)}

configure_clang_build
cmake --build "$build" --target fuzzers --parallel "$jobs"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < "$build/fuzz-targets.txt"
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

# One target's run; its log in $build/fuzz-<target>.log, its exit status beside it.
fuzz() {
  local target=$1
  local corpus="$build/corpus/$target" findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  local status=0
  # New inputs go to the first folder; the committed seeds and past findings are read only.
  "$build/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "tests/fuzz/corpus/$target" \
    $( [ -d "tests/fuzz/findings/$target" ] && echo "tests/fuzz/findings/$target" ) \
    > "$build/fuzz-$target.log" 2>&1 || status=$?
  echo "$status" > "$build/fuzz-$target.status"
}

for target in "${targets[@]}"; do
  [ -n "$target" ] || continue
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  echo "fuzz: $target for ${seconds}s"
  fuzz "$target" &
done
wait

failed=()
for target in "${targets[@]}"; do
  [ -n "$target" ] || continue
  if [ "$(cat "$build/fuzz-$target.status" 2>/dev/null || echo 1)" != 0 ]; then
    failed+=("$target")
    tail -n 60 "$build/fuzz-$target.log"
  fi
  echo "fuzz: $target: $(grep -E "stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added" \
    "$build/fuzz-$target.log" | tr -s ' \n' ' ')corpus $(ls "$build/corpus/$target" | wc -l) inputs"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings in ${failed[*]} (see $build/findings/)" >&2
  exit 1
fi
