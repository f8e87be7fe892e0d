-- The town's vehicles: its traffic, the police car, and those that wait for the hero.
local chassis = require "openworld.vehicles.chassis"
local clip = require "art.animation.clip"
local graph = require "art.animation.graph"
local lists = require "art.lists"
local palette = require "art.palette"
local vehicles = require "art.vehicles"

local fleet = { ROOT_HEIGHT = chassis.ROOT_HEIGHT, traffic = {}, callable = {} }

local function kind_of(model) return model == "motorbike" and "TrafficBike" or "TrafficCar" end

for index, entry in ipairs {
  { model = "saloon", paint = { color = palette.blue }, drivers = { "man_3" } },
  { model = "taxi", drivers = { "man_4" } },
  { model = "hatchback", paint = { color = palette.coral }, drivers = { "woman_1" } },
  { model = "pickup", paint = { color = palette.green }, drivers = { "man_5" } },
  { model = "motorbike", paint = { color = palette.teal }, drivers = { "man_1", "woman_3" } },
  { model = "police", kind = "PoliceCar", drivers = { "police" } },
} do
  local root = chassis.describe(lists.with({ name = "Vehicle", kind = kind_of(entry.model) }, entry))
  fleet.traffic[index] = template(root)
end

-- Without a driver, and never cleared away.
local function waiting(name, model, paint, status)
  return (chassis.describe {
    name = name, model = model, paint = paint, kind = kind_of(model),
    driver = { vehicleStatus = status }, removal = { _Dnt = true },
  })
end

-- A called car comes in one of these coats, its own first; the paint covers its body and its doors' panels.
local COATS = { palette.blue, palette.green, palette.orange, palette.white }
local COAT_DELAY = 0.2

local function coats(paint)
  local materials = { render.Material { swaps = { { from = paint.color, to = paint.color } } } }
  for _, coat in ipairs(COATS) do
    table.insert(materials, render.Material { swaps = { { from = paint.color, to = coat } } })
  end
  return _TPC_Player_Car_Color {
    Color = materials, Total = #materials, Timer = COAT_DELAY,
    _MR_Body = ref "Body", _MR_Left = ref "Door", _MR_Right = ref "DoorRight",
  }
end

for index, ride in ipairs {
  { name = "EMBER", model = "sports", paint = { color = palette.red, trim = palette.white } },
  { name = "HORNET", model = "racer", paint = { color = palette.yellow, trim = palette.black } },
  { name = "STINGER", model = "motorbike", paint = { color = palette.purple } },
} do
  local shown = template { name = "Showpiece", vehicles[ride.model](ride.paint).object }
  local root = waiting("Ride", ride.model, ride.paint, "EmptyOn")
  if ride.model ~= "motorbike" then table.insert(root, coats(ride.paint)) end
  fleet.callable[index] = {
    name = ride.name, template = template(root),
    picture = render.Picture { model = shown, size = { 256, 256 }, yaw = 215, pitch = 16, zoom = 1.1 },
  }
end

--- A vehicle that stands in the scene from its start.
function fleet.parked(name, model, position)
  local root = waiting(name, model, { color = palette.orange }, "EmptyOff")
  root.position = position
  return object(root)
end

local function police_call_out()
  local open, shut = { Door = { 0, 60, 0 } }, { Door = { 0, 0, 0 } }
  local swing = clip.new { { 0, shut }, { 0.3, open }, { 1.6, open }, { 2, shut } }
  local root, car = chassis.describe {
    name = "PoliceUnit", model = "police", kind = "PoliceCar", drivers = { "police" },
    driver = { Police_Come = true, forwardSpeed = 2.4, nextNodeDistance = 4, DisTance_xXx = 6 },
    target = {
      Police_Come_Car = true, _Ani_Door_OC = ref "Model", _Ani_DOC_Point_0 = ref "LeftExit",
      _Ani_DOC_Point_1 = ref "RightExit",
    },
  }
  table.insert(car.object, anim.Animator { enabled = false, graph = graph.playing(swing) })
  for index, beacon in ipairs(car.beacons) do
    beacon.shown = true
    table.insert(beacon, kits.Tween {
      property = "Scale", from = { 1, 1, 1 }, to = { 0, 0, 0 }, duration = 0.25, delay = 0.25 * index,
      style = "PingPong",
    })
  end
  table.insert(root, {
    object { name = "LeftExit", position = chassis.on_road(-1.9, 0) },
    object { name = "RightExit", position = chassis.on_road(1.9, 0) },
  })
  return template(root)
end

fleet.police_call_out = police_call_out()

return fleet
