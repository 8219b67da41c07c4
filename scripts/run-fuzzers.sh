#!/usr/bin/env bash
# Builds the libFuzzer targets with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# each for a bounded time, all at once, each on a scratch copy of its seed corpus so that the
# corpus in the repository never grows. Exits non-zero on any finding: a crash, a broken law,
# a leak, a timeout, running out of memory or a sanitizer report.
#
#   scripts/run-fuzzers.sh [build-folder]        (default: build-fuzz in the repository)
#   FUZZ_SECONDS=10 scripts/run-fuzzers.sh       (seconds per target, default 60)
#   FUZZ_TARGETS="kifu_line_fuzzer" ...          (only these targets)
#
# A finding's input is kept in <build-folder>/fuzz-findings/ until the next run; replay it with
#   <build-folder>/bin/<target> <input>
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DBUILD_FUZZERS=ON -DCORE_ONLY=ON -DBUILD_TESTING=OFF \
  -DBUILD_BENCHMARKS=OFF -DSANITIZE=ON
cmake --build "$build" -j"$(nproc)"

if [ -n "${FUZZ_TARGETS:-}" ]; then
  read -r -a targets <<<"$FUZZ_TARGETS"
else
  mapfile -t targets < <(grep -v '^$' "$build/fuzz_targets.txt")
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# The inputs of this run's findings; those of an earlier run are cleared.
findings="$build/fuzz-findings"
rm -rf "$findings"
mkdir -p "$findings"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

declare -A pids
for target in "${targets[@]}"; do
  seeds="$here/fuzz/corpus/$target"
  if [ ! -d "$seeds" ]; then
    echo "run-fuzzers: no seed corpus $seeds" >&2
    exit 2
  fi
  mkdir -p "$scratch/$target"
  cp -R "$seeds/." "$scratch/$target/"
  "$build/bin/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$findings/$target-" \
    "$scratch/$target" >"$scratch/$target.log" 2>&1 &
  pids[$target]=$!
done

failed=0
for target in "${targets[@]}"; do
  status=0
  wait "${pids[$target]}" || status=$?
  # libFuzzer's last word is "Done N runs in S second(s)"; a finding stops it before.
  runs="$(sed -n 's/^Done \([0-9]*\) runs in .*/\1/p' "$scratch/$target.log" | tail -n 1)"
  if [ "$status" -ne 0 ] || [ -z "$runs" ]; then
    failed=1
    echo "FAIL  $target (exit status $status)"
    grep -m 3 -E 'law broken|ERROR:|SUMMARY:' "$scratch/$target.log" || true
    echo "----- last lines of $target's log:"
    tail -n 60 "$scratch/$target.log"
    echo "-----"
  else
    printf 'ok    %-24s %12s executions in %s s\n' "$target" "$runs" "$seconds"
  fi
done

if [ "$failed" -ne 0 ]; then
  echo "run-fuzzers: findings kept in $findings:" >&2
  ls -1 "$findings" >&2 || true
  exit 1
fi
