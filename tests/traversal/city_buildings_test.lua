-- The open-world hero climbs each kind of tall building to its first roof, by the keyboard alone.
local player = require "player"

local PLACE = vec(-60, 0, 20)

for _, kind in ipairs { "tower", "spire", "office", "flats", "shop", "warehouse", "hospital" } do
  player.start("vFreeClimb_KRV", PLACE + vec(2, 0, -12), ([[require("art.city.buildings").new {
    kind = %q, position = { %f, 0, %f }, tag = "FreeClimb", layer = "Building" }]]):format(kind, PLACE.x, PLACE.z))
  key("W", true)
  wait_until(player.hanging, 5, "the grab of the " .. kind)
  wait(1)
  if arg[1] then screenshot(("%s/%s_wall.png"):format(arg[1], kind)) end
  wait_until(function() return player.climber.inClimbUp end, 40, "the top of the " .. kind)
  key("W", false)
  local edge = player.hero.position.y + 1.7
  wait(1.5)
  if arg[1] then screenshot(("%s/%s_top.png"):format(arg[1], kind)) end
  player.check(math.abs(player.hero.position.y - edge) < 0.2, "fell off the " .. kind)
end

player.start("vFreeClimb_KRV", vec(0, 0, 3))
key "Space"
wait(1)
player.check(player.hanging(), "Space did not grab the wall")
key "Space"
player.check_in_control(0, "letting go by Space")
