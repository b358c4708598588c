# Helpers shared by every module's CMakeLists.

# Our own code builds with -Wall -Wextra; TC_WERROR (on in the test script and CI) makes the
# warnings errors, so a user's build with another compiler or build type still compiles.
function(tc_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${TC_WERROR}>:-Werror>)
endfunction()

# tc_pure_library(name SOURCES ... DEPS ...): a library of the pure core. It may link only other
# pure core libraries and the standard library; no Qt, OpenGL or SQLite ever reaches it.
function(tc_pure_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  tc_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY TC_PURE_TARGETS ${name})
endfunction()

# Every test case gets a timeout, so a hang costs minutes and names the case instead of waiting
# for CI's limit. A test that needs longer passes TIMEOUT with the reason beside it.
set(TC_TEST_TIMEOUT 120)

# tc_test(name SOURCES ... DEPS ... [LABELS ...] [TIMEOUT seconds]): one GoogleTest executable,
# registered case by case.
function(tc_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${TC_TEST_TIMEOUT})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  tc_warnings(${name})
  # Test code is half of what the build compiles and runs for moments: unoptimised it compiles in
  # two thirds of the time (half under the sanitizers). The code under test keeps the build's level.
  target_compile_options(${name} PRIVATE -O0)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # LABELS goes last: an empty list there would swallow the next property's name.
  gtest_discover_tests(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}"
    DISCOVERY_TIMEOUT 60)
endfunction()
