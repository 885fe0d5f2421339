# SPDX-License-Identifier: GPL-3.0-or-later
# The rooms' arrows point only downward: every "..." include of a room's
# source names a header of a room it may use, and nothing below the front
# ends includes Qt, X11 or the browser's headers. No source keeps state in a
# function's static variable.
#   cmake -DQUELLEN=<src> -P Schichten.cmake
set(erlaubt_basis "basis/")
set(erlaubt_model "basis/|model/")
set(erlaubt_raster "basis/|raster/")
set(erlaubt_picture "basis/|model/|raster/|picture/")
set(erlaubt_regeln "basis/|model/|raster/|picture/|regeln/")
set(erlaubt_sitzung "basis/|model/|raster/|picture/|regeln/|sitzung/")
# The front ends' only door is the session: they see it and the canvas they
# present, and the rooms beneath only through it.
set(erlaubt_window "sitzung/|raster/|window/")
set(erlaubt_web "sitzung/|raster/|web/")
set(fremd "<(Q[A-Za-z]|xcb/|X11/|emscripten)")

get_filename_component(QUELLEN ${QUELLEN} ABSOLUTE)
set(fehler "")
file(GLOB raeume LIST_DIRECTORIES true RELATIVE ${QUELLEN} ${QUELLEN}/*)
foreach(raum IN LISTS raeume)
  if(NOT IS_DIRECTORY ${QUELLEN}/${raum})
    continue()
  endif()
  if(NOT DEFINED erlaubt_${raum})
    string(APPEND fehler "room ${raum} has no rule here\n")
    continue()
  endif()
  file(GLOB_RECURSE dateien ${QUELLEN}/${raum}/*.h ${QUELLEN}/${raum}/*.cpp)
  foreach(datei IN LISTS dateien)
    file(STRINGS ${datei} zeilen REGEX "^[ \t]*#[ \t]*include")
    foreach(zeile IN LISTS zeilen)
      if(zeile MATCHES "\"([^\"]+)\"")
        set(ziel ${CMAKE_MATCH_1})
        if(NOT ziel MATCHES "^(${erlaubt_${raum}})")
          string(APPEND fehler "${datei}: ${raum} may not include \"${ziel}\"\n")
        endif()
      elseif(NOT raum MATCHES "^(window|web)$" AND zeile MATCHES "${fremd}")
        string(APPEND fehler "${datei}: ${raum} may not include ${zeile}\n")
      endif()
    endforeach()
    # State lives in values and their owners: no static variable inside a
    # function (an indented static in a source file), constants aside.
    if(datei MATCHES "\\.cpp$")
      file(STRINGS ${datei} statische REGEX "^[ \t]+static[ \t]")
      foreach(zeile IN LISTS statische)
        if(NOT zeile MATCHES "static[ \t]+(constexpr|const[ \t])")
          string(APPEND fehler "${datei}: a static inside a function: ${zeile}\n")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()
if(fehler)
  message(FATAL_ERROR "${fehler}")
endif()
