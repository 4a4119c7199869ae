# velmo_automoc(target): AUTOMOC on a target whose sources come from a glob.
# In a build folder that exists, the moc step reruns only when one of the files
# it depended on last time changes (its sources and the project's CMake files),
# so a header or source the glob adds later would get no moc (undefined vtable,
# missing .moc). The list of the target's sources, written as a CMake file that
# is rewritten only when the glob changes it, is among those files.
function(velmo_automoc target)
  get_target_property(sorgenti ${target} SOURCES)
  list(JOIN sorgenti "\n# " testo)
  set(elenco ${CMAKE_CURRENT_BINARY_DIR}/${target}_sorgenti.cmake)
  file(CONFIGURE OUTPUT ${elenco} CONTENT "# ${testo}\n" @ONLY)
  include(${elenco})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()

# velmo_folder(name): <name>/*.cpp (minus main.cpp) become the Qt-free object
# library <name>; <name>/ui/*.cpp become the object library <name>_ui with Qt.
# The core libraries get no Qt include path, so a Qt include there fails to build.
function(velmo_folder name)
  file(GLOB core_src CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
  list(FILTER core_src EXCLUDE REGEX "/app/main\\.cpp$")
  if(core_src)
    add_library(${name} OBJECT ${core_src})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC SQLite::SQLite3 JPEG::JPEG LibEMF::LibEMF)
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  if(VELMO_APP)
    file(GLOB ui_src CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/ui/*.cpp ${PROJECT_SOURCE_DIR}/${name}/ui/*.h)
    if(ui_src)
      add_library(${name}_ui OBJECT ${ui_src})
      target_include_directories(${name}_ui PUBLIC ${PROJECT_SOURCE_DIR})
      target_link_libraries(${name}_ui PUBLIC Qt6::Widgets Qt6::PrintSupport Qt6::Charts)
      velmo_automoc(${name}_ui)
    endif()
  endif()
endfunction()

# velmo_test_flags(target): test code is compiled for a quick build, not a quick
# run; most of a cold build's time went into it. Optimised trees build it at -O1
# with line tables only (the last -O and -g given win); the program, the
# libraries the tests link and the benchmarks keep the build type's flags.
function(velmo_test_flags target)
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O1> -g1)
endfunction()

# velmo_test(name dir [ui]): one GoogleTest executable from tests/<dir>/*.cpp.
function(velmo_test name dir)
  file(GLOB src CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT src)
    return()
  endif()
  add_executable(${name} ${src})
  velmo_test_flags(${name})
  # Parsing the same Qt and GoogleTest headers once per file was most of a cold
  # build's test time: the files are compiled in batches instead. Each test
  # file keeps its own code in `namespace { namespace SPAZIO_PROVA {`, which
  # CMake names after the file's path in a batch, so that files of a batch
  # never meet (cmake/CheckSpazioProve.py).
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16
                        UNITY_BUILD_UNIQUE_ID SPAZIO_PROVA)
  # The optimised tree starts a test program once for every test, and half of
  # an empty run under the sanitizers went into relocating a position-
  # independent executable.
  target_link_options(${name} PRIVATE -no-pie)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  if(ARGN STREQUAL "ui")
    target_link_libraries(${name} PRIVATE velmo_test_support_ui velmo_ui Qt6::Test GTest::gtest)
    velmo_automoc(${name})
  else()
    target_link_libraries(${name} PRIVATE velmo_test_support velmo_core GTest::gtest_main)
  endif()
  set(ambiente "QT_QPA_PLATFORM=offscreen;VELMO_SOURCE_DIR=${PROJECT_SOURCE_DIR};VELMO_BINARY_DIR=${PROJECT_BINARY_DIR}")
  if(VELMO_SANITIZE)
    # Under the sanitizers a process costs nearly half a second before its
    # first test: each program runs all its tests in one process.
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ambiente}")
    return()
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    DISCOVERY_TIMEOUT 60)
  # gtest_discover_tests hands its PROPERTIES on as one flat list, which splits
  # an ENVIRONMENT of several variables; set it once the tests are known instead.
  set(env_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_ambiente.cmake)
  file(WRITE ${env_script} "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${ambiente}\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_script})
endfunction()
