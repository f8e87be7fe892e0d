-- The hero's target finder in the town is the camera's: of two people ahead, the nearer is his target, wears the only
-- marker and draws the red reticle, and his fire turns him to face it; looking away leaves no marker, and the reticle
-- glides back white round the crosshair, also on a new screen size, as it does when the pause panel switches it off.
-- The finder by reach stands down, and its distance badge with it. With a folder as its argument it saves pictures.
local menus = require "lib.menus"
local player = require "lib.open_world_player"

local take = player.pictures(arg[1], "target_finder")
local NEAR, FAR = 7, 12 -- metres ahead of the hero

player.open_town { police = false }
component("CreateAI").enabled = false
local hero, lens = player.hero, find "HeroLens"
local reticle, crosshair = find "TargetReticle", find "Crosshair"
assert(not find("TargetDistance").active, "the distance badge of the finder that stands down is up")

-- Two of the town's people ahead of him, the nearer one second, and nobody else near.
local people = tagged "Human"
assert(#people >= 2, "too few people in town")
for index = 3, #people do people[index].position = people[index].position + vec(300, 0, 0) end
for _, tag in ipairs { "TrafficCar", "TrafficBike" } do
  for _, vehicle in ipairs(tagged(tag)) do vehicle.position = vehicle.position + vec(300, 0, 300) end
end
local ahead = lens.forward:flat():normalized()
local far, near = people[1], people[2]
far.position = hero.position + ahead * FAR
near.position = hero.position + ahead * NEAR + vec(ahead.z, 0, -ahead.x) * 2

local function middle_x(thing)
  local area = screen_area(thing)
  return (area.left + area.right) / 2
end
local function is_red() return component("ui.Image", reticle).color.g == 0 end

wait(0.5)
assert(is_red(), "the reticle does not lock on")
assert(math.abs(middle_x(reticle) - middle_x(near:find "Aim")) < 12, "the reticle is not on the nearer person")
assert(near:find("Aim").active and not far:find("Aim").active, "the marker is not on the nearer person alone")
take "locked"

tap "Fire"
wait(0.3)
local towards = (near.position - hero.position):flat():normalized()
assert(hero.forward:flat():normalized():dot(towards) > 0.99, "his fire does not turn him to his target")

-- The pause panel's switch parks the reticle, though he keeps his target.
local function switch_reticle(face)
  menus.tap "Pause"
  menus.tap(face)
  menus.tap "Resume"
  wait(1)
end
switch_reticle "ReticleOn"
assert(not is_red() and math.abs(middle_x(reticle) - middle_x(crosshair)) < 2, "the switched-off reticle still aims")
assert(near:find("Aim").active, "the switched-off reticle takes his target away")
switch_reticle "ReticleOff"
assert(is_red(), "the reticle does not come back on")

wait(1)
resize(1600, 720) -- The reticle's resting place goes with the screen's layout.
drag({ 800, 420 }, 560, 0, 0.15)
wait(1)
assert(not is_red(), "the reticle stays red with nobody in view")
assert(math.abs(middle_x(reticle) - middle_x(crosshair)) < 2, "the reticle does not come back to the crosshair")
for _, person in ipairs { near, far } do
  assert(not (person.exists and person:find("Aim").active), "a marker stays up on someone out of view")
end
take "at_rest"
