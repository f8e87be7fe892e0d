-- What the city kit tells the games must match what it builds.
local ORIGIN_Y = -0.8

load_scene("City", [[
  local city = require "city_fixture"
  return scene { city.object }
]])
local city = module("city_fixture")

--- Drops a ball on each point and returns the heights at which their undersides come to rest.
local function resting_heights(points)
  local balls, heights = {}, {}
  for index, point in ipairs(points) do
    balls[index] = spawn [[ return object { physics.Body { drag = 1 }, physics.SphereCollider { radius = 0.25 } } ]]
    balls[index].position = vec(point) + vec(0, 0.6, 0)
  end
  wait(3)
  for index, ball in ipairs(balls) do
    heights[index] = ball.position.y - 0.25
    destroy(ball)
  end
  return heights
end

local function assert_standable(what, points)
  assert(#points > 0, "no " .. what)
  for index, height in ipairs(resting_heights(points)) do
    local point = vec(points[index])
    assert(math.abs(height - point.y) < 0.05, ("%s at %s has its floor at %.2f"):format(what, point, height))
  end
end

local function positions(spots)
  local points = {}
  for _, spot in pairs(spots) do points[#points + 1] = spot.position end
  return points
end

assert_standable("pavement spot", positions(city.pavement))
assert_standable("road spot", positions(city.road_spots))
assert_standable("junction", positions(city.junctions))
assert_standable("place", positions { city.places.hospital, city.places.park, city.places.plaza, city.places.beach })

local roofs = {}
for _, building in ipairs(city.buildings) do
  if building.kind ~= "house" then
    roofs[#roofs + 1] = { building.center[1] + building.size[1] / 2 - 0.8, building.top, building.center[3] }
  end
end
assert_standable("roof", roofs)
assert(resting_heights { city.places.water.position }[1] < ORIGIN_Y - 2, "the water has a floor at its surface")

for index, lane in ipairs(city.lanes) do
  assert(#lane.next > 0, ("lane %d is a dead end"):format(index))
  for _, following in ipairs(lane.next) do
    local gap = vec(lane.points[#lane.points]) - city.lanes[following].points[1]
    assert(gap:length() < 0.01, ("lane %d does not meet lane %d"):format(index, following))
  end
end

local eastward = city.lanes[1].points
assert(eastward[2][1] > eastward[1][1] and eastward[1][3] < city.junctions[1].position[3], "traffic keeps right")
