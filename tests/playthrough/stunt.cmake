add_playthrough(stunt LEVELS 10)
