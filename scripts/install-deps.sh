#!/usr/bin/env bash
# Installs every Debian package the build, the tests (the end-to-end checks
# drive the window over the accessibility bus), the benchmarks and the fuzz
# targets need, and the translation tools and Qt's own catalogues.
# Does nothing when they are all present. Works as root or through sudo.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-l10n-tools qt6-translations-l10n
  libasio-dev zlib1g-dev libfmt-dev
  ser2net
  libgtest-dev libgmock-dev libbenchmark-dev
  libmodbus-dev
  libsqlite3-dev libpq-dev postgresql
  xvfb xauth imagemagick ccache
  clang libclang-rt-14-dev
  poppler-utils
  python3-pyatspi at-spi2-core dbus-x11 openbox xdotool
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
else
  SUDO=(sudo)
fi

echo "Installing: ${missing[*]}"
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
