#!/usr/bin/env bash
# Checks that the Debian package installs and starts on a clean Debian 12.
#
#   sudo scripts/sprawdz_pakiet.sh [options]
#
#   --root DIR        use DIR as the Debian 12 root; it is made with debootstrap
#                     if it holds no system yet, and it is kept afterwards
#                     (by default a fresh root is made in a temporary folder
#                     and removed at the end)
#   --no-build        do not build; check the package already in build/deb
#   --seconds N       how long the program must keep running (default 5)
#   --screenshot FILE where to write the picture of the screen (default
#                     build/deb/ekran.png, or .xwd when ImageMagick is absent)
#   --mirror URL      Debian mirror for debootstrap (default: the one this
#                     machine's apt sources use)
#
# Steps: build the package (Release, no tests) with cpack; check it with
# lintian (no error, no warning), man's own warnings on both man pages,
# desktop-file-validate, appstreamcli validate --no-net and the MIME
# database tools; debootstrap a minbase bookworm root; install the package
# with apt, without recommended packages, so the declared dependencies alone
# have to be enough; run the checker kantrix-sprawdz there on the example
# file (no screen, no Qt); start the program under xvfb-run, check it is
# still running after N seconds and that a second start hands a slot file
# to it; then, with the X tools added, check that its main window and the
# read dialog are on the screen and take a picture of it.  The last line
# is "PASS: ..." or "FAIL: ...".
# Needs root (debootstrap, chroot, mount).  Not part of the CI run.
set -uo pipefail

ZRODLA="$(cd "$(dirname "$0")/.." && pwd)"
BUDOWA="$ZRODLA/build/deb"
PAKIET=""
KORZEN=""
WLASNY_KORZEN=0
BUDUJ=1
SEKUNDY=5
OBRAZ=""
LUSTRO=""

wynik() { echo "$1: $2"; }
# Cleans up first, so that the verdict is the last line printed.
nie_udalo() { trap - EXIT; sprzatnij; wynik FAIL "$1"; exit 1; }

while [ $# -gt 0 ]; do
  case "$1" in
    --root) KORZEN="$2"; WLASNY_KORZEN=1; shift 2 ;;
    --no-build) BUDUJ=0; shift ;;
    --seconds) SEKUNDY="$2"; shift 2 ;;
    --screenshot) OBRAZ="$2"; shift 2 ;;
    --mirror) LUSTRO="$2"; shift 2 ;;
    -h|--help) awk 'NR > 1 && !/^#/ { exit } NR > 1 { sub(/^# ?/, ""); print }' "$0"; exit 0 ;;
    *) echo "Unknown option: $1" >&2; exit 2 ;;
  esac
done

[ "$(id -u)" -eq 0 ] || nie_udalo "must be run as root (debootstrap, chroot and mount need it)"
case "$SEKUNDY" in ''|*[!0-9]*) nie_udalo "--seconds needs a whole number" ;; esac

POCZATEK=$SECONDS
export DEBIAN_FRONTEND=noninteractive

# The mirror the machine's own apt sources use for the main Debian archive.
lustro_z_apt() {
  local plik uri
  for plik in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -r "$plik" ] || continue
    uri=$(grep -v '^[[:space:]]*#' "$plik" |
          grep -oE '(^URIs:[[:space:]]*|^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?)[a-z]+://[^[:space:]]+' |
          grep -oE '[a-z]+://[^[:space:]]+' |
          grep -E '/debian/?$' | head -n 1)
    if [ -n "$uri" ]; then echo "$uri"; return 0; fi
  done
  return 1
}

