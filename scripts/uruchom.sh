#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instaluj.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKANTRIX_BENCH=OFF
cmake --build build/release -j "$(nproc)"
if [ ! -x build/release/kantrix ]; then
  echo "The build did not produce build/release/kantrix." >&2
  exit 1
fi
exec build/release/kantrix
