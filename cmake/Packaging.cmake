# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build directory. Its run-time
# dependencies come from dpkg-shlibdeps over the installed executable.
# cpack packs what the build made and builds nothing itself: the package
# test runs it while other tests run the executables it would relink.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_PACKAGE_NAME interferenzfeld)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Interferenzfeld")
# Debian's fields speak English; the summary is the synopsis line, every line
# of the description becomes one line of the extended description (at most
# 79 characters after the leading blank), an empty line a paragraph break.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interference of waves shown with phasors")
set(CPACK_PACKAGE_DESCRIPTION [[
Interferenzfeld teaches the interference of waves with phasors. On a white
field the user places point sources with the left mouse button and target
points with the right one. Every source turns a red phasor with one common
phase; every target shows a chain of green phasors, one link per source,
whose end is the sum of the waves there: a long straight chain means
constructive interference, a chain that closes on itself cancellation.

Sources and targets can be dragged and deleted, a grid spaced one
wavelength apart can be switched on and off, and the wavelength can be
changed. The program speaks German or English, as the user's language is.]])
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Debian's directory mode, whatever the umask of the one who packs.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${IFELD_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland platform: without it a Wayland desktop runs the program
# through Xwayland (blurred where the screen is scaled). Qt's translations:
# without them Qt's own texts (the memo's context menu) stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

# Stripping for the package also drops what strip keeps and serves nobody
# there, the compilers' .comment and a bare .note section, as Debian's
# dh_strip does. Runs after the executable's own install rule.
if(IFELD_WINDOW)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:interferenzfeld>\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endif()

include(CPack)

# Each builds the package in a scratch directory of its own (see the script).
if(IFELD_WINDOW)
  foreach(_pruefung lintian versionen)
    add_test(NAME paket.${_pruefung}
             COMMAND ${CMAKE_COMMAND} -DPRUEFUNG=${_pruefung} -DCPACK=${CMAKE_CPACK_COMMAND}
                     -DCPACK_CONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake
                     -DARBEIT=${CMAKE_BINARY_DIR}/paket-${_pruefung}
                     -DVERSION=${PROJECT_VERSION} -DDATUM=${IFELD_RELEASE_DATE}
                     -P ${PROJECT_SOURCE_DIR}/tests/paket/PaketPruefung.cmake)
    # Not in the sanitizers' build: lintian judges the shipped build.
    set_tests_properties(paket.${_pruefung} PROPERTIES TIMEOUT 300 LABELS "paket;e2e")
  endforeach()
endif()
