# Where `cmake --install` and the .deb put the programs: the two executables
# in bin, the catalogue beside them in share/lintaro (the programs look there
# first), a desktop entry with the icon where a Linux desktop finds them, and
# the udev rule that lets the user at the seat open USB serial adapters.
include(GNUInstallDirs)

install(TARGETS lintaro lintaro-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintaro)

if(UNIX AND NOT APPLE)
  install(FILES packaging/lintaro.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  # The window's own icon; the same PNG the window sets on itself.
  install(FILES assets/img/icon.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/96x96/apps
          RENAME lintaro.png)
  # lib/udev, not the multiarch libdir: udev reads /usr/lib/udev/rules.d
  # (and /usr/local/lib/udev/rules.d), nothing deeper.
  install(FILES packaging/linux/70-lintaro-serial.rules DESTINATION lib/udev/rules.d)
endif()

# The .deb: `cpack -G DEB` in the build directory.
set(CPACK_PACKAGE_NAME "lintaro")
set(CPACK_PACKAGE_VENDOR "Lintaro")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Configure a grid-connected solar inverter over RS-485 and update its firmware")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lintaro developers <lintaro@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION "electronics")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/lintaro")
# Debian 12's runtime libraries of what the programs link.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), qt6-qpa-plugins, libfmt9, zlib1g, libsqlite3-0, libpq5, libstdc++6, libc6")
# Qt's own catalogues: the buttons of the dialogs in the window's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# Reload udev's rules after install and removal; harmless without udev.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    "${CMAKE_CURRENT_SOURCE_DIR}/packaging/linux/postinst;${CMAKE_CURRENT_SOURCE_DIR}/packaging/linux/postrm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
