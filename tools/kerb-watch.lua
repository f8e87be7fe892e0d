-- Plays the traffic check's minutes beside the crossroads and tells of every car of the traffic that leaves the road,
-- with what it did in its last seconds and what stood round it.
-- usage: build/release/bin/playtest --seed N tools/kerb-watch.lua [MINUTES]
local player = require "lib.open_world_player"

local MINUTES = tonumber(arg[1] or 20)
local PITCH, HALF_ROAD = 54, 7
local LOOKS_PER_SAMPLE, FRAMES_PER_LOOK = 8, 15 -- the check samples every 2 s; this looks every 0.25 s
local REMEMBERED = 120 -- looks kept for each car
local NEARBY = 3.2

set_setting("Game_Mission_Wise", 2)
load_scene "OpenWorld"
component("VN_Health")._H30s_Done = true
component("KRV_Ai_Police")._Already_Police = true
player.drop()
player.hero.position = vec(8, -0.5, -8)

local function off_centre(coordinate) return math.abs(coordinate % PITCH - PITCH / 2) end
local function from_road_middle(at) return math.min(off_centre(at.x), off_centre(at.z)) end

local function names_near(at)
  local names = {}
  for _, thing in ipairs(overlap(at + vec(0, 0.8, 0), NEARBY)) do names[#names + 1] = thing.name end
  return table.concat(names, ",")
end

local past, off_since, departures = {}, {}, 0

local function describe(vehicle, gauges, time)
  local at = vehicle.position
  return ("  %s (%.1f, %.1f) height %.2f from middle %.1f heading %.0f speed %.1f steer %.2f swerve %.0f aim %.0f "
    .. "lane %.1f backing %s wait %.1f stop %.1f brake %s near %s"):format(
    time, at.x, at.z, at.y, from_road_middle(at), vehicle.forward:heading(), gauges.vehicleSpeed, gauges.AISteer,
    gauges.raycastSteer, gauges.targetAngle, gauges.widthDistance, tostring(gauges.RearGear), gauges.waitingTime,
    gauges.stopTimer, tostring(gauges.AIBrake), names_near(at))
end

local function look(time)
  for _, vehicle in ipairs(tagged "TrafficCar") do
    local gauges = component("AIVehicle", vehicle)
    if gauges.vehicleStatus == "AI" then
      local story = past[vehicle.id] or {}
      past[vehicle.id] = story
      story[#story + 1] = describe(vehicle, gauges, time)
      if #story > REMEMBERED then table.remove(story, 1) end
      local off = from_road_middle(vehicle.position) > HALF_ROAD
      if off and not off_since[vehicle.id] then
        departures = departures + 1
        print(("%s leaves the road at %s after:"):format(vehicle.id, time))
        for _, line in ipairs(story) do print(line) end
        off_since[vehicle.id] = time
      elseif not off and off_since[vehicle.id] then
        print(("%s is back on the road at %s"):format(vehicle.id, time))
        off_since[vehicle.id] = nil
      end
    end
  end
end

local samples_off = 0
for minute = 1, MINUTES do
  local off, samples = 0, 0
  for sample = 1, 30 do
    for glance = 1, LOOKS_PER_SAMPLE do
      step(FRAMES_PER_LOOK)
      look(("%d:%05.2f"):format(minute, (sample - 1) * 2 + glance * 2 / LOOKS_PER_SAMPLE))
    end
    for _, vehicle in ipairs(tagged "TrafficCar") do
      if component("AIVehicle", vehicle).vehicleStatus == "AI" then
        samples = samples + 1
        if from_road_middle(vehicle.position) > HALF_ROAD then off = off + 1 end
      end
    end
  end
  samples_off = samples_off + off
  print(("minute %d: %d of %d samples off the road"):format(minute, off, samples))
  -- The same kills as the check's, so that the run is the same.
  for _, victim in ipairs { tagged("Human")[1], find "AIVehicle" } do
    component("KRV_AI_Enemy", victim):TakeHealth_Lazer(1000)
  end
  step(2)
end
print(("%d cars left the road; %d samples off it"):format(departures, samples_off))
