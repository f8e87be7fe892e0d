# A level of each game, won without a touch screen.
foreach(level IN ITEMS shoot.8 transform.8 fight.5 city_rescue.1 animal_rescue.5 stunt.2 puzzle.9 open_world.1 open_world.3)
  string(REPLACE . ";" arguments ${level})
  add_playtest(keyboard.${level} playthrough --playthrough tests/playthrough/keyboard.lua ${arguments})
endforeach()
