-- The last board, from the tiles popping in to the dialog.
local menus = require "lib.menus"

menus.start("puzzle", { level = 40 })
begin_measuring()
require("lib.puzzle_player").win()
end_measuring "PuzzleGameplay"
