#!/usr/bin/env bash
# Builds the screenshot tool and takes the README's pictures of the real
# windows on a virtual screen of 1280 x 800: docs/zrzuty/*.png; the two
# pictures of the data path also go into the help pages (help/obrazy/).
# Besides the build's packages it needs xvfb-run (packages xvfb and xauth),
# which only this script uses: it installs them itself when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instaluj.sh
if ! command -v xvfb-run >/dev/null || ! command -v xauth >/dev/null; then
  echo "Installing xvfb and xauth for the virtual screen"
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y xvfb xauth ||
      { apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y xvfb xauth; }
  elif command -v sudo >/dev/null 2>&1; then
    sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y xvfb xauth ||
      { sudo apt-get update && sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y xvfb xauth; }
  else
    echo "xvfb-run is missing and neither root nor sudo is available: apt-get install -y xvfb xauth" >&2
    exit 1
  fi
fi
cmake -S . -B build/zrzuty -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKANTRIX_BENCH=OFF \
  -DKANTRIX_ZRZUTY=ON
cmake --build build/zrzuty -j "$(nproc)" --target zrzuty
mkdir -p docs/zrzuty
xvfb-run -a -s "-screen 0 1280x800x24" build/zrzuty/bin/zrzuty docs/zrzuty
# Each picture is kept small for the repository.
for f in docs/zrzuty/*.png; do
  rozmiar=$(stat -c %s "$f")
  if [ "$rozmiar" -gt 153600 ]; then
    echo "warning: $f is $rozmiar bytes (more than 150 KB)" >&2
  fi
done
mkdir -p help/obrazy
mv docs/zrzuty/sciezka_danych.png docs/zrzuty/sumator.png help/obrazy/
ls -l docs/zrzuty help/obrazy
