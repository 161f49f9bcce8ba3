#!/usr/bin/env bash
# Installs the Debian packages that building and testing Sheldara need, the fonts with the widths of those that the
# windows and reports name (fonts-liberation), and the interface font the windows are measured in (fonts-dejavu-core:
# fontconfig would otherwise settle for whichever sans face came first, so sizes would differ between machines).
# Does nothing when every package is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libxcb1-dev
  libsqlite3-dev libicu-dev libsodium-dev
  libbenchmark-dev
  fonts-liberation fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo_cmd apt-get update -q
$sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
