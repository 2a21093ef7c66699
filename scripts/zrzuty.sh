#!/usr/bin/env bash
# Builds the screenshot tool and takes the README's pictures of the real
# windows on a virtual screen of 1280 x 800: docs/zrzuty/*.png; the two
# pictures of the data path also go into the help pages (help/obrazy/).
# Needs xvfb (xvfb-run) besides the build's packages.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is missing: apt-get install xvfb" >&2
  exit 1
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
