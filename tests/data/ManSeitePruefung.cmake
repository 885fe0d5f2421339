# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSEITE=<page.1.gz> -DSPRACHE=<language> -DKATALOG=<language.po, or
#       the template for German> -P ManSeitePruefung.cmake
# Renders the manual page as lintian does (man-db with groff's warnings on)
# and fails on any message, or when no page came out, or when it lacks a
# heading of its language's page. Then fails when the page leaves out a
# menu caption as the program shows it in that language: every text the
# catalogue notes as a menu caption, translated (German: the text itself),
# without its access key's mark.
function(darstellen ergebnis)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80 ${ARGN}
                          man --warnings -E UTF-8 -l ${SEITE}
                  RESULT_VARIABLE status OUTPUT_VARIABLE seite ERROR_VARIABLE meldungen)
  if(NOT status EQUAL 0 OR NOT meldungen STREQUAL "")
    message(FATAL_ERROR "man: ${status}\n${meldungen}")
  endif()
  set(${ergebnis} "${seite}" PARENT_SCOPE)
endfunction()

darstellen(seite)
message("${seite}")
set(abschnitte_de "\nBEZEICHNUNG\n" "\nBESCHREIBUNG\n" "\nMENÜ\n" "\nSPRACHE\n")
set(abschnitte_en "\nNAME\n" "\nDESCRIPTION\n" "\nMENU\n" "\nLANGUAGE\n")
if(NOT DEFINED abschnitte_${SPRACHE})
  message(FATAL_ERROR "no headings known for the page in '${SPRACHE}': add them here")
endif()
foreach(abschnitt "INTERFERENZFELD(1)" ${abschnitte_${SPRACHE}})
  string(FIND "${seite}" "${abschnitt}" stelle)
  if(stelle LESS 0)
    message(FATAL_ERROR "not in the rendered page: ${abschnitt}")
  endif()
endforeach()

# The captions, each on one msgid and one msgstr line in the catalogue.
file(READ ${KATALOG} katalog)
set(notiz "#\\. a menu caption")
string(REGEX MATCHALL "${notiz}" notizen "${katalog}")
string(REGEX MATCHALL "${notiz}[^\n]*\n(#[^\n]*\n)*msgid \"[^\n]*\"\nmsgstr \"[^\n]*\"" eintraege
       "${katalog}")
list(LENGTH notizen anzahl)
list(LENGTH eintraege gelesen)
if(anzahl EQUAL 0 OR NOT gelesen EQUAL anzahl)
  message(FATAL_ERROR "${KATALOG}: ${gelesen} of ${anzahl} menu captions read")
endif()

# Without hyphens at line ends, and every run of blanks one space, so that
# a caption broken over two lines is found.
darstellen(text MANROFFOPT=-rHY=0)
string(REGEX REPLACE "[ \n]+" " " text "${text}")
foreach(eintrag IN LISTS eintraege)
  string(REGEX MATCH "\nmsgid \"([^\n]*)\"\nmsgstr \"([^\n]*)\"$" _ "${eintrag}")
  if(SPRACHE STREQUAL "de")
    set(titel "${CMAKE_MATCH_1}")
  else()
    set(titel "${CMAKE_MATCH_2}")
  endif()
  string(REPLACE "\\\"" "\"" titel "${titel}")
  string(REPLACE "&&" "\n" titel "${titel}")
  string(REPLACE "&" "" titel "${titel}")
  string(REPLACE "\n" "&" titel "${titel}")
  string(STRIP "${titel}" titel)
  if(titel STREQUAL "")
    message(FATAL_ERROR "${KATALOG}: a menu caption without text:\n${eintrag}")
  endif()
  string(FIND "${text}" "${titel}" stelle)
  if(stelle LESS 0)
    message(SEND_ERROR "the menu caption '${titel}' is not in the page")
  endif()
endforeach()
