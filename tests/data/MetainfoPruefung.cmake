# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DMETAINFO=<file> -P MetainfoPruefung.cmake
# appstreamcli validate --pedantic on the generated metainfo; fails on any
# finding, pedantic hints included, but one: the component ID keeps its
# capital letters, named in reverse-DNS order like the desktop entry it
# belongs to; AppStream only pedantically advises against capitals.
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
