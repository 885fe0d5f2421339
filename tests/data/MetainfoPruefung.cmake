# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DMETAINFO=<file> -P MetainfoPruefung.cmake
# appstreamcli validate --pedantic on the generated metainfo; fails on any
# finding, pedantic hints included, but one: the component ID keeps its
# capital letter, after the reverse-DNS naming of the desktop entry
# specification, which AppStream only pedantically advises against.
execute_process(COMMAND appstreamcli validate --pedantic --explain --no-net ${METAINFO}
                RESULT_VARIABLE status OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
message("${ausgabe}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "appstreamcli: ${status}")
endif()
string(REGEX MATCHALL "(^|\n)[EWIP]: [^\n]*" funde "${ausgabe}")
foreach(fund IN LISTS funde)
  if(NOT fund MATCHES "^\n?P: [^ ]+: cid-contains-uppercase-letter$")
    message(FATAL_ERROR "finding: ${fund}")
  endif()
endforeach()
