-- By input alone: a kill brings the police, who shoot; and the hero escapes by rope to a roof.
local player = require "lib.open_world_player"

local picture = player.pictures(arg[1], "town")
local pass_until = player.pass_until

player.start(3)
local hero, police, health = player.hero, component "KRV_Ai_Police", component "VN_Health"

while not police._Already_Police do player.hunt() end
assert(find("Socket1/Star1").active and find("Siren").active)
local officer = police._Police_xXx_0
pass_until(function() return officer.active end, 40, "officer gets out")
player.look_at(officer.position)
local before = health._Current
pass_until(function() return health._Current < before end, 20, "shot hits")
picture "police"

while officer.exists do player.attack(officer) end
assert(find("Socket5/Star5").active, "a police kill does not bring five stars")
picture "five_stars"

-- The flat-roofed building whose middle is nearest.
local building
for _, candidate in ipairs(module("openworld.town").buildings) do
  candidate.middle = vec(table.unpack(candidate.center))
  local nearer = not building or player.distance_to(candidate.middle) < player.distance_to(building.middle)
  if nearer and (candidate.kind == "flats" or candidate.kind == "office") then building = candidate end
end
local function wall_ahead()
  local way = (building.middle - hero.position):flat()
  local hit = raycast(hero.position + vec(0, 3, 0), way, 22, { layers = { "Building" } })
  return hit ~= nil
end
-- A throw that meets no wall, as when an awning or a tree is in the way, is let go of; he steps closer and tries again.
local climber = component "vFreeClimb_KRV"
local function throw_at_wall()
  assert(player.run(function() return building.middle end, wall_ahead, 60))
  player.look_at(building.middle)
  drag({ 640, 300 }, 0, 90, 0.15)
  wait(0.8)
  tap "RopeButton"
  wait(0.7)
  picture "rope"
  local deadline = now() + 6
  while not climber.dragInfo.inDrag and now() < deadline do player.pass() end
  return climber.dragInfo.inDrag
end
local throws = 1
while not throw_at_wall() do
  assert(throws < 3, "no hold on the wall")
  throws = throws + 1
  player.run(function() return building.middle end, function() return false end, 1.5)
end
picture "wall"
local grabbed_at = hero.position.y
local deadline = now() + 60
while climber.dragInfo.inDrag or not player.controller.m_Ground do
  assert(now() < deadline, "he does not reach the roof")
  if can_tap(player.stick) then stick(player.stick, 0, 1) end
  player.pass()
end
player.halt()
wait(2)
picture "roof"
assert(hero.position.y > grabbed_at + 1, "he is not on the roof")
