-- Plays the traffic check's minutes beside the crossroads and tells of every car of the traffic that leaves the road,
-- with what it did in its last seconds and what stood round it.
-- usage: build/release/bin/playtest --seed N tools/kerb-watch.lua [MINUTES]
local crossroads = require "lib.crossroads"

local MINUTES = tonumber(arg[1] or 20)
local LOOKS_PER_SAMPLE, FRAMES_PER_LOOK = 8, 15 -- the check samples every 2 s; this looks every 0.25 s
local REMEMBERED = 120 -- looks kept for each car
local NEARBY = 3.2

crossroads.open()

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
    time, at.x, at.z, at.y, crossroads.from_road_middle(at), vehicle.forward:heading(), gauges.vehicleSpeed,
    gauges.AISteer, gauges.raycastSteer, gauges.targetAngle, gauges.widthDistance, tostring(gauges.RearGear),
    gauges.waitingTime, gauges.stopTimer, tostring(gauges.AIBrake), names_near(at))
end

local function look(time)
  for _, car in ipairs(crossroads.traffic()) do
    local vehicle = car.vehicle
    local story = past[vehicle.id] or {}
    past[vehicle.id] = story
    story[#story + 1] = describe(vehicle, car.gauges, time)
    if #story > REMEMBERED then table.remove(story, 1) end
    local off = crossroads.is_off_road(vehicle.position)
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

local samples_off = 0
for minute = 1, MINUTES do
  local off, samples = 0, 0
  for sample = 1, 30 do
    for glance = 1, LOOKS_PER_SAMPLE do
      step(FRAMES_PER_LOOK)
      look(("%d:%05.2f"):format(minute, (sample - 1) * 2 + glance * 2 / LOOKS_PER_SAMPLE))
    end
    for _, car in ipairs(crossroads.traffic()) do
      samples = samples + 1
      if crossroads.is_off_road(car.vehicle.position) then off = off + 1 end
    end
  end
  samples_off = samples_off + off
  print(("minute %d: %d of %d samples off the road"):format(minute, off, samples))
  -- The same kills as the check's, so that the run is the same.
  crossroads.kill_some()
end
print(("%d cars left the road; %d samples off it"):format(departures, samples_off))
