-- The buttons for getting into a vehicle, and the controls inside it.
local kit = require "ui.kit"

local STEERING = "Steering" -- an axis, so that letting go of one side leaves the other held

local function input(operation, argument) return call(ref "VehicleInput", operation, argument) end

local function held(operation, down, up, options)
  options = options or {}
  options.on_press, options.on_release = input(operation, down), input(operation, up)
  return options
end

local function prompt(name, text, icon, operation, shown)
  return kit.button {
    name = name, text = text, icon = icon, shown = shown, color = "reward", key = "E", enter = "pop",
    at = "bottom", offset = { 0, 60 }, on_click = input(operation),
  }
end

local function small(name, text, icon, x, options)
  options.name, options.text, options.icon = name, text, icon
  options.at, options.offset, options.size = "bottom_right", { x, 360 }, 88
  return kit.action(options)
end

local function leave(name)
  return small(name, "EXIT", "exit-to-app", -44, { key = "E", color = "plain", on_click = input "GetOutVehicle" })
end

local function inside()
  return kit.group {
    name = "VehicleControls", shown = false,
    OffOnObjects { objects = { ref "Music" } },
    kit.steer_left { axis = STEERING, value = -1 }, kit.steer_right { axis = STEERING },
    kit.gas(held("VehicleAccelForward", 1, 0)), kit.brake(held("VehicleAccelBack", -1, 0)),
    kit.pedal(held("VehicleShift", true, false, {
      name = "Boost", text = "BOOST", icon = "rocket", color = "select", key = "LeftShift",
      at = "bottom_right", offset = { -46, 240 }, size = 104,
    })),
    kit.pedal(held("VehicleHandBrake", true, false, {
      name = "HandBrake", text = "DRIFT", icon = "alert-octagon", key = "Space",
      at = "bottom_right", offset = { -190, 190 }, size = 104,
    })),
    leave "LeaveCar", leave "LeaveBike",
    small("View", "VIEW", "camera", -150, { on_click = input "CameraSwitch" }),
    small("Tuner", "RADIO", "radio", -256, {
      key = "1", on_click = call(ref "Radio", "Btn_Music_Check"),
      kit.hud_text {
        name = "Station", font = 20, at = "bottom", pivot = "top", offset = { 0, -12 }, size = { 130, 24 },
      },
    }),
  }
end

return function()
  return kit.canvas {
    name = "VehicleUi", order = 1,
    kits.AxisRelay { axis = STEERING, onChanged = input "VehicleSteer" },
    kit.group {
      name = "EnterButtons", shown = false,
      prompt("EnterCar", "DRIVE", "car", "GetInVehicle"), prompt("EnterBike", "RIDE", "motorbike", "GetInVehicle"),
    },
    prompt("WalkToDoor", "DRIVE", "car", "GetInVehicle_Door", false),
    inside(),
  }
end
