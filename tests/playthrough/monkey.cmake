# Short runs; tools/soak makes the long ones.
foreach(game IN ITEMS menus shoot transform fight city_rescue animal_rescue stunt puzzle open_world)
  add_playtest(monkey.${game} playthrough tests/playthrough/monkey.lua 120 ${game})
  if(NOT game STREQUAL menus)
    add_playtest(handover.${game} playthrough --playthrough tests/playthrough/handover.lua ${game} 1)
    add_playtest(nonsense.${game} playthrough tests/playthrough/nonsense.lua ${game})
  endif()
endforeach()

add_test(NAME kills COMMAND ${CMAKE_SOURCE_DIR}/tests/app/kill_test.sh ${CMAKE_BINARY_DIR} 12)
set_tests_properties(kills PROPERTIES LABELS script TIMEOUT 300)
