# Sourced by the Windows scripts: where the one-time builds live, outside the
# checkout, so that every clone (CI's too) reuses them.
LINTARO_CACHE=${LINTARO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lintaro}
QT_VERSION_DEB=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
QT_VERSION=${QT_VERSION_DEB%%+*}
QT_MINGW_PREFIX="$LINTARO_CACHE/qt6-mingw-$QT_VERSION"
