-- The traffic check's ground: the hero beside a crossroads of the open world, with the police away; the grid of its
-- streets; and the kills that end each minute of watching.
local player = require "lib.open_world_player"

local crossroads = {}

local PITCH = 54     -- metres from one street's middle to the next
local HALF_ROAD = 7  -- metres from a road's middle to its kerb
local SPOT = vec(8, -0.5, -8)

function crossroads.open()
  player.open_town { police = false, gangs = false }
  player.hero.position = SPOT
end

local function off_centre(coordinate) return math.abs(coordinate % PITCH - PITCH / 2) end

--- How far a point lies from the middle of the nearest road.
function crossroads.from_road_middle(at) return math.min(off_centre(at.x), off_centre(at.z)) end

function crossroads.is_off_road(at) return crossroads.from_road_middle(at) > HALF_ROAD end

--- The cars of the traffic that drive themselves, each with its gauges.
function crossroads.traffic()
  local driven = {}
  for _, vehicle in ipairs(tagged "TrafficCar") do
    local gauges = component("AIVehicle", vehicle)
    if gauges.vehicleStatus == "AI" then driven[#driven + 1] = { vehicle = vehicle, gauges = gauges } end
  end
  return driven
end

--- Kills a person and a car, as at the end of each minute, so that the streets must fill again.
function crossroads.kill_some()
  for _, victim in ipairs { tagged("Human")[1], find "AIVehicle" } do
    component("KRV_AI_Enemy", victim):TakeHealth_Lazer(1000)
  end
  step(2)
end

return crossroads
