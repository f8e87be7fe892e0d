-- The controls of the ambulance, on the ground and in the air.
local kit = require "ui.kit"

local SIREN_ON, SIREN_OFF = kit.icon_picture("bell-ring", "coin"), kit.icon_picture "bell-off"

local function switch(name, icon, operation, shown)
  return kit.action {
    name = name, icon = icon, text = name:upper(), color = "select", key = "T", shown = shown,
    at = "bottom_right", offset = { -48, 244 }, on_click = call(ref "AmbulanceSwitch", operation),
  }
end

local function flight_controls()
  local function accelerate(held)
    local engine = held and "Speed_inc" or "Speed_dec"
    return { call(ref "AmbulanceSwitch", "move_forward", held), call(ref "FlyingAmbulance", engine) }
  end
  return kit.group {
    name = "Flying", shown = false, FlyInputDisable { flyController = ref "AmbulanceSwitch" },
    kit.stick { name = "FlightStick", horizontal = "Mouse X", vertical = "Mouse Y" },
    kit.gas {
      name = "Thrust", text = "THRUST", key = "Space", on_press = accelerate(true), on_release = accelerate(false),
    },
    kit.action {
      name = "ViewButton", icon = "camera-switch", size = 72, key = "C", at = "top_right", offset = { -24, -292 },
      on_click = call(ref "FlyingCamera", "switchCamera"),
    },
  }
end

--- Gives the hidden canvas and its parts by name.
return function()
  local parts = {
    siren_on = SIREN_ON, siren_off = SIREN_OFF,
    ground = kit.driving { CarInputSwitch {} },
    air = flight_controls(),
    take_off = switch("Fly", "airplane-takeoff", "FlyControlsHandler", true),
    land = switch("Land", "airplane-landing", "GroundControlsHandler", false),
  }
  parts.canvas = kit.canvas {
    name = "VehicleCanvas", shown = false, Amb_Sound {},
    parts.ground, parts.air, parts.take_off, parts.land,
    kit.action {
      name = "SirenButton", picture = SIREN_OFF, size = 72, key = "H", at = "top_right", offset = { -24, -116 },
      on_click = call(ref "GameManager", "AmbulanceSound"),
    },
    kit.action {
      name = "MusicButton", icon = "music-note", size = 72, key = "M", at = "top_right", offset = { -24, -204 },
      on_click = call(ref "GameManager", "ShuffleSound"),
    },
  }
  return parts
end
