#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test the program.
# As root it runs apt-get itself; otherwise it uses sudo and says what is missing.
set -euo pipefail

PAKIETY=(build-essential cmake ninja-build pkg-config
         qt6-base-dev qt6-base-dev-tools libgl-dev
         googletest libgtest-dev libgmock-dev libbenchmark-dev
         clang libclang-rt-14-dev
         fonts-dejavu-core qt6-translations-l10n poppler-utils
         desktop-file-utils appstream shared-mime-info)

brakujace=()
for p in "${PAKIETY[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    brakujace+=("$p")
  fi
done

if [ ${#brakujace[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${brakujace[*]}"
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y "${brakujace[@]}"
elif command -v sudo >/dev/null 2>&1; then
  echo "Root rights are needed to install them; asking sudo."
  sudo env DEBIAN_FRONTEND=noninteractive apt-get update
  sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y "${brakujace[@]}"
else
  echo "These packages are missing and neither root nor sudo is available:" >&2
  echo "  ${brakujace[*]}" >&2
  echo "Install them as root:  apt-get install -y ${brakujace[*]}" >&2
  exit 1
fi
