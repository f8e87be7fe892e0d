add_playthrough(open_world LEVELS 12 CHECK 1 2 3 4 5)
