-- The scene that lists the levels of one pack.
return require("puzzle.pack_screens").levels()
