# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPRUEFUNG=lintian|versionen -DCPACK=<cpack> -DCPACK_CONFIG=<CPackConfig.cmake>
#       -DARBEIT=<scratch dir> -DVERSION=<project version> -DDATUM=<YYYY-MM-DD>
#       -P PaketPruefung.cmake
# Builds the Debian package from what the build made, then
#   lintian:   lintian accepts it: no error and no warning;
#   versionen: the package, its changelog, its AppStream release entry and its
#              manual pages, German and English, all carry the project's
#              version and release day.

function(ausfuehren ergebnis)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE ausgabe
                  ERROR_VARIABLE fehler)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}: ${status}\n${ausgabe}${fehler}")
  endif()
  set(${ergebnis} "${ausgabe}" PARENT_SCOPE)
  set(${ergebnis}_FEHLER "${fehler}" PARENT_SCOPE)
endfunction()

function(gleich was soll ist)
  if(NOT "${ist}" STREQUAL "${soll}")
    message(SEND_ERROR "${was}: '${ist}', expected '${soll}'")
  endif()
endfunction()

file(REMOVE_RECURSE ${ARBEIT})
# Packed under a lax umask, so that a mode taken from it shows.
ausfuehren(bau sh -c "umask 002 && exec \"$@\"" sh
           ${CPACK} -G DEB --config ${CPACK_CONFIG} -B ${ARBEIT})
file(GLOB debs ${ARBEIT}/*.deb)
list(LENGTH debs anzahl)
if(NOT anzahl EQUAL 1)
  message(FATAL_ERROR "expected one package in ${ARBEIT}, found: ${debs}\n${bau}")
endif()

if(PRUEFUNG STREQUAL "lintian")
  # Info tags are listed for the reader; errors and warnings fail.
  execute_process(COMMAND lintian --display-info --fail-on error,warning ${debs}
                  RESULT_VARIABLE status OUTPUT_VARIABLE befund ERROR_VARIABLE befund)
  message("${befund}")
  if(NOT status EQUAL 0 OR befund MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian: ${status}")
  endif()

elseif(PRUEFUNG STREQUAL "versionen")
  ausfuehren(paketversion dpkg-deb -f ${debs} Version)
  string(STRIP "${paketversion}" paketversion)
  gleich("package version" "${VERSION}" "${paketversion}")
  # Wayland desktops need Qt's Wayland platform, which no library pulls in.
  ausfuehren(empfohlen dpkg-deb -f ${debs} Recommends)
  string(STRIP "${empfohlen}" empfohlen)
  gleich("package recommends" "qt6-wayland, qt6-translations-l10n" "${empfohlen}")

  set(wurzel ${ARBEIT}/wurzel)
  ausfuehren(_ dpkg-deb -x ${debs} ${wurzel})

  # dpkg's own parser reads the changelog and warns about what it cannot
  # parse; lintian checks the weekday.
  ausfuehren(_ gzip -dc ${wurzel}/usr/share/doc/interferenzfeld/changelog.gz)
  file(WRITE ${ARBEIT}/changelog "${_}")
  ausfuehren(cl dpkg-parsechangelog -l ${ARBEIT}/changelog -S Version)
  gleich("changelog warnings" "" "${cl_FEHLER}")
  string(STRIP "${cl}" cl)
  gleich("changelog version" "${VERSION}" "${cl}")
  ausfuehren(zeit dpkg-parsechangelog -l ${ARBEIT}/changelog -S Timestamp)
  string(STRIP "${zeit}" zeit)
  ausfuehren(sollzeit date -u -d "${DATUM} 00:00:00" +%s)
  string(STRIP "${sollzeit}" sollzeit)
  gleich("changelog date (seconds since 1970)" "${sollzeit}" "${zeit}")

  file(GLOB metainfo ${wurzel}/usr/share/metainfo/*.metainfo.xml)
  file(READ "${metainfo}" xml)
  string(REGEX MATCH "<release version=\"([^\"]*)\" date=\"([^\"]*)\"" _ "${xml}")
  gleich("AppStream release version" "${VERSION}" "${CMAKE_MATCH_1}")
  gleich("AppStream release date" "${DATUM}" "${CMAKE_MATCH_2}")

  # German's manual page where man looks for every language without one of
  # its own, English's where man-db looks for English, and no other: man
  # itself finds each for a locale of its language.
  set(mandir ${wurzel}/usr/share/man)
  file(GLOB_RECURSE seiten RELATIVE ${mandir} ${mandir}/*)
  list(SORT seiten)
  gleich("manual pages" "en/man1/interferenzfeld.1.gz;man1/interferenzfeld.1.gz" "${seiten}")
  foreach(seite "man1;Benutzerbefehle;de_DE.UTF-8" "man1;Benutzerbefehle;C"
                "en/man1;User Commands;en_GB.UTF-8")
    list(GET seite 0 ort)
    list(GET seite 1 teil)
    list(GET seite 2 locale)
    ausfuehren(gefunden ${CMAKE_COMMAND} -E env MANPATH=${mandir}
               man -L ${locale} -w interferenzfeld)
    string(STRIP "${gefunden}" gefunden)
    gleich("manual page for ${locale}" "${mandir}/${ort}/interferenzfeld.1.gz" "${gefunden}")
    ausfuehren(man gzip -dc ${mandir}/${ort}/interferenzfeld.1.gz)
    string(REGEX MATCH "\n(\\.TH [^\n]*)" _ "${man}")
    gleich("manual page header in ${ort}" ".TH INTERFERENZFELD 1 \"${DATUM}\" \"Interferenzfeld ${VERSION}\" \"${teil}\"" "${CMAKE_MATCH_1}")
  endforeach()

else()
  message(FATAL_ERROR "PRUEFUNG must be lintian or versionen, not '${PRUEFUNG}'")
endif()
