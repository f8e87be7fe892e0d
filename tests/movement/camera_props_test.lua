-- The open world's camera keeps out of a tree's leaves as it keeps out of walls, however the player turns it.
local player = require "lib.open_world_player"

-- The leaves of a tree, as a box about its origin.
local CROWN_MIDDLE, CROWN_HALF = vec(0, 4.5, 0), vec(1.8, 1.7, 1.8)

player.open_town { crowd = false, police = false }
local hero, lens = player.hero, find "HeroLens"

local trees = {}
for _, collider in ipairs(components "physics.BoxCollider") do
  if collider.object.name == "Tree" then trees[#trees + 1] = collider.object end
end
local tree = player.nearest(trees)

local function in_leaves()
  local offset = lens.position - tree.position - CROWN_MIDDLE
  return math.abs(offset.x) < CROWN_HALF.x and math.abs(offset.y) < CROWN_HALF.y and math.abs(offset.z) < CROWN_HALF.z
end

-- He stands a camera's length in front of the tree, and the player turns the view to look past him at the street and
-- tilts it down bit by bit, so that the camera rises behind him into the leaves.
local away = (hero.position - tree.position):flat():normalized()
player.run_to(tree.position + away * 4.6, 0.4)
away = (hero.position - tree.position):flat():normalized()
for _ = 1, 10 do
  local right = (away:heading() - lens.forward:heading() + 180) % 360 - 180
  if math.abs(right) < 1.5 then break end
  drag({ 640, 420 }, right * 3, 0, 0.1)
  wait(0.6)
end
local deepest = false
for _ = 1, 8 do
  drag({ 640, 420 }, 0, -12, 0.1)
  wait(0.4)
  deepest = deepest or in_leaves()
end
if arg[1] then screenshot(arg[1] .. "/camera_by_tree.png") end
assert(not deepest, "the camera went into the leaves of the tree at " .. tostring(tree.position))
