-- The story's way-finding: a route on the maps that keeps to the streets and ends at the beacon, the distance over the
-- beacon and in words that agree with their number, and the objective in the mission's bar.
local player = require "lib.open_world_player"

local pictures = arg[1]

player.start(2)
player.chat()
wait(0.5)
local story, route = component "Code_Mission_Wise", component("render.Line", find "Route")
assert(has_text "Follow the beacon", "the mission's bar says nothing")

local points = route.points
local beacon, hero = story.Hud.position, player.hero.position
assert(route.enabled and #points >= 3, "no route along the streets")
assert((points[1] - hero):flat():length() < 1, "the route does not start at the hero")
assert((points[#points] - beacon):flat():length() < 1, "the route does not end at the beacon")
for index = 2, #points - 2 do
  local leg = points[index + 1] - points[index]
  assert(math.min(math.abs(leg.x), math.abs(leg.z)) < 1, "the route cuts across a block at corner " .. index)
end
if pictures then
  tap "MiniMap"
  wait(0.5)
  screenshot(pictures .. "/route.png")
  tap "Back"
end

-- The box and the label over the beacon both give the whole metres.
local label = story.Hud:find("DistanceLabel/Metres")
for metres, words in pairs { [1] = "1 metre", [12] = "12 metres" } do
  player.hero.position = beacon + vec(metres + 0.5, 0.3, 0)
  wait(0.3)
  assert(has_text(words), "the distance does not read " .. words)
  assert(component("ui.Text", label).text == tostring(metres), "the beacon's label does not read " .. metres)
end
