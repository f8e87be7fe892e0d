add_playthrough(animal_rescue LEVELS 10)
