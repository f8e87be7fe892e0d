# The one-button and idle players of tools/difficulty, once in each game, so that a change that breaks them shows.
foreach(game IN ITEMS shoot transform fight city_rescue animal_rescue stunt open_world puzzle)
  add_playtest(idle.${game} playthrough --playthrough tests/playthrough/idle.lua ${game} 1)
  if(NOT game STREQUAL puzzle)
    add_playtest(one_button.${game} playthrough --playthrough tests/playthrough/one_button.lua ${game} 1)
  endif()
endforeach()
