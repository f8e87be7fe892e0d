-- Makes a model of art.vehicles drive or fly; see docs/vehicle-kits.md.
local sounds = require "art.sounds"

local car = {}

local TRAVEL = 0.3
local SPRING_PER_KG, DAMPER_PER_KG = 90, 11
local CENTER_HEIGHT = 0.25 -- So low that it slides before it tips.
local GROUND_CLEARANCE = 0.4 -- The hull starts this high, clear of kerbs and the feet of ramps.
local FORWARD_GRIP = { stiffness = 2, asymptoteValue = 0.85 }
local SIDEWAYS_GRIP = { stiffness = 2, extremumSlip = 0.2, asymptoteSlip = 0.5, asymptoteValue = 0.85 }

--- The fields of kits.Car for some kinds of vehicle.
car.handling = {
  saloon = {},
  van = { topSpeed = 24, acceleration = 9, cornering = 14 },
  racer = { topSpeed = 40, acceleration = 14, cornering = 16 },
  tank = { topSpeed = 14, reverseSpeed = 8, acceleration = 8, steerAngle = 25, tracked = true },
}

local function copy(source)
  local result = {}
  for key, value in pairs(source or {}) do result[key] = value end
  return result
end

--- An object of the description's own fields and children, followed by `parts`.
local function assemble(description, parts)
  local result = copy(description)
  result[#result + 1] = parts
  return object(result)
end

local function take(description, key)
  local value = description[key]
  description[key] = nil
  return value
end

local function hull(vehicle, clearance)
  local center, size = vehicle.hull.center, vehicle.hull.size
  local top = center[2] + size[2] / 2
  return physics.BoxCollider {
    center = { center[1], (top + clearance) / 2, center[3] }, size = { size[1], top - clearance, size[3] },
    friction = 0.02,
  }
end

local function body(vehicle, mass)
  local width, length = vehicle.size[1], vehicle.size[3]
  local turning = mass * (width ^ 2 + length ^ 2) / 12
  return physics.Body {
    mass = mass, angularDrag = 0.5, centerOfMass = { 0, CENTER_HEIGHT, 0 }, inertia = { turning, turning, turning / 2 },
  }
end

--- The object that holds the sprung wheels, and their entries for kits.Car.
local function suspension(vehicle, mass, tracked)
  local holder, entries = { name = "Suspension" }, {}
  local load, front = mass / #vehicle.wheels, vehicle.wheels[1].at[3]
  for index, wheel in ipairs(vehicle.wheels) do
    holder[index] = object {
      name = wheel.name .. "Spring", position = { wheel.at[1], wheel.at[2] + TRAVEL / 2, wheel.at[3] },
      physics.Wheel {
        radius = wheel.radius, travel = TRAVEL, mass = load / 10,
        spring = load * SPRING_PER_KG, damper = load * DAMPER_PER_KG,
        forwardFriction = FORWARD_GRIP, sidewaysFriction = SIDEWAYS_GRIP,
      },
    }
    local steering = tracked and wheel.at[3] / front or (wheel.front and 1 or 0)
    entries[index] = { wheel = holder[index], model = wheel.object, steering = steering }
  end
  return object(holder), entries
end

local function noises(clip)
  local engine = audio.Source { clip = clip, loop = true, volume = 0 }
  local skid = audio.Source { clip = sounds.skid, loop = true, volume = 0 }
  return object { name = "All Audio Sources", engine, skid, kits.CarSound { engine = engine, skid = skid } }
end

--- A drivable car. Takes what `object` takes, and: model (of art.vehicles), handling (fields of kits.Car), mass,
--- engine (a sound; false for a silent car) and hull (a description for a child that is to carry the collider).
--- The children given keep their places; the model, the suspension and the sounds follow them.
function car.drivable(options)
  local description = copy(options)
  local vehicle, mass = take(description, "model"), take(description, "mass") or 1500
  local engine, hull_object = take(description, "engine"), take(description, "hull")
  local controller = copy(take(description, "handling"))
  local springs, entries = suspension(vehicle, mass, controller.tracked)
  controller.wheels, controller.brakeLights = entries, vehicle.brake_lights
  local collider = hull(vehicle, GROUND_CLEARANCE)
  return assemble(description, {
    body(vehicle, mass), kits.Car(controller), vehicle.object, springs,
    hull_object and assemble(hull_object, collider) or collider,
    engine ~= false and noises(engine or sounds.engine),
  })
end

--- A craft for kits.Flight. Takes what `object` takes, and: model (for its hull; give its object as a child) and
--- flight (fields of kits.Flight).
function car.flying(options)
  local description = copy(options)
  local vehicle, flight = take(description, "model"), copy(take(description, "flight"))
  return assemble(description, {
    physics.Body { mass = 1500, useGravity = false, frozenRotation = "All" }, hull(vehicle, 0), kits.Flight(flight),
  })
end

--- The main camera behind a car or a craft. Takes the fields of kits.ChaseCamera.
function car.camera(chase)
  return object {
    name = "ChaseCamera", tag = "MainCamera", kits.ChaseCamera(copy(chase)),
    render.Camera { mask = { except = { "Minimap", "Preview" } } },
  }
end

return car
