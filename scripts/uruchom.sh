#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it with the
# arguments given here:
#   bash scripts/uruchom.sh              the main window
#   bash scripts/uruchom.sh plik.orx     the main window, reading plik.orx
#   bash scripts/uruchom.sh --version    the version, without a window
# What the installing and the build print goes to the error stream, so the
# standard output is the program's own. A file named by a relative path is
# found from the folder the script was started in.
set -euo pipefail
ZRODLA="$(cd "$(dirname "$0")/.." && pwd)"
BUDOWA="$ZRODLA/build/release"
{
  bash "$ZRODLA/scripts/instaluj.sh"
  cmake -S "$ZRODLA" -B "$BUDOWA" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKANTRIX_BENCH=OFF
  cmake --build "$BUDOWA" -j "$(nproc)"
} >&2
# The build puts every program in bin/ (CMAKE_RUNTIME_OUTPUT_DIRECTORY).
PROGRAM="$BUDOWA/bin/kantrix"
if [ ! -x "$PROGRAM" ]; then
  echo "The build did not produce $PROGRAM." >&2
  exit 1
fi
exec "$PROGRAM" "$@"
