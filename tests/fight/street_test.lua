-- The street's floor is laid in tiles, and the one that the fight has left a whole tile behind moves on to the front.

local fighter = require "lib.fighter"

local TILE = 40

local function start_of(tile) return find("FloorTile" .. tile).position.x end

fighter.start { level = 26, hero = 2, powers = 4 }
local first, second = start_of(0), start_of(1)
fighter.fight(function() return fighter.hero().position.x < first - 2 * TILE - 2 end)
step(2)
if arg[1] then screenshot(arg[1] .. "/street.png") end
assert(start_of(0) == first - 3 * TILE, "the first tile lies in front of the third")
assert(start_of(1) == second, "and the second, under the hero, stays")
