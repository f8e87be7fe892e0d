-- The motorbike. Takes { color = }.
local fittings = require "art.vehicles.fittings"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"

local RADIUS, FRONT_AXLE, REAR_AXLE = 0.36, 0.82, -0.72
local HEAD = { 0, 1, 0.48 } -- where the fork turns
local AXLE_FROM_HEAD = { 0, RADIUS - HEAD[2], FRONT_AXLE - HEAD[3] }
local GRIP = { 0.33, 0.14, -0.14 }

local function frame(color)
  local tank = { { -0.1, 0.68 }, { -0.08, 0.92 }, { 0.12, 1.04 }, { 0.42, 1.02 }, { 0.48, 0.72 }, { 0.3, 0.62 } }
  local tail = { { -0.1, 0.64 }, { -0.1, 0.8 }, { -0.6, 0.84 }, { -1.02, 1 }, { -1.02, 0.88 }, { -0.6, 0.7 } }
  return shapes.group {
    color = palette.charcoal,
    shapes.profile { outline = tank, width = 0.4, bevel = 0.08, color = color },
    shapes.profile { outline = tail, width = 0.3, bevel = 0.04, color = color },
    shapes.box {
      size = { 0.32, 0.1, 0.6 }, at = { 0, 0.85, -0.36 }, turn = { 5, 0, 0 }, bevel = 0.04, color = palette.black,
    },
    shapes.box { size = { 0.2, 0.08, 0.04 }, at = { 0, 0.94, -1.03 }, color = palette.red, glow = 0.8 },
    shapes.box { size = { 0.36, 0.4, 0.62 }, at = { 0, 0.45, 0.05 }, bevel = 0.07 },
    shapes.box {
      size = { 0.42, 0.03, 0.3 }, at = { 0, 0.46, 0.14 }, copies = 3, step = { 0, 0.06, 0 }, color = palette.silver,
    },
    shapes.box { size = { 0.68, 0.04, 0.08 }, at = { 0, 0.32, -0.08 } },
    shapes.group {
      mirror = "x",
      shapes.beam { from = { 0.14, 0.42, -0.15 }, to = { 0.14, RADIUS, REAR_AXLE }, thickness = { 0.05, 0.09 } },
      shapes.rod {
        from = { 0.21, 0.3, -0.15 }, to = { 0.24, 0.52, -0.92 }, radius = 0.04, top = 0.075, color = palette.silver,
      },
    },
  }
end

local function fork(color)
  local mudguard = shapes.arc({}, { AXLE_FROM_HEAD[3], AXLE_FROM_HEAD[2] }, RADIUS + 0.08, 45, 150, 4)
  shapes.arc(mudguard, { AXLE_FROM_HEAD[3], AXLE_FROM_HEAD[2] }, RADIUS + 0.03, 150, 45, 4)
  return shapes.group {
    color = palette.silver,
    shapes.group {
      mirror = "x",
      shapes.rod { from = { 0.13, 0.04, -0.02 }, to = { 0.13, AXLE_FROM_HEAD[2], AXLE_FROM_HEAD[3] }, radius = 0.035 },
      shapes.rod {
        from = { 0, 0.06, 0 }, to = { GRIP[1] + 0.07, GRIP[2], GRIP[3] }, radius = 0.028, color = palette.black,
      },
    },
    shapes.profile { outline = mudguard, width = 0.22, color = color },
    shapes.box {
      size = { 0.36, 0.34, 0.26 }, at = { 0, 0, 0.15 }, bevel = 0.06, taper = 0.75, lean = { 0, -0.06 }, color = color,
    },
    shapes.cylinder {
      radius = 0.1, height = 0.08, axis = "z", at = { 0, -0.03, 0.25 }, color = palette.lamp, glow = 1,
    },
    shapes.box {
      size = { 0.26, 0.2, 0.02 }, at = { 0, 0.25, 0.12 }, taper = 0.7, lean = { 0, -0.1 }, color = palette.window,
    },
  }
end

local function wheel(name, at, position)
  local part = model.part {
    name = name, mesh = fittings.wheel(RADIUS, 0.18, palette.silver), position = position or at,
  }
  return { name = name, object = part, at = at, radius = RADIUS, front = at[3] > 0 }
end

return function(options)
  local color = options and options.color or palette.red
  local front = wheel("WheelFront", { 0, RADIUS, FRONT_AXLE }, AXLE_FROM_HEAD)
  local rear = wheel("WheelRear", { 0, RADIUS, REAR_AXLE })
  local steering = model.part {
    name = "Fork", mesh = fork(color), position = HEAD,
    object { name = "AxleFront", front.object },
    object { name = "GripLeft", position = { -GRIP[1], GRIP[2], GRIP[3] } },
    object { name = "GripRight", position = GRIP },
  }
  local body = model.part { name = "Body", mesh = frame(color), steering, object { name = "AxleRear", rear.object } }
  return {
    object = object { name = "Model", body }, body = body, steering = steering, wheels = { front, rear },
    size = { 0.8, 1.3, 2.3 }, hull = { center = { 0, 0.7, 0 }, size = { 0.5, 0.8, 2 } },
    seat = { 0, 0.98, -0.3 }, driver = { 0, 0.08, -0.2 }, foot_rest = { 0.28, 0.34, -0.08 }, entry = { -0.8, 0, -0.2 },
    exhausts = { { -0.24, 0.52, -0.92 }, { 0.24, 0.52, -0.92 } },
  }
end
