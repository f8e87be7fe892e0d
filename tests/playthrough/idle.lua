-- idle.lua GAME LEVEL: starts a level through the menus, then does nothing but decline every offer, and tells how the
-- level ended. tools/difficulty plays it.
require("lib.plain_player").play(arg[1], tonumber(arg[2] or 1), function() end)
