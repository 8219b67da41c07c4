#!/usr/bin/env bash
# Builds Vantorelle with AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole
# test suite headless; any sanitizer report fails the test it happens in.
#
#   scripts/run-sanitized-tests.sh [build-folder] [extra cmake arguments...]
#     build-folder defaults to build-asan in the repository, e.g.
#   scripts/run-sanitized-tests.sh /tmp/build-asan-core -DCORE_ONLY=ON
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-asan}"
shift || true

# Leaks are not looked for: Qt keeps caches and plug-ins until the process ends. Every
# undefined behaviour stops the test with a stack; ASan stops at its first report anyway.
export ASAN_OPTIONS="detect_leaks=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON \
  -DBUILD_TESTING=ON -DBUILD_BENCHMARKS=OFF -DBUILD_FUZZERS=OFF "$@"
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" -j"$(nproc)" --output-on-failure --timeout 900
