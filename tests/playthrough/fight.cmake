add_playthrough(fight LEVELS 30)
