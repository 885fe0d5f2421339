# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSEITE=<page.1.gz> -P ManSeitePruefung.cmake
# Renders the manual page as lintian does (man-db with groff's warnings on)
# and fails on any message, or when no page came out.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80
                        man --warnings -E UTF-8 -l ${SEITE}
                RESULT_VARIABLE status OUTPUT_VARIABLE seite ERROR_VARIABLE meldungen)
message("${seite}")
if(NOT status EQUAL 0 OR NOT meldungen STREQUAL "")
  message(FATAL_ERROR "man: ${status}\n${meldungen}")
endif()
foreach(abschnitt "INTERFERENZFELD(1)" "\nBEZEICHNUNG\n" "\nBESCHREIBUNG\n" "\nMENÜ\n")
  string(FIND "${seite}" "${abschnitt}" stelle)
  if(stelle LESS 0)
    message(FATAL_ERROR "not in the rendered page: ${abschnitt}")
  endif()
endforeach()
