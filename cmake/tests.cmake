# Unit tests (tests/**/*_test.cpp), script tests (tests/**/*_test.lua) and playthroughs.

find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB test_sources CONFIGURE_DEPENDS tests/support/*.cpp)
set(test_scripts)
foreach(folder IN LISTS SOURCE_FOLDERS ITEMS art app)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
  file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} tests/${folder}/*_test.lua)
  list(APPEND test_sources ${sources})
  list(APPEND test_scripts ${scripts})
endforeach()

add_executable(unit-tests ${test_sources})
target_include_directories(unit-tests PRIVATE tests)
target_compile_options(unit-tests PRIVATE -O0)
target_precompile_headers(unit-tests PRIVATE ${COMMON_HEADERS} <gtest/gtest.h>)
target_link_libraries(unit-tests PRIVATE ${SOURCE_FOLDERS} GTest::gtest_main GTest::gmock)
gtest_discover_tests(unit-tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS unit)

function(add_playtest name label)
  add_test(NAME ${name} COMMAND playtest ${ARGN} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT 900)
endfunction()

# add_playthrough(<game> LEVELS <count> [CHECK <level>...]) runs tests/playthrough/<game>.lua once for each level.
# With CHECK, ./check plays only those and leaves the others to ./check --all.
function(add_playthrough game)
  cmake_parse_arguments(ARG "" LEVELS CHECK ${ARGN})
  foreach(level RANGE 1 ${ARG_LEVELS})
    set(label playthrough)
    if(ARG_CHECK AND NOT level IN_LIST ARG_CHECK)
      set(label long)
    endif()
    add_playtest(${game}.${level} ${label} --playthrough tests/playthrough/${game}.lua ${level})
  endforeach()
endfunction()

add_playtest(content script --check-content)
add_playtest(playthrough_guard script --playthrough tests/app/playthrough_guard.lua)
foreach(script IN LISTS test_scripts)
  add_playtest(${script} script ${script})
endforeach()

add_test(NAME unplaced COMMAND ${CMAKE_SOURCE_DIR}/tests/app/unplaced_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(unplaced PROPERTIES LABELS script TIMEOUT 300)

add_test(NAME window COMMAND xvfb-run --auto-servernum --server-args "-screen 0 1280x720x24"
                             ${CMAKE_SOURCE_DIR}/tests/app/window_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(window PROPERTIES LABELS script TIMEOUT 300)
add_test(NAME real_window_rescue COMMAND xvfb-run --auto-servernum --server-args "-screen 0 1280x720x24"
                                         ${CMAKE_SOURCE_DIR}/tests/app/real_window_rescue.sh ${CMAKE_BINARY_DIR})
set_tests_properties(real_window_rescue PROPERTIES LABELS "script;long" TIMEOUT 900)
add_test(NAME start COMMAND ${CMAKE_SOURCE_DIR}/tests/app/start_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(start PROPERTIES LABELS script TIMEOUT 120)

file(GLOB playthrough_lists CONFIGURE_DEPENDS tests/playthrough/*.cmake)
foreach(list IN LISTS playthrough_lists)
  include(${list})
endforeach()
