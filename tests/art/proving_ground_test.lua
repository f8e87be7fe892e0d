-- Walks, drives and flies through the proving ground, and watches its people and traffic.
-- With a folder as its argument it saves a picture of each.

local function open(view)
  release()
  load_scene("Proving ground", ("return require('art.proving_ground')(1, %q)"):format(view))
  wait(0.5)
end

local function picture(name)
  if arg[1] then screenshot(arg[1] .. "/" .. name .. ".png") end
end

local function walk_and_jump()
  open "Hero"
  local hero = find "Hero"
  local start = hero.position
  stick("Stick", 0.25, 1)
  wait(1.8)
  assert(hero.position.z - start.z > 10 and math.abs(hero.position.y - 0.12) < 0.03, "runs up the kerb")
  stick("Stick", 0, 1)
  tap "Jump"
  wait_until(function() return hero.position.y > 1 end, 1, "the jump")
  picture "walk"
  wait_until(function() return hero:component("kits.Character").grounded end, 2, "the landing")
end

local function drive_over_kerb_and_ramp()
  open "Car"
  local car = find "Car"
  stick("Stick", 0, 1)
  wait_until(function() return car.position.y > 1.5 end, 6, "the car to leave the ramp")
  picture "drive"
  stick("Stick", 0, 0)
  press "Jump"
  for _ = 1, 40 do
    wait(0.1)
    assert(car.up.y > 0.7, "stays upright")
  end
  local parked = car.position
  wait(5)
  assert((car.position - parked):length() < 0.02, "does not creep")
end

local function fly()
  open "Flyer"
  local flight = component "kits.Flight"
  local start = flight.object.position
  flight.speed = 15
  flight:setAxes { 0, 1 }
  wait(4)
  picture "fly"
  local flown = flight.object.position - start
  assert(flown.y > 10 and flown.z > 30, "climbs and flies ahead")
end

local function people_and_traffic_find_their_way()
  open "Hero"
  local walkers, cars = components "kits.WaypointMover", components "kits.TrafficCar"
  local arrived, driven, last = {}, {}, {}
  for _ = 1, 90 do
    wait(1)
    for index, walker in ipairs(walkers) do
      arrived[index] = arrived[index] or (walker.object.position - walker.points[1]):length() < 2.5
    end
    for index, car in ipairs(cars) do
      local position = car.object.position
      driven[index] = (driven[index] or 0) + math.min((position - (last[index] or position)):length(), 10)
      last[index] = position
    end
  end
  assert(#walkers == 12 and #cars == 8)
  for index = 1, #walkers do assert(arrived[index], "walker " .. index .. " reaches the far side of its block") end
  for index = 1, #cars do assert(driven[index] > 150, "car " .. index .. " keeps moving") end
end

-- Drawing must not change the run.
local function runs_repeat()
  local sums = {}
  for run = 1, 2 do
    restart()
    open "Hero"
    stick("Stick", 0.3, 1)
    for _ = 1, 4 do
      wait(1)
      if run == 2 then
        local file = os.tmpname()
        screenshot(file)
        os.remove(file)
      end
    end
    release()
    sums[run] = checksum()
  end
  assert(sums[1] == sums[2], "the same seed and input give the same run, with and without pictures")
end

walk_and_jump()
drive_over_kerb_and_ramp()
fly()
people_and_traffic_find_their_way()
runs_repeat()
