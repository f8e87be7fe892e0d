-- The plaza's bench has one sitter on each end: the same two friends until the first phone call is won, and then
-- anyone of those who may sit there.
local player = require "lib.open_world_player"

local SITTERS = 3

-- The numbers of the sitters shown on one end.
local function seated(side)
  local shown = {}
  for index = 1, SITTERS do
    if find("Bench/" .. side .. index).active then table.insert(shown, index) end
  end
  return shown
end

for _, case in ipairs { { level = 3, friends = true }, { level = 6 } } do
  player.start(case.level)
  local left, right = seated "Left", seated "Right"
  assert(#left == 1 and #right == 1, ("%d and %d sitters on the ends at level %d"):format(#left, #right, case.level))
  if case.friends then assert(left[1] == 1 and right[1] == 1, "the two friends are not on the bench") end
end

if arg[1] then
  local bench = find "Bench"
  player.hero.position = bench.position + bench.forward * 3.5
  wait(0.5)
  player.look_at(bench.position)
  screenshot(arg[1] .. "/bench.png")
end
