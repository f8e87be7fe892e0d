add_playthrough(transform LEVELS 100 CHECK 1 2 3 4 5 6 7 8 40)
