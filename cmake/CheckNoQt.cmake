# Fails when a source outside a ui/ folder includes a Qt header.
# FOLDERS: every code folder of the program, comma-separated. The program's
# entry point, app/main.cpp, starts Qt and is built with the ui code.
cmake_policy(VERSION 3.25)
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
set(bad "")
foreach(folder IN LISTS FOLDERS)
  file(GLOB files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  list(FILTER files EXCLUDE REGEX "/app/main\\.cpp$")
  foreach(f IN LISTS files)
    file(STRINGS ${f} hits REGEX "^[ \t]*#[ \t]*include[ \t]*<Q[A-Za-z]+(/[A-Za-z]+)?>")
    if(hits)
      list(APPEND bad "${f}")
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "Qt included in core code: ${bad}")
endif()
