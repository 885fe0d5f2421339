# SPDX-License-Identifier: GPL-3.0-or-later
# A language's catalogue (PO) against the template of the source's texts
# (POT), with gettext's own tools: its directives, header and plural rule
# as msgfmt --check wants them; every text of the template translated, and
# not fuzzy (msgcmp's default takes neither as translated); and no text
# that the source no longer has. The access keys are checked with the
# program's menus (tests/sitzung/TSpracheTest.cpp).
foreach(_pruefung
        "msgfmt;--check;-o;/dev/null;${PO}"
        "msgcmp;${PO};${POT}"
        "msgcmp;--use-untranslated;${POT};${PO}")
  execute_process(COMMAND ${_pruefung} RESULT_VARIABLE _rc ERROR_VARIABLE _fehler)
  if(NOT _rc EQUAL 0)
    list(GET _pruefung 0 _werkzeug)
    message(FATAL_ERROR "${PO}: ${_werkzeug} fails:\n${_fehler}")
  endif()
endforeach()
