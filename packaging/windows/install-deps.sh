#!/usr/bin/env bash
# Installs what the Windows build needs on Debian: the MinGW-w64 compilers,
# zlib for MinGW, Wine to run the programs, NSIS for the installer, Qt's
# translation tools and catalogues, the host's C compiler and Tcl that make
# SQLite's one-file source, PostgreSQL and ser2net for the tests under Wine, and
# Debian's source of qt6-base and googletest to build them for MinGW (sqlite3
# and postgresql-15 come as source too: build-db-libs.sh).
# Does nothing when they are all present. Works as root or through sudo.
set -euo pipefail

PACKAGES=(
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev
  wine wine64 nsis googletest
  dpkg-dev xz-utils zip unzip cmake ninja-build
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n libasio-dev libfmt-dev
  fonts-dejavu-core xvfb xauth imagemagick
  gcc make tcl postgresql postgresql-client ser2net
)
SRC_LIST=/etc/apt/sources.list.d/lintaro-deb-src.sources

if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# apt-get source needs a deb-src entry; Debian's default sources have none.
need_update=0
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' \
    'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
    "${SUDO[@]}" tee "$SRC_LIST" >/dev/null
  need_update=1
fi

if [ ${#missing[@]} -eq 0 ] && [ $need_update -eq 0 ]; then
  exit 0
fi
echo "Installing for the Windows build: ${missing[*]}"
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
if [ ${#missing[@]} -gt 0 ]; then
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
