-- Wherever the hero stands and looks, a police car sets out unseen and gets to him.
local player = require "lib.open_world_player"

local HALF_VIEW = 45

player.open_town { crowd = false }
local police, lens = component "KRV_Ai_Police", find "HeroLens"

local faults = {}
for _, spot in ipairs {
  vec(27, 0, 27), vec(27, 0, -27), vec(27, 0, 0), vec(35, 0, 54), vec(0, 0, -35), vec(-81, 0, 100), vec(8, 0, -8),
  vec(-54, 0, 19), vec(-19, 0, -110), vec(90, 0, 72),
} do
  for _, view in ipairs { vec(0, 0, 9), vec(9, 0, 0), vec(-7, 0, -7) } do
    player.hero.position = spot
    wait(1.5)
    player.look_at(spot + view)
    police:Btn_Police_Create(true)
    local car, officers = police._PoliceCar_xXx, { police._Police_xXx_0, police._Police_xXx_1 }
    local bearing = ((car.position - lens.position):heading() - lens.forward:heading() + 180) % 360 - 180
    if math.abs(bearing) < HALF_VIEW or player.distance_to(car.position) < police.DisTance_xXx then
      table.insert(faults, ("it appears in view at %s"):format(spot))
    end
    local deadline = now() + 15
    while not officers[1].active and now() < deadline do player.pass() end
    if not officers[1].active then table.insert(faults, ("it does not get to %s"):format(spot)) end
    destroy(car)
    for _, officer in ipairs(officers) do destroy(officer) end
    wait(0.2)
  end
end
assert(#faults == 0, table.concat(faults, "\n"))
