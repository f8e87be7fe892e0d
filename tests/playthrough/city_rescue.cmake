add_playthrough(city_rescue LEVELS 10)
