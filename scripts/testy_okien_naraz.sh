#!/usr/bin/env bash
# Runs every window test program of a build as a whole program, in many
# copies at the same time, as two developers or CI beside a session would:
#   bash scripts/testy_okien_naraz.sh [BUILD_DIR [COPIES [ROUNDS]]]
# (default build/ci, as many copies as the machine has cores, one round).
# Each copy has a HOME, TMPDIR and XDG_RUNTIME_DIR of its own; TMPDIR is a
# long path on purpose (a socket's name must stay short whatever it is).
# Every copy must pass within KANTRIX_LIMIT_KOPII seconds (default 600);
# the output of a copy that fails is shown.
set -uo pipefail
cd "$(dirname "$0")/.."
BUDOWA=${1:-build/ci}
KOPIE=${2:-$(nproc)}
RUNDY=${3:-1}
LIMIT=${KANTRIX_LIMIT_KOPII:-600}

PROGRAMY=()
for p in "$BUDOWA"/bin/testy_okna_*; do
  [ -x "$p" ] && PROGRAMY+=("$p")
done
if [ ${#PROGRAMY[@]} -eq 0 ]; then
  echo "No window test programs in $BUDOWA/bin." >&2
  exit 1
fi

PRACA=$(mktemp -d /tmp/testy_okien_naraz.XXXXXX)
trap 'rm -rf "$PRACA"' EXIT
NIEUDANE=0
for ((runda = 1; runda <= RUNDY; runda++)); do
  for program in "${PROGRAMY[@]}"; do
    nazwa=$(basename "$program")
    POCZATEK=$SECONDS
    pidy=()
    for ((k = 1; k <= KOPIE; k++)); do
      kopia="$PRACA/$nazwa.$runda.$k"
      mkdir -p "$kopia/dom" "$kopia/runtime"
      chmod 700 "$kopia/runtime"
      tmp="$(mktemp -d /tmp/tmp.XXXXXXXXXX)/1"
      mkdir -p "$tmp"
      echo "$tmp" > "$kopia/tmpdir"
      env HOME="$kopia/dom" TMPDIR="$tmp" XDG_RUNTIME_DIR="$kopia/runtime" QT_QPA_PLATFORM=offscreen \
        timeout --kill-after=10 "$LIMIT" "$program" > "$kopia/wyjscie" 2>&1 &
      pidy+=("$!")
    done
    zle=0
    for ((k = 1; k <= KOPIE; k++)); do
      kopia="$PRACA/$nazwa.$runda.$k"
      wait "${pidy[$((k - 1))]}"
      stan=$?
      if [ "$stan" -ne 0 ]; then
        zle=$((zle + 1))
        if [ "$stan" -eq 124 ] || [ "$stan" -eq 137 ]; then
          echo "--- $nazwa, round $runda, copy $k: still running after $LIMIT s; its last lines:"
          tail -n 15 "$kopia/wyjscie"
        else
          # Each failure with the lines that say what differed.
          echo "--- $nazwa, round $runda, copy $k: exit status $stan; its failures:"
          grep -E -A 6 'Failure$|^\[  FAILED  \]' "$kopia/wyjscie" | head -n 60 || true
        fi
        echo "---"
      fi
      rm -rf "$(dirname "$(cat "$kopia/tmpdir")")" "$kopia"
    done
    echo "$nazwa: $((KOPIE - zle)) of $KOPIE copies at once passed (round $runda, $((SECONDS - POCZATEK)) s)"
    NIEUDANE=$((NIEUDANE + zle))
  done
done
[ "$NIEUDANE" -eq 0 ] || { echo "$NIEUDANE copies failed." >&2; exit 1; }
