#!/usr/bin/env bash
# Checks the program's MIME type:
#   scripts/sprawdz_mime.sh MIME.xml DESKTOP [SLOT_FILE]
# It must load into a MIME database of its own without a complaint, claim
# *.orx, carry as magic the first bytes of a slot file (of SLOT_FILE when
# given, which the program itself wrote), and be named in the desktop
# entry's MimeType=.
set -euo pipefail
XML=$1 WPIS=$2 PLIK=${3:-}
DANE=$(mktemp -d)
trap 'rm -rf "$DANE"' EXIT
mkdir -p "$DANE/mime/packages"
cp "$XML" "$DANE/mime/packages/kantrix.xml"
UWAGI=$(XDG_DATA_HOME="$DANE" XDG_DATA_DIRS="$DANE" update-mime-database "$DANE/mime" 2>&1)
[ -z "$UWAGI" ] || { echo "update-mime-database: $UWAGI"; exit 1; }
TYP=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$XML")
[ -f "$DANE/mime/${TYP}.xml" ] || { echo "$TYP is not in the database"; exit 1; }
grep -q "^[0-9]*:$TYP:\*\.orx\$" "$DANE/mime/globs2" || { echo "$TYP does not claim *.orx"; exit 1; }
MAGIA=$(sed -n 's/.*<match type="string" offset="0" value="\([^"]*\)".*/\1/p' "$XML")
[ -n "$MAGIA" ] && grep -qaF "$MAGIA" "$DANE/mime/magic" || { echo "$TYP has no magic"; exit 1; }
if [ -n "$PLIK" ]; then
  [ "$(head -c "${#MAGIA}" "$PLIK")" = "$MAGIA" ] || { echo "the magic is not how $PLIK begins"; exit 1; }
else
  # A slot file begins with the byte 49 and the title "Save programu Kantrix".
  [ "$MAGIA" = "1Save programu Kantrix" ] || { echo "the magic is not a slot file's beginning: $MAGIA"; exit 1; }
fi
grep -q "^MimeType=\(.*;\)\?$TYP;" "$WPIS" || { echo "the desktop entry does not name $TYP"; exit 1; }
echo "$TYP: *.orx and the slot file's first bytes"
