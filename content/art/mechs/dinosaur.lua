-- The dinosaur: an armoured tyrant five metres tall, with a laser on each hip. It faces +z.
local clip = require "art.animation.clip"
local livery = require "art.mechs.livery"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"

local box, beam, group, wave = shapes.box, shapes.beam, shapes.group, clip.wave
local ARMOUR, ACCENT, FRAME, LIGHT = livery.armour, livery.accent, livery.frame, livery.light

local dinosaur = { PACE = 9, GIRTH = 1.2, LASER = { 1.35, 1.7, 2.2 }, MOUTH = { 0, 3.5, 4.2 } }

local HIP_HEIGHT = 2.55

--- A hull along z through eight-sided sections { z, half width, half height, centre height }.
local function hull(sections)
  local rings = { color = sections.color }
  for index, section in ipairs(sections) do
    local z, w, h, y = section[1], section[2], section[3], section[4] or 0
    rings[index] = {
      { w * 0.55, y + h, z }, { -w * 0.55, y + h, z }, { -w, y + h * 0.4, z }, { -w, y - h * 0.4, z },
      { -w * 0.55, y - h, z }, { w * 0.55, y - h, z }, { w, y - h * 0.4, z }, { w, y + h * 0.4, z },
    }
  end
  return shapes.loft(rings)
end

local function fin(y, z, size)
  return shapes.profile {
    outline = { { 0.4, 0 }, { -0.35, 0.85 }, { -0.4, 0 } }, width = 0.16, at = { 0, y, z }, scale = size,
    color = ACCENT,
  }
end

local function teeth(y, lean, from, count)
  return shapes.cone {
    radius = 0.09, height = 0.3, sides = 4, turn = { lean, 0, 0 }, at = { 0.38, y, from }, copies = count,
    step = { -0.015, 0, 0.26 }, mirror = "x", color = palette.white,
  }
end

local torso = group {
  hull { color = ARMOUR, { -1.1, 0.7, 0.7 }, { 0, 0.98, 0.95, 0.05 }, { 1.2, 0.92, 0.92, 0.3 }, { 2, 0.55, 0.6, 0.8 } },
  hull { color = palette.silver, { -0.7, 0.5, 0.4, -0.5 }, { 0.9, 0.66, 0.5, -0.32 }, { 1.9, 0.4, 0.4, 0.42 } },
  hull { color = FRAME, { 0.35, 1.01, 0.98, 0.12 }, { 0.6, 1, 0.97, 0.17 } },
  fin(0.75, -0.7, 0.9), fin(0.95, 0.1, 1.15), fin(1.15, 0.95, 1), fin(1.3, 1.6, 0.7),
  box { size = { 0.06, 0.12, 0.55 }, at = { 0.94, 0.3, 1 }, mirror = "x", color = LIGHT, glow = 1 },
  group {
    mirror = "x", color = FRAME,
    beam { from = { 0.7, 0.1, 1.5 }, to = { 0.85, -0.4, 1.85 }, thickness = 0.24 },
    beam { from = { 0.85, -0.4, 1.8 }, to = { 0.75, -0.25, 2.4 }, thickness = 0.2, taper = 0.3, color = ACCENT },
    shapes.cylinder { radius = 0.3, height = 0.9, axis = "z", sides = 6, at = { 0.55, 0.95, -0.7 } },
    shapes.cylinder {
      radius = 0.22, height = 0.06, axis = "z", sides = 6, at = { 0.55, 0.95, -1.16 }, color = LIGHT, glow = 1,
    },
  },
}

local head = group {
  hull { color = FRAME, { -0.4, 0.45, 0.5, -0.15 }, { 0.3, 0.45, 0.5, 0.1 } },
  hull {
    color = ARMOUR, { 0, 0.55, 0.5, 0.3 }, { 0.7, 0.66, 0.5, 0.4 }, { 1.3, 0.52, 0.36, 0.3 }, { 2.1, 0.42, 0.27, 0.2 },
  },
  box {
    size = { 0.12, 0.17, 0.36 }, at = { 0.58, 0.56, 0.92 }, turn = { 14, -12, 0 }, mirror = "x", color = LIGHT,
    glow = 1,
  },
  beam {
    from = { 0.5, 0.72, 1.2 }, to = { 0.62, 1.25, -0.2 }, thickness = 0.26, taper = 0.15, mirror = "x", color = ACCENT,
  },
  fin(0.45, 1.7, 0.5),
  teeth(-0.16, 180, 0.9, 5),
}

local jaw = group {
  hull { color = palette.silver, { 0, 0.5, 0.24, -0.1 }, { 0.8, 0.48, 0.18, -0.12 }, { 1.7, 0.36, 0.11, -0.08 } },
  box { size = { 0.5, 0.06, 1.2 }, at = { 0, 0.06, 0.8 }, color = "#FF6A2A", glow = 1 },
  teeth(0.14, 0, 0.75, 4),
}

local function tail_piece(from, to, length)
  return group {
    hull { color = ARMOUR, { -length, to, to }, { -0.2, from, from } },
    hull { color = FRAME, { -0.25, from * 0.85, from * 0.85 }, { 0.25, from * 0.85, from * 0.85 } },
    fin(to, -length / 2, from * 1.3),
  }
end

