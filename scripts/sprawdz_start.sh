#!/usr/bin/env bash
# Starts the program once on the offscreen platform and checks that it shows
# its main window ("Kantrix") and ends with exit status 0 when that window is
# closed:
#   bash scripts/sprawdz_start.sh PLUGINS COMMAND [ARGUMENTS...]
# COMMAND starts the program (the program itself, or `bash scripts/uruchom.sh`).
# PLUGINS is the folder holding generic/ with the test-only plugin
# kantrix-proba (tests/proba_startu, built with the tests), which the toolkit
# loads into the program, and which closes the window once it is shown. The
# program runs in a session of its own: its own HOME, XDG_RUNTIME_DIR and TMPDIR.
set -uo pipefail
WTYCZKI=$(cd "$1" 2>/dev/null && pwd) || { echo "FAIL: no folder $1"; exit 1; }
shift
LIMIT=${KANTRIX_LIMIT_STARTU:-600}
TYTUL=Kantrix

ls "$WTYCZKI"/generic/*kantrix_proba_startu* >/dev/null 2>&1 ||
  { echo "FAIL: no test plugin in $WTYCZKI/generic (build the tests first)"; exit 1; }
SESJA=$(mktemp -d)
trap 'rm -rf "$SESJA"' EXIT
mkdir -p "$SESJA/dom" "$SESJA/runtime" "$SESJA/tmp"
chmod 700 "$SESJA/runtime"

POCZATEK=$SECONDS
env HOME="$SESJA/dom" XDG_RUNTIME_DIR="$SESJA/runtime" TMPDIR="$SESJA/tmp" QT_QPA_PLATFORM=offscreen \
    QT_PLUGIN_PATH="$WTYCZKI" QT_QPA_GENERIC_PLUGINS="kantrix-proba:$TYTUL" \
    timeout --kill-after=10 "$LIMIT" "$@" > "$SESJA/wyjscie" 2>&1
STAN=$?
CZAS=$((SECONDS - POCZATEK))

nie_udalo() {
  echo "--- what it printed (last lines):"
  tail -n 30 "$SESJA/wyjscie"
  echo "FAIL: $1"
  exit 1
}
[ "$STAN" -ne 124 ] && [ "$STAN" -ne 137 ] || nie_udalo "still running after $LIMIT s"
grep -qF "kantrix-proba: shown: \"$TYTUL\"" "$SESJA/wyjscie" || nie_udalo "the main window \"$TYTUL\" was not shown"
grep -qF "kantrix-proba: closed" "$SESJA/wyjscie" || nie_udalo "the main window did not close"
[ "$STAN" -eq 0 ] || nie_udalo "exit status $STAN after the main window closed"
echo "PASS: the main window \"$TYTUL\" was shown and the program ended with exit status 0 when it closed ($CZAS s)"
