# Fails when a source depends on a folder it may not depend on.
# FOLDERS: the code folders, lowest first. A folder may include its own headers
# and those of the folders in its row; its ui/ folder may also include its own
# core and the ui/ folders of those same folders. Core code never includes a
# ui/ header: that would bring Qt in.
#
# What counts as a dependency: an include of a project header, resolved as the
# compiler resolves it: beside the including file first, then from the root
# (the only include folder of the project's code), "./" and the like folded
# away. Project headers written with "../" or between angle brackets are
# refused outright. What the text does not show (an extern written in a
# source, a bare prototype) the object files do: CheckLayeringSimboli.py.
#
# Every row lists folders below the one it names. A dependency upwards is an
# exception: one file, one header, one line, with the reason it cannot be
# avoided. ECCEZIONI, when given (a test does), replaces the table.

set(sotto_platform "")
set(sotto_geometry platform)
set(sotto_controls platform geometry)
set(sotto_model platform geometry controls)
set(sotto_drawing platform geometry controls model)
set(sotto_displacement platform geometry controls model drawing)
set(sotto_report platform geometry controls model drawing displacement)
set(sotto_app platform geometry controls model drawing displacement report)

# file | header it includes | why
set(eccezioni "")

cmake_policy(VERSION 3.25)
if(DEFINED ECCEZIONI)
  set(eccezioni "${ECCEZIONI}")
endif()
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
set(errori "")
set(usate "")

# The folders code of `cartella` (a folder, or folder/ui) may depend on.
function(ammessi_per cartella risultato)
  string(REGEX REPLACE "/ui$" "" base "${cartella}")
  set(a ${base} ${sotto_${base}})
  if(cartella MATCHES "/ui$")
    list(APPEND a ${base}/ui)
    foreach(s IN LISTS sotto_${base})
      list(APPEND a ${s}/ui)
    endforeach()
  endif()
  set(${risultato} ${a} PARENT_SCOPE)
endfunction()

# Sets `risultato` to TRUE when the table excepts `cosa` in `nome`.
function(eccettuato nome cosa risultato)
  set(${risultato} FALSE PARENT_SCOPE)
  foreach(riga IN LISTS eccezioni)
    string(REPLACE "|" ";" campi "${riga}")
    list(GET campi 0 file)
    list(GET campi 1 voce)
    if(file STREQUAL nome AND voce STREQUAL cosa)
      set(${risultato} TRUE PARENT_SCOPE)
      set(usate ${usate} "${riga}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# A dependency of `nome` on folder `bersaglio`: refused with `testo` unless
# `ammessi` holds the folder or the table excepts `voce` in `nome`.
macro(dipendenza nome bersaglio voce testo)
  if(NOT "${bersaglio}" IN_LIST ammessi)
    eccettuato("${nome}" "${voce}" ok)
    if(NOT ok)
      list(APPEND errori "${testo}")
    endif()
  endif()
endmacro()

# The folder of a root-relative path: "model", "model/ui", or "" outside FOLDERS.
function(cartella_di percorso risultato)
  string(REGEX MATCH "^[a-z]+(/ui/)?" c "${percorso}")
  string(REGEX REPLACE "/$" "" c "${c}")
  string(REGEX REPLACE "/ui$" "" base "${c}")
  if(base IN_LIST FOLDERS)
    set(${risultato} ${c} PARENT_SCOPE)
  else()
    set(${risultato} "" PARENT_SCOPE)
  endif()
endfunction()

set(sorgenti "")
foreach(folder IN LISTS FOLDERS)
  if(NOT DEFINED sotto_${folder})
    list(APPEND errori "${folder}: no row in the table of cmake/CheckLayering.cmake")
    continue()
  endif()
  file(GLOB core ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  file(GLOB ui ${ROOT}/${folder}/ui/*.h ${ROOT}/${folder}/ui/*.cpp)
  list(APPEND sorgenti ${core} ${ui})
endforeach()

# --- Includes ---
foreach(f IN LISTS sorgenti)
  file(RELATIVE_PATH nome ${ROOT} ${f})
  get_filename_component(dir_nome "${f}" DIRECTORY)
  # The program's entry point starts Qt: it counts as ui code.
  if(nome STREQUAL "app/main.cpp")
    set(cartella app/ui)
  else()
    cartella_di("${nome}" cartella)
  endif()
  ammessi_per("${cartella}" ammessi)
  file(STRINGS ${f} righe REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(riga IN LISTS righe)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^\">]+)[\">].*" "\\1;\\2" parti "${riga}")
    list(GET parti 0 segno)
    list(GET parti 1 header)
    if(header MATCHES "(^|/)\\.\\.(/|$)")
      list(APPEND errori "${nome} includes ${header}: written with \"../\", write \"folder/Header.h\"")
      continue()
    endif()
    # Beside the including file first, then from the root; a header found in
    # neither is read as from the root (the build would fail on it anyway).
    get_filename_component(percorso "${header}" ABSOLUTE BASE_DIR "${dir_nome}")
    if(segno STREQUAL "<" OR NOT EXISTS "${percorso}")
      get_filename_component(percorso "${header}" ABSOLUTE BASE_DIR "${ROOT}")
    endif()
    file(RELATIVE_PATH risolto ${ROOT} ${percorso})
    cartella_di("${risolto}" bersaglio)
    if(bersaglio STREQUAL "")
      continue()
    endif()
    if(segno STREQUAL "<")
      list(APPEND errori "${nome} includes <${header}>: a project header between angle brackets, write \"${risolto}\"")
      continue()
    endif()
    dipendenza("${nome}" "${bersaglio}" "${risolto}" "${nome} includes ${risolto}")
  endforeach()
endforeach()

# An exception that nothing needs any more would let the next one in unseen.
foreach(riga IN LISTS eccezioni)
  if(NOT riga IN_LIST usate)
    string(REPLACE "|" ";" campi "${riga}")
    list(GET campi 0 file)
    list(GET campi 1 voce)
    list(APPEND errori "exception no longer needed: ${file} | ${voce}")
  endif()
endforeach()

if(errori)
  list(JOIN errori "\n  " testo)
  message(FATAL_ERROR "Dependencies across the layering (cmake/CheckLayering.cmake):\n  ${testo}")
endif()
