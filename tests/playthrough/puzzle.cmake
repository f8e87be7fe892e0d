add_playthrough(puzzle LEVELS 40)
