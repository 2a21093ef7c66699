#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# a warnings-as-errors build, and an AddressSanitizer + UBSan build. After the
# first run every window test program runs again as a whole, in as many copies
# at once as the machine has cores. Ends with a short fuzzing run of the slot
# file and the work log.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/instaluj.sh

JOBS=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "=== Build with warnings as errors ==="
# It builds the screenshot tool too (not run here), so that the tool keeps up with the windows' code.
cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKANTRIX_WERROR=ON -DKANTRIX_BENCH=ON \
      -DKANTRIX_ZRZUTY=ON
cmake --build build/ci -j "$JOBS"
ctest --test-dir build/ci --output-on-failure -j "$JOBS"

echo "=== Window tests, each program in $JOBS copies at once (each with its own HOME and TMPDIR) ==="
bash scripts/testy_okien_naraz.sh build/ci "$JOBS"

echo "=== Benchmarks, one short pass each (they must run; figures are not judged here) ==="
for b in build/ci/bin/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  "$b" --benchmark_min_time=0.01 >/dev/null 2>&1
  echo "$(basename "$b"): ran"
done

echo "=== Build with AddressSanitizer and UndefinedBehaviorSanitizer ==="
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKANTRIX_WERROR=ON -DKANTRIX_SANITIZE=ON \
      -DKANTRIX_BENCH=OFF
cmake --build build/asan -j "$JOBS"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j "$JOBS"

if ls fuzz/fuzz_*.cpp >/dev/null 2>&1; then
  echo "=== Short fuzzing run ==="
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DKANTRIX_FUZZ=ON -DKANTRIX_GUI=OFF -DKANTRIX_BENCH=OFF -DBUILD_TESTING=OFF
  cmake --build build/fuzz -j "$JOBS"
  for f in build/fuzz/bin/fuzz_*; do
    [ -x "$f" ] || continue
    korpus=$(mktemp -d)
    "$f" -max_total_time="${KANTRIX_FUZZ_SECONDS:-30}" -rss_limit_mb=2048 "$korpus" fuzz/korpus_* 2>&1 | tail -n 3
    rm -rf "$korpus"
  done
fi
echo "All test builds passed."