local thigh = group {
  shapes.profile {
    outline = { { -0.6, 0.5 }, { 0.35, 0.65 }, { 0.8, 0 }, { 0.7, -1.15 }, { 0.2, -1.25 }, { -0.65, -0.2 } },
    width = 0.6, bevel = 0.12, color = ARMOUR,
  },
  shapes.cylinder { radius = 0.38, height = 0.72, axis = "x", sides = 8, color = ACCENT },
  shapes.cylinder { radius = 0.16, height = 0.78, axis = "x", sides = 6, color = LIGHT, glow = 1 },
}

local shin = group {
  beam { from = { 0, 0.05, 0 }, to = { 0, -0.7, -0.75 }, thickness = 0.42, color = FRAME },
  beam { from = { 0, -0.6, -0.75 }, to = { 0, -1.2, -0.45 }, thickness = 0.4, color = palette.silver },
}

local foot = group {
  shapes.block { size = { 0.8, 0.36, 1 }, at = { 0, -0.25, 0.15 }, taper = 0.7, color = ARMOUR },
  beam {
    from = { -0.28, -0.12, 0.5 }, to = { -0.3, -0.22, 1.1 }, thickness = 0.24, taper = 0.1, copies = 3,
    step = { 0.29, 0, 0 }, color = ACCENT,
  },
}

local lasers = group {
  mirror = "x", color = palette.charcoal, at = { 0, dinosaur.LASER[2] - HIP_HEIGHT, 0 },
  beam { from = { 0.6, 0.6, 1.1 }, to = { dinosaur.LASER[1], 0, 1.2 }, thickness = 0.2 },
  shapes.cylinder { radius = 0.2, height = 1.1, axis = "z", sides = 6, at = { dinosaur.LASER[1], 0, 1.5 } },
  shapes.cylinder {
    radius = 0.12, height = 0.2, axis = "z", sides = 6, at = { dinosaur.LASER[1], 0, 2.1 }, color = palette.cyan,
    glow = 1,
  },
}

local function leg(side, sign)
  return model.part {
    name = side .. "Thigh", mesh = thigh, position = { sign * 1.05, HIP_HEIGHT, -0.1 },
    model.part {
      name = side .. "Shin", mesh = shin, position = { 0, -1.1, 0.45 },
      model.part { name = side .. "Claw", mesh = foot, position = { 0, -1.2, -0.45 } },
    },
  }
end

local MESHES = {
  trunk = group { torso, lasers }, tail_piece(0.68, 0.48, 1.4), tail_piece(0.48, 0.28, 1.4),
  tail_piece(0.28, 0.05, 1.5),
}

--- Takes what an object takes.
function dinosaur.model(spec)
  local tail = model.part {
    name = "Tail1", mesh = MESHES[1], position = { 0, 0, -1.1 },
    model.part {
      name = "Tail2", mesh = MESHES[2], position = { 0, 0, -1.4 },
      model.part { name = "Tail3", mesh = MESHES[3], position = { 0, 0, -1.4 } },
    },
  }
  local skull = model.part {
    name = "Skull", mesh = head, position = { 0, 1, 2.1 },
    model.part { name = "Jaw", mesh = jaw, position = { 0, -0.2, 0.25 }, rotation = { 18, 0, 0 } },
  }
  spec = spec or {}
  spec.name = "Tyrant"
  table.insert(spec, object {
    name = "Frame", scale = { dinosaur.GIRTH, 1, 1 }, leg("Left", -1), leg("Right", 1),
    model.part { name = "Trunk", mesh = MESHES.trunk, position = { 0, HIP_HEIGHT, 0 }, skull, tail },
  })
  return object(spec)
end

local function stride(pose, side, phase)
  local swing, lift = -34 * wave(phase), math.max(0, wave(phase, 0.25))
  pose[side .. "Thigh"] = swing - 22 * lift
  pose[side .. "Shin"] = 48 * lift
  pose[side .. "Claw"] = -swing - 12 * lift
end

dinosaur.walk = clip.cycle {
  name = "walk", length = 0.72, events = { { 0.18, "LeftFoot" }, { 0.54, "RightFoot" } },
  pose = function(phase)
    local sway, bounce = wave(phase), wave(2 * phase, 0.25)
    local pose = {
      ["Frame:offset"] = { 0, 0.14 * bounce - 0.16, 0 }, Trunk = { 6 + 2 * bounce, 4 * sway, 3 * sway },
      Skull = { -4 - 3 * bounce, -6 * sway, 0 }, Jaw = 20 + 6 * bounce,
      Tail1 = { 2, -9 * sway, 0 }, Tail2 = { 3, -12 * wave(phase, -0.12), 0 },
      Tail3 = { 3, -16 * wave(phase, -0.24), 0 },
    }
    stride(pose, "Left", phase)
    stride(pose, "Right", phase + 0.5)
    return pose
  end,
}

dinosaur.stand = clip.cycle {
  name = "stand", length = 3,
  pose = function(phase)
    local breath = wave(phase)
    return {
      Trunk = { -5 + 2 * breath, 0, 0 }, Skull = { -2 - 5 * breath, 12 * wave(phase, 0.3), 0 }, Jaw = 22 + 12 * breath,
      Tail1 = { -3, 8 * breath, 0 }, Tail2 = { 6, 12 * wave(phase, -0.12), 0 },
      Tail3 = { 9, 16 * wave(phase, -0.24), 0 },
    }
  end,
}

return dinosaur
