# One static library of the program. Its sources are listed by the caller;
# its headers are included from src/ as "<folder>/<name>.h", so that root is
# part of its interface. PUBLIC names what its headers need, PRIVATE what only
# its sources do.
function(torvane_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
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