# --- cleaning up: whatever happens, nothing stays mounted or running --------
ZAMONTOWANE=()
sprzatnij() {
  local pid i
  if [ -n "$KORZEN" ] && [ -d "$KORZEN" ]; then
    # Processes left inside the root (an X server, the program) are ours.
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
      if [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$KORZEN" ]; then
        kill "$pid" 2>/dev/null
      fi
    done
    sleep 0.5
    for ((i = ${#ZAMONTOWANE[@]} - 1; i >= 0; i--)); do
      umount "${ZAMONTOWANE[$i]}" 2>/dev/null || umount -l "${ZAMONTOWANE[$i]}"
    done
    ZAMONTOWANE=()
    if [ "$WLASNY_KORZEN" -eq 0 ] && ! grep -q " $KORZEN/" /proc/mounts; then
      rm -rf --one-file-system "$KORZEN"
    fi
  fi
}
trap sprzatnij EXIT
trap 'nie_udalo "interrupted"' INT TERM

zamontuj() {  # zamontuj <target inside the root> <mount arguments...>
  local cel="$KORZEN$1"; shift
  mkdir -p "$cel"
  mount "$@" "$cel" || nie_udalo "could not mount $cel"
  ZAMONTOWANE+=("$cel")
}

w_korzeniu() { chroot "$KORZEN" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
                 DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 /bin/bash -c "$1"; }

# --- 1. the package ---------------------------------------------------------
if [ "$BUDUJ" -eq 1 ]; then
  echo "== Building the package in $BUDOWA"
  for narzedzie in cmake ninja; do
    command -v "$narzedzie" >/dev/null || nie_udalo "$narzedzie is missing (scripts/instaluj.sh installs it)"
  done
  rm -f "$BUDOWA"/kantrix_*.deb "$BUDOWA"/kantrix-sprawdz_*.deb
  cmake -S "$ZRODLA" -B "$BUDOWA" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DKANTRIX_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null || nie_udalo "cmake configure failed"
  # The machine is shared: at most six compilers at a time.
  ZADANIA=$(nproc); [ "$ZADANIA" -le 6 ] || ZADANIA=6
  cmake --build "$BUDOWA" -j "$ZADANIA" || nie_udalo "the build failed"
  (cd "$BUDOWA" && cpack >/dev/null) || nie_udalo "cpack failed"
fi
PAKIET=$(ls -t "$BUDOWA"/kantrix_*.deb 2>/dev/null | head -n 1)
[ -n "$PAKIET" ] && [ -f "$PAKIET" ] || nie_udalo "no package in $BUDOWA"
NAZWA_PAKIETU=$(basename "$PAKIET")
# The checker comes in a package of its own, without Qt.
SPRAWDZARKA=$(ls -t "$BUDOWA"/kantrix-sprawdz_*.deb 2>/dev/null | head -n 1)
[ -n "$SPRAWDZARKA" ] && [ -f "$SPRAWDZARKA" ] || nie_udalo "no package kantrix-sprawdz in $BUDOWA"
NAZWA_SPRAWDZARKI=$(basename "$SPRAWDZARKA")
ZAWARTOSC=$(dpkg-deb -c "$PAKIET") || nie_udalo "$PAKIET is not a readable package"
for plik in ./usr/bin/kantrix ./usr/share/applications/org.kantrix.Kantrix.desktop \
            ./usr/share/icons/hicolor/scalable/apps/kantrix.svg \
            ./usr/share/icons/hicolor/48x48/apps/kantrix.png ./usr/share/icons/hicolor/256x256/apps/kantrix.png \
            ./usr/share/icons/hicolor/scalable/mimetypes/application-x-kantrix.svg \
            ./usr/share/icons/hicolor/48x48/mimetypes/application-x-kantrix.png \
            ./usr/share/kantrix/examples/przyklady.orx \
            ./usr/share/metainfo/org.kantrix.Kantrix.metainfo.xml \
            ./usr/share/mime/packages/kantrix.xml \
            ./usr/share/man/man1/kantrix.1.gz \
            ./usr/share/doc/kantrix/copyright ./usr/share/doc/kantrix/changelog.Debian.gz \
            ./usr/share/doc/kantrix/changelog.gz; do
  grep -q " $plik\$" <<<"$ZAWARTOSC" || nie_udalo "the package lacks $plik"
done
ZAWARTOSC_SPRAWDZARKI=$(dpkg-deb -c "$SPRAWDZARKA") || nie_udalo "$SPRAWDZARKA is not a readable package"
for plik in ./usr/bin/kantrix-sprawdz ./usr/share/man/man1/kantrix-sprawdz.1.gz \
            ./usr/share/doc/kantrix-sprawdz/copyright ./usr/share/doc/kantrix-sprawdz/changelog.Debian.gz; do
  grep -q " $plik\$" <<<"$ZAWARTOSC_SPRAWDZARKI" || nie_udalo "the package kantrix-sprawdz lacks $plik"
done
! dpkg-deb -f "$SPRAWDZARKA" Depends | grep -qi qt || nie_udalo "the package kantrix-sprawdz depends on Qt"
echo "   $NAZWA_SPRAWDZARKI: $(dpkg-deb -f "$SPRAWDZARKA" Depends)"
grep -q " ./usr/share/kantrix/Przykłady -> examples\$" <<<"$ZAWARTOSC" || nie_udalo "the package lacks the Przykłady link"
echo "   $NAZWA_PAKIETU: $(dpkg-deb -f "$PAKIET" Depends)"

# --- 2. Debian's own checks, on the package and the files it installs ------
echo "== lintian, man, desktop-file-validate, appstreamcli, MIME database"
for narzedzie in lintian:lintian man:man-db desktop-file-validate:desktop-file-utils appstreamcli:appstream \
                 update-mime-database:shared-mime-info; do
  command -v "${narzedzie%%:*}" >/dev/null ||
    { apt-get install -y -q "${narzedzie#*:}" >/dev/null || nie_udalo "could not install ${narzedzie#*:}"; }
done
ROZPAKOWANY=$(mktemp -d /tmp/sprawdz_pakiet_pliki.XXXXXX) || nie_udalo "no temporary folder"
trap 'rm -rf "$ROZPAKOWANY"; sprzatnij' EXIT
dpkg-deb -x "$PAKIET" "$ROZPAKOWANY" || nie_udalo "could not unpack $PAKIET"
dpkg-deb -x "$SPRAWDZARKA" "$ROZPAKOWANY" || nie_udalo "could not unpack $SPRAWDZARKA"
# lintian warns when run as root, and runs.
lintian --fail-on error,warning --display-level '>=warning' "$PAKIET" "$SPRAWDZARKA" > "$BUDOWA/lintian.log" 2>&1
STAN_LINTIANA=$?
grep -v 'running with root privileges' "$BUDOWA/lintian.log" | sed 's/^/   /'
[ "$STAN_LINTIANA" -eq 0 ] || nie_udalo "lintian reports errors or warnings (log: $BUDOWA/lintian.log)"
# The way lintian reads a man page, but every warning of man and groff counts.
for strona in kantrix kantrix-sprawdz; do
  UWAGI=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
            "$ROZPAKOWANY/usr/share/man/man1/$strona.1.gz" 2>&1 >/dev/null)
  STAN_MAN=$?
  [ "$STAN_MAN" -eq 0 ] && [ -z "$UWAGI" ] ||
    { echo "$UWAGI"; nie_udalo "man reports problems in the man page $strona.1"; }
done
desktop-file-validate "$ROZPAKOWANY/usr/share/applications/org.kantrix.Kantrix.desktop" ||
  nie_udalo "desktop-file-validate rejects the desktop entry"
appstreamcli validate --no-net --explain "$ROZPAKOWANY/usr/share/metainfo/org.kantrix.Kantrix.metainfo.xml" ||
  nie_udalo "appstreamcli rejects the metainfo"
bash "$ZRODLA/scripts/sprawdz_mime.sh" "$ROZPAKOWANY/usr/share/mime/packages/kantrix.xml" \
     "$ROZPAKOWANY/usr/share/applications/org.kantrix.Kantrix.desktop" "$ROZPAKOWANY/usr/share/kantrix/examples/przyklady.orx" ||
  nie_udalo "the MIME type is not right"
rm -rf "$ROZPAKOWANY"
trap sprzatnij EXIT
echo "   all clean"

# --- 3. the clean root ------------------------------------------------------
if [ -z "$KORZEN" ]; then
  KORZEN=$(mktemp -d /tmp/sprawdz_pakiet.XXXXXX) || nie_udalo "no temporary folder"
fi
mkdir -p "$KORZEN"
KORZEN=$(cd "$KORZEN" && pwd -P)
if [ ! -x "$KORZEN/usr/bin/apt-get" ]; then
  command -v debootstrap >/dev/null || { apt-get install -y debootstrap >/dev/null || nie_udalo "could not install debootstrap"; }
  [ -n "$LUSTRO" ] || LUSTRO=$(lustro_z_apt) || nie_udalo "no Debian mirror in /etc/apt/sources.list*; give one with --mirror"
  echo "== debootstrap (minbase, bookworm) into $KORZEN"
  debootstrap --variant=minbase bookworm "$KORZEN" "$LUSTRO" > "$KORZEN.debootstrap.log" 2>&1 ||
    { tail -n 20 "$KORZEN.debootstrap.log"; nie_udalo "debootstrap failed (log: $KORZEN.debootstrap.log)"; }
  rm -f "$KORZEN.debootstrap.log"
else
  echo "== Using the existing root $KORZEN"
fi
grep -q 'VERSION_CODENAME=bookworm' "$KORZEN/etc/os-release" || nie_udalo "$KORZEN is not Debian 12"
cp /etc/resolv.conf "$KORZEN/etc/resolv.conf" 2>/dev/null
zamontuj /proc -t proc proc
zamontuj /dev --bind /dev
zamontuj /dev/pts --bind /dev/pts
zamontuj /tmp -t tmpfs tmpfs
cp "$PAKIET" "$SPRAWDZARKA" "$KORZEN/tmp/"

# --- 4. installing ----------------------------------------------------------
echo "== Installing the package with its dependencies"
# A root reused from an earlier run goes back to having no copy of the program.
# The X tools of the last step go too, as they could supply a forgotten dependency.
w_korzeniu 'apt-get purge -y -q kantrix kantrix-sprawdz xvfb xauth x11-utils x11-apps && apt-get autoremove -y -q --purge' >/dev/null 2>&1
# The checker alone first: a grading server gets no Qt with it.
w_korzeniu "apt-get update -q && apt-get install -y -q --no-install-recommends /tmp/$NAZWA_SPRAWDZARKI" > "$KORZEN/tmp/apt.log" 2>&1 ||
  { tail -n 20 "$KORZEN/tmp/apt.log"; nie_udalo "apt-get could not install the package kantrix-sprawdz"; }
QT_Z_SPRAWDZARKA=$(w_korzeniu "dpkg-query -W -f '\${Package} \${Status}\n' 'libqt6*' 2>/dev/null | grep ' installed'")
[ -z "$QT_Z_SPRAWDZARKA" ] || { echo "$QT_Z_SPRAWDZARKA"; nie_udalo "installing kantrix-sprawdz brought Qt"; }
[ "$(w_korzeniu 'kantrix-sprawdz --version')" = "kantrix-sprawdz $(dpkg-deb -f "$SPRAWDZARKA" Version)" ] ||
  nie_udalo "kantrix-sprawdz --version does not say the package's version"
# Without the recommended packages, so that what the package declares has to
# be enough by itself (libqt6gui6, for one, only recommends the X platform plugin).
w_korzeniu "apt-get update -q && apt-get install -y -q --no-install-recommends /tmp/$NAZWA_PAKIETU xvfb xauth" > "$KORZEN/tmp/apt.log" 2>&1 ||
  { tail -n 20 "$KORZEN/tmp/apt.log"; nie_udalo "apt-get could not install the package"; }
w_korzeniu 'dpkg -s kantrix | grep -q "^Status: install ok installed"' || nie_udalo "the package is not installed"
BRAK=$(w_korzeniu 'ldd /usr/bin/kantrix /usr/bin/kantrix-sprawdz | grep "not found"')
[ -z "$BRAK" ] || { echo "$BRAK"; nie_udalo "libraries missing from the dependencies"; }
WERSJA=$(w_korzeniu 'kantrix --version')
[ "$WERSJA" = "kantrix $(dpkg-deb -f "$PAKIET" Version)" ] ||
  nie_udalo "kantrix --version says \"$WERSJA\", not the package's version"

# --- 5. the checker ---------------------------------------------------------
# kantrix-sprawdz needs neither a screen nor Qt: it runs here before any X
# tool is installed.  Each line: the exit status it must give, then the command;
# a text after "|" must be in what it prints.
echo "== Running kantrix-sprawdz on the example file"
QT_W_SPRAWDZARCE=$(w_korzeniu 'ldd /usr/bin/kantrix-sprawdz | grep -i libQt')
[ -z "$QT_W_SPRAWDZARCE" ] || { echo "$QT_W_SPRAWDZARCE"; nie_udalo "kantrix-sprawdz is linked with Qt"; }
PRZYKLAD=/usr/share/kantrix/examples/przyklady.orx
while IFS='|' read -r KOD POLECENIE SZUKANE; do
  [ -n "$KOD" ] || continue
  WYJSCIE=$(w_korzeniu "$POLECENIE" 2>&1 </dev/null)
  STAN=$?
  if [ "$STAN" -ne "$KOD" ] || { [ -n "$SZUKANE" ] && ! grep -qF -- "$SZUKANE" <<<"$WYJSCIE"; }; then
    echo "$WYJSCIE" | head -n 30
    nie_udalo "\"$POLECENIE\" gave exit status $STAN; wanted $KOD${SZUKANE:+ and \"$SZUKANE\" in its output}"
  fi
  echo "   $KOD: $POLECENIE"
done <<KONIEC
0|kantrix-sprawdz --help|Kody wyjścia:
0|kantrix-sprawdz logi $PRZYKLAD|brak logów
0|kantrix-sprawdz logi $PRZYKLAD --json|"uwagi": "brak logów"
0|kantrix-sprawdz uruchom $PRZYKLAD --pm 1 --pao 1|Zatrzymany: tak
0|kantrix-sprawdz uruchom $PRZYKLAD --pm 1 --pao 1 --oczekuj 'zatrzymany = tak; cykle <= 1000'|Zgodne: 2 z 2
3|kantrix-sprawdz uruchom $PRZYKLAD --pm 1 --pao 1 --oczekuj 'zatrzymany = nie'|BŁĄD, jest tak
0|kantrix-sprawdz uruchom /usr/share/kantrix/examples --pm 1 --pao 5 --csv|
0|kantrix-sprawdz lint $PRZYKLAD --pm 1|Brak ostrzeżeń.
1|kantrix-sprawdz logi /tmp/brak.orx|brak pliku
2|kantrix-sprawdz uruchom $PRZYKLAD --pm 1|wymaga --pao
KONIEC

# --- 6. starting ------------------------------------------------------------
# Starts the program on a virtual screen; after SEKUNDY seconds it has to be
# running still, and a second start with the example file has to hand it
# over (it ends with 0 once the read dialog shows the file).  With a second
# argument it also looks for the main window and the read dialog and writes
# a picture of the screen to /tmp/ekran.xwd.
cat > "$KORZEN/tmp/start.sh" <<'KONIEC'
#!/bin/bash
SEKUNDY=$1 OKNO=${2:-}
kantrix > /tmp/kantrix.log 2>&1 &
P=$!
sleep "$SEKUNDY"
if ! kill -0 "$P" 2>/dev/null; then
  wait "$P"; echo "the program ended by itself (exit code $?)"; exit 1
fi
STAN=0
if [ -n "$OKNO" ] && ! xwininfo -root -tree | grep -q '"Kantrix"'; then
  echo "the program runs but its main window is not on the screen"; STAN=1
fi
if ! kantrix /usr/share/kantrix/Przykłady/przyklady.orx >> /tmp/kantrix.log 2>&1; then
  echo "a second start with the example file did not open it in the running copy"; STAN=1
fi
if [ -n "$OKNO" ]; then
  sleep 1
  # The toolkit adds the program's name to a dialog's title.
  if ! xwininfo -root -tree | grep -q '"Odczyt danych z pliku'; then
    echo "the read dialog of the example file is not on the screen"; STAN=1
  fi
  xwd -root -silent > /tmp/ekran.xwd
fi
kill "$P"; wait "$P" 2>/dev/null
exit $STAN
KONIEC
chmod +x "$KORZEN/tmp/start.sh"
XVFB='xvfb-run -a -s "-screen 0 1280x1024x24"'

echo "== Starting the program for $SEKUNDY s"
if ! w_korzeniu "$XVFB /tmp/start.sh $SEKUNDY"; then
  echo "-- what the program printed:"; cat "$KORZEN/tmp/kantrix.log"
  nie_udalo "the program does not start, or does not take a file, on a clean Debian 12"
fi
if grep -qiE 'could not (load|find).*plugin|cannot open shared object|no fonts|QFontDatabase' "$KORZEN/tmp/kantrix.log"; then
  cat "$KORZEN/tmp/kantrix.log"; nie_udalo "the program complains about something the package should bring"
fi

# The tools for looking at the screen come only now, so that they cannot
# supply anything the package itself forgot.
echo "== Looking at the main window"
w_korzeniu 'apt-get install -y -q --no-install-recommends x11-utils x11-apps' >> "$KORZEN/tmp/apt.log" 2>&1 ||
  nie_udalo "could not install the X tools for the picture"
if ! w_korzeniu "$XVFB /tmp/start.sh $SEKUNDY okno"; then
  echo "-- what the program printed:"; cat "$KORZEN/tmp/kantrix.log"
  nie_udalo "the main window or the read dialog does not appear"
fi
[ -n "$OBRAZ" ] || OBRAZ="$BUDOWA/ekran.png"
mkdir -p "$(dirname "$OBRAZ")"
if command -v convert >/dev/null && convert "$KORZEN/tmp/ekran.xwd" "$OBRAZ" 2>/dev/null; then
  :
else
  OBRAZ="${OBRAZ%.*}.xwd"; cp "$KORZEN/tmp/ekran.xwd" "$OBRAZ"
fi
echo "   picture of the screen: $OBRAZ"

sprzatnij
trap - EXIT
wynik PASS "the package is lintian clean, installs, starts and opens a slot file on a clean Debian 12 ($((SECONDS - POCZATEK)) s)"
