-- The roads as data: junctions, the roads between them and the lanes that traffic follows, driving on the right.
local measures = require "art.city.measures"

local network = {}

local LANE_END = measures.ROAD / 2 + 3 -- from a junction's middle
local TURN_STEPS = 4

--- The point `ahead` of `from` along a level direction, and `right` of that line.
local function offset(from, direction, ahead, right)
  local x, z = direction[1], direction[2]
  return { from[1] + x * ahead + z * right, from[2], from[3] + z * ahead - x * right }
end

local function add_junctions(city, origin)
  for row = 0, city.rows do
    for column = 0, city.columns do
      local x, z = (column - city.columns / 2) * measures.PITCH, (city.rows / 2 - row) * measures.PITCH
      table.insert(city.junctions, { position = { origin[1] + x, origin[2], origin[3] + z }, roads = {} })
    end
  end
end

local function add_road(city, from, to, yaw)
  local a, b = city.junctions[from].position, city.junctions[to].position
  table.insert(city.roads, { from = from, to = to, yaw = yaw, center = { (a[1] + b[1]) / 2, a[2], (a[3] + b[3]) / 2 } })
  table.insert(city.junctions[from].roads, #city.roads)
  table.insert(city.junctions[to].roads, #city.roads)
end

--- A straight lane, with what the turns need to know of it.
local function add_lane(city, from, to, yaw)
  local direction = { math.sin(math.rad(yaw)), math.cos(math.rad(yaw)) }
  local function along(distance) return offset(city.junctions[from].position, direction, distance, measures.LANE) end
  table.insert(city.lanes, { points = { along(LANE_END), along(measures.PITCH - LANE_END) }, next = {} })
  table.insert(city.kerbside, {
    position = offset(city.junctions[from].position, direction, measures.PITCH / 2, measures.ROAD / 2 - 1.3), yaw = yaw,
  })
  table.insert(city.road_spots, { position = along(measures.PITCH / 2), yaw = yaw })
  return { index = #city.lanes, from = from, to = to, direction = direction }
end

--- Joins the end of one straight lane to the start of another by a curve through the junction.
local function add_turn(city, inward, outward)
  local first, last = city.lanes[inward.index].points[2], city.lanes[outward.index].points[1]
  local reach = (last[1] - first[1]) * inward.direction[1] + (last[3] - first[3]) * inward.direction[2]
  local straight = math.abs(reach - 2 * LANE_END) < 0.01
  local corner, points = offset(first, inward.direction, reach, 0), {}
  local steps = straight and 1 or TURN_STEPS
  for step = 0, steps do
    local t = step / steps
    local function blend(axis)
      return (1 - t) ^ 2 * first[axis] + 2 * t * (1 - t) * corner[axis] + t * t * last[axis]
    end
    points[step + 1] = { blend(1), first[2], blend(3) }
  end
  table.insert(city.lanes, { points = points, next = { outward.index } })
  table.insert(city.lanes[inward.index].next, #city.lanes)
end

--- Gives the city its junctions, roads, lanes, road_spots and kerbside spots.
function network.build(city, origin)
  city.junctions, city.roads, city.lanes, city.road_spots, city.kerbside = {}, {}, {}, {}, {}
  add_junctions(city, origin)
  local across = city.columns + 1
  for index = 1, #city.junctions do
    if index % across ~= 0 then add_road(city, index, index + 1, 90) end
    if index + across <= #city.junctions then add_road(city, index, index + across, 180) end
  end

  local straights, leaving = {}, {}
  for _, road in ipairs(city.roads) do
    table.insert(straights, add_lane(city, road.from, road.to, road.yaw))
    table.insert(straights, add_lane(city, road.to, road.from, (road.yaw + 180) % 360))
  end
  for _, lane in ipairs(straights) do
    leaving[lane.from] = leaving[lane.from] or {}
    table.insert(leaving[lane.from], lane)
  end
  for _, inward in ipairs(straights) do
    for _, outward in ipairs(leaving[inward.to]) do
      if outward.to ~= inward.from then add_turn(city, inward, outward) end
    end
  end
end

return network
