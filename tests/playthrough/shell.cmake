add_playthrough(shell LEVELS 1)
