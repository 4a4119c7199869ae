# Fails when a test file's code does not sit in a namespace of its own.
# The test files of a program are compiled together in batches, and a helper
# of one file would otherwise meet another file's helper of the same name, or
# quietly win its overloads. Every tests/<folder>[/ui]/<Name>.cpp opens
#   namespace {
#   namespace prova_<folder>[_ui]_<Name> {
# before any code: only comments, blank lines and preprocessor lines above.
# ROOT: the tests folder; FOLDERS: the program's folders, comma-separated.
cmake_policy(VERSION 3.25)
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
set(bad "")
foreach(folder IN LISTS FOLDERS)
  file(GLOB files RELATIVE ${ROOT} ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/ui/*.cpp)
  foreach(rel IN LISTS files)
    string(REGEX REPLACE "\\.cpp$" "" nome "${rel}")
    string(REPLACE "/" "_" nome "${nome}")
    file(STRINGS ${ROOT}/${rel} righe)
    set(stato "prima")
    foreach(riga IN LISTS righe)
      if(stato STREQUAL "prima")
        if(riga STREQUAL "namespace {")
          set(stato "anonimo")
        elseif(NOT riga MATCHES "^[ \t]*(#|//|$)")
          break()
        endif()
      elseif(stato STREQUAL "anonimo")
        if(riga STREQUAL "namespace prova_${nome} {")
          set(stato "ok")
        endif()
        break()
      endif()
    endforeach()
    if(NOT stato STREQUAL "ok")
      list(APPEND bad "${rel}")
    endif()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad ", " elenco)
  message(FATAL_ERROR "test files whose code is not in a namespace of their own (namespace { namespace prova_<folder>_<Name> {): ${elenco}")
endif()
