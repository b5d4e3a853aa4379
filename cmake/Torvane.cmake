# One static library of the program. Its sources are listed by the caller;
# its headers are included from src/ as "<folder>/<name>.h", so that root is
# part of its interface. PUBLIC names what its headers need, PRIVATE what only
# its sources do.
function(torvane_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  set_property(GLOBAL APPEND PROPERTY TORVANE_LIBRARIES ${name})
endfunction()

# A test executable linking what it names. QT_MAIN runs the tests inside a
# QApplication (forms); otherwise the test brings its own main (gtest_main).
# Tests run on the offscreen platform.
function(torvane_test name)
  cmake_parse_arguments(ARG "QT_MAIN" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} torvane_testsupport GTest::gtest)
  if(ARG_QT_MAIN)
    target_link_libraries(${name} PRIVATE torvane_qtmain)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TZ=UTC")
endfunction()

# The libraries' graph as the architecture note draws it: one mermaid line
# for each link between the program's own targets, sorted, written at
# configure time so that a test can hold the note against it.
function(torvane_write_target_graph file)
  get_property(libraries GLOBAL PROPERTY TORVANE_LIBRARIES)
  set(lines "")
  foreach(target IN LISTS libraries ITEMS torvane)
    get_target_property(links ${target} LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(link MATCHES "^torvane_" AND NOT link STREQUAL "torvane_version")
        string(REGEX REPLACE "^torvane_" "" from "${target}")
        string(REGEX REPLACE "^torvane_" "" to "${link}")
        if(from STREQUAL "")
          set(from torvane)
        endif()
        list(APPEND lines "  ${from} --> ${to}")
      endif()
    endforeach()
  endforeach()
  list(SORT lines)
  list(REMOVE_DUPLICATES lines)
  string(REPLACE ";" "\n" lines "${lines}")
  file(WRITE ${file} "graph TD\n${lines}\n")
endfunction()
