-- The scene that lists the puzzle's packs.
return require("puzzle.pack_screens").packs()
