-- The punching bag on the plaza swings and sparks under the hero's punch.
local player = require "lib.open_world_player"

local UPRIGHT = 0.999

player.open_town { crowd = false, police = false }
local bag, spark = find "PracticeBag", find "BagHit"
local swing = find "BagSwing/Bag"
assert(not spark.active and swing.up.y > UPRIGHT, "the bag moves before it is hit")
assert(player.approach(find "PracticeBag/Pad", 1.2, 30), "he does not reach the bag")
player.look_at(bag.position)
local deadline = now() + 10
while not spark.active do
  assert(now() < deadline, "punches do not spark on the bag")
  if can_tap "Punch" then tap "Punch" end
  player.pass(10)
end
if arg[1] then screenshot(arg[1] .. "/practice_bag.png") end
local swung = false
for _ = 1, 20 do
  step(1)
  swung = swung or swing.up.y < UPRIGHT
end
assert(swung, "the bag does not swing under the blow")
wait(1)
assert(swing.up.y > UPRIGHT, "the bag does not settle")
