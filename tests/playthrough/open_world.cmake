add_playthrough(open_world LEVELS 5)
