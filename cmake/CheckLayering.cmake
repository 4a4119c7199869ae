# Fails when a source depends on a folder it may not depend on.
# FOLDERS: the code folders, lowest first. A folder may include its own headers
# and those of the folders in its row; its ui/ folder may also include its own
# core and the ui/ folders of those same folders. Core code never includes a
# ui/ header: that would bring Qt in.
#
# What counts as a dependency:
# - an include of a project header, written as "folder/Header.h" or, for a
#   header of the same folder, "Header.h". Project headers written with "../"
#   or between angle brackets are refused outright: they would slip past.
# - a global declared `extern` in a header of one folder and defined in a
#   source of another: the declaring folder then reads what the other owns.
#
# Every row lists folders below the one it names. A dependency upwards is an
# exception: one file, one header or global, one line, with the reason it
# cannot be avoided. ECCEZIONI, when given (a test does), replaces the table.

set(sotto_platform "")
set(sotto_geometry platform)
set(sotto_controls platform geometry)
set(sotto_model platform geometry controls)
set(sotto_drawing platform geometry controls model)
set(sotto_displacement platform geometry controls model drawing)
set(sotto_report platform geometry controls model drawing displacement)
set(sotto_app platform geometry controls model drawing displacement report)

# file | header it includes, or "extern" and the global it declares | why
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

# --- Includes, and the globals each source defines or declares ---
set(definizioni "")
set(dichiarazioni "")
foreach(f IN LISTS sorgenti)
  file(RELATIVE_PATH nome ${ROOT} ${f})
  get_filename_component(dir_nome "${nome}" DIRECTORY)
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
    cartella_di("${header}" bersaglio)
    if(segno STREQUAL "<")
      if(NOT bersaglio STREQUAL "")
        list(APPEND errori "${nome} includes <${header}>: a project header between angle brackets, write \"${header}\"")
      endif()
      continue()
    endif()
    if(bersaglio STREQUAL "")
      # A header beside the including file, as the compiler finds it first.
      if(NOT EXISTS ${ROOT}/${dir_nome}/${header})
        continue()
      endif()
      set(header "${dir_nome}/${header}")
      cartella_di("${header}" bersaglio)
    endif()
    dipendenza("${nome}" "${bersaglio}" "${header}" "${nome} includes ${header}")
  endforeach()
  if(f MATCHES "\\.cpp$")
    # Definitions at file scope start in the first column.
    file(STRINGS ${f} righe REGEX "^[A-Za-z_][^;(=]*[^A-Za-z0-9_;(=]([A-Za-z_][A-Za-z0-9_]*)[ \t]*(\\[|=|;|{)")
    # A bracket left open on a line (a declaration over two lines) would join
    # every later line into one list item: read brackets as "@".
    string(REPLACE "[" "@" righe "${righe}")
    foreach(riga IN LISTS righe)
      if(NOT riga MATCHES "^(extern|static|using|namespace|typedef|return|class|struct|enum|template|friend)[^A-Za-z0-9_]")
        string(REGEX MATCH "[^A-Za-z0-9_;(=]([A-Za-z_][A-Za-z0-9_]*)[ \t]*(@|=|;|{)" m "${riga}")
        list(APPEND definizioni "${CMAKE_MATCH_1}|${nome}")
      endif()
    endforeach()
  else()
    file(STRINGS ${f} righe REGEX "^[ \t]*extern[ \t]+[^\"]")
    string(REPLACE "[" "@" righe "${righe}")
    foreach(riga IN LISTS righe)
      string(REGEX MATCH "[^A-Za-z0-9_;(=@]([A-Za-z_][A-Za-z0-9_]*)[ \t]*(@|;|$)" m "${riga}")
      if(NOT CMAKE_MATCH_1 STREQUAL "")
        list(APPEND dichiarazioni "${CMAKE_MATCH_1}|${nome}")
      endif()
    endforeach()
  endif()
endforeach()

# --- Globals declared in one folder and defined in another ---
foreach(dichiarazione IN LISTS dichiarazioni)
  string(REPLACE "|" ";" campi "${dichiarazione}")
  list(GET campi 0 globale)
  list(GET campi 1 nome)
  cartella_di("${nome}" cartella)
  ammessi_per("${cartella}" ammessi)
  foreach(d IN LISTS definizioni)
    if(NOT d MATCHES "^${globale}\\|")
      continue()
    endif()
    string(REGEX REPLACE "^[^|]*\\|" "" definita "${d}")
    cartella_di("${definita}" proprietaria)
    dipendenza("${nome}" "${proprietaria}" "extern ${globale}" "${nome} declares ${globale}, which ${definita} defines")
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
