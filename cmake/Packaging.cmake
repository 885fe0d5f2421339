# The Debian package: `cpack -G DEB` in the build directory. Its run-time
# dependencies come from dpkg-shlibdeps over the installed executable.
# cpack packs what the build made and builds nothing itself: the package
# test runs it while other tests run the executables it would relink.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_PACKAGE_NAME interferenzfeld)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Interferenzfeld")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Interferenz von Wellen mit Zeigern veranschaulichen")
set(CPACK_PACKAGE_DESCRIPTION
    "Quellen und Zielpunkte werden mit der Maus auf ein weißes Feld gesetzt; jede Quelle dreht einen roten Zeiger, jedes Ziel zeigt eine Kette grüner Zeiger, deren Ende die Summe der Wellen dort ist.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://interferenzfeld.invalid/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Interferenzfeld <interferenzfeld@interferenzfeld.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
