# Fails when a source includes a header of a folder it may not depend on.
# FOLDERS: the code folders, lowest first. A folder may include its own headers
# and those of the folders in its row; its ui/ folder may also include its own
# core and the ui/ folders of those same folders. Core code never includes a
# ui/ header: that would bring Qt in.
#
# Every row lists folders below the one it names. A dependency upwards is an
# exception: one header, one line, with the reason it cannot be avoided.

set(sotto_platform "")
set(sotto_geometry platform)
set(sotto_controls platform geometry)
set(sotto_model platform geometry controls)
set(sotto_drawing platform geometry controls model)
set(sotto_report platform geometry controls model drawing)
set(sotto_displacement platform geometry controls model drawing report)
set(sotto_app platform geometry controls model drawing report displacement)

# folder | header it may include | why
set(eccezioni
  "geometry|controls/Unita.h|dimension lines print lengths in the unit the user chose for them"
  "controls|model/MessaggiVerifica.h|the error list takes its texts from the verification message table"
  "model|drawing/Didascalia.h|the project stores the captions of its drawings"
  "model|drawing/Impaginatore.h|the project stores the page layout of its drawings"
  "model|displacement/Accelerogrammi.h|the project stores the accelerograms of its displacement models"
  "model|displacement/OpzioniModello.h|the project stores the options of its displacement models"
  "model|displacement/Modello.h|the project opens, saves and deletes its displacement models with itself"
  "model|displacement/ModelloCorrente.h|the project opens, saves and deletes its displacement models with itself"
  "model|displacement/GestioneModelli.h|the project opens, saves and deletes its displacement models with itself"
  "model|displacement/GeneraModello.h|the project makes the model of a failure mechanism that its list does not hold"
)

cmake_policy(VERSION 3.25)
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
set(errori "")
foreach(folder IN LISTS FOLDERS)
  if(NOT DEFINED sotto_${folder})
    list(APPEND errori "${folder}: no row in the table of cmake/CheckLayering.cmake")
    continue()
  endif()
  set(eccezioni_folder "")
  foreach(riga IN LISTS eccezioni)
    string(REPLACE "|" ";" campi "${riga}")
    list(GET campi 0 da)
    list(GET campi 1 header)
    if(da STREQUAL folder)
      list(APPEND eccezioni_folder ${header})
    endif()
  endforeach()
  foreach(livello core ui)
    if(livello STREQUAL core)
      file(GLOB files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
      list(FILTER files EXCLUDE REGEX "/app/main\\.cpp$")
      set(ammessi ${folder} ${sotto_${folder}})
    else()
      # The program's entry point starts Qt: it counts as ui code.
      file(GLOB files ${ROOT}/${folder}/ui/*.h ${ROOT}/${folder}/ui/*.cpp ${ROOT}/${folder}/main.cpp)
      set(ammessi ${folder} ${folder}/ui ${sotto_${folder}})
      foreach(s IN LISTS sotto_${folder})
        list(APPEND ammessi ${s}/ui)
      endforeach()
    endif()
    foreach(f IN LISTS files)
      file(STRINGS ${f} righe REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
      foreach(riga IN LISTS righe)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${riga}")
        string(REGEX MATCH "^[a-z]+(/ui/)?" cartella "${header}")
        string(REGEX REPLACE "/$" "" cartella "${cartella}")
        string(REGEX REPLACE "/ui$" "" base "${cartella}")
        if(NOT base IN_LIST FOLDERS)
          continue()
        endif()
        if(cartella IN_LIST ammessi OR header IN_LIST eccezioni_folder)
          continue()
        endif()
        file(RELATIVE_PATH nome ${ROOT} ${f})
        list(APPEND errori "${nome} includes ${header}")
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(errori)
  list(JOIN errori "\n  " testo)
  message(FATAL_ERROR "Includes across the layering (cmake/CheckLayering.cmake):\n  ${testo}")
endif()
