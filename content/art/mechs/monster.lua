-- The spider monster: an eight-legged machine six metres across, with a web gun between its fangs. It faces +z.
local clip = require "art.animation.clip"
local livery = require "art.mechs.livery"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"

local beam, group, sphere, wave = shapes.beam, shapes.group, shapes.sphere, clip.wave
local ARMOUR, ACCENT, FRAME, LIGHT = livery.armour, livery.accent, livery.frame, livery.light

local monster = { MOUTH = { 0, 1.4, 2.2 } }

local RIDE_HEIGHT = 1.45
--- The legs of one side, front to back: the heading, and the place along the body.
local LEGS = { { 38, 0.75 }, { 72, 0.3 }, { 106, -0.15 }, { 142, -0.55 } }

local function eye(x, y, radius)
  return sphere { radius = radius, sides = 6, rings = 3, at = { x, y, 1.82 - x * 0.45 } }
end

local thorax = group {
  shapes.box { size = { 1.5, 0.7, 2 }, bevel = 0.22, at = { 0, -0.1, 0.1 }, color = FRAME },
  shapes.block { size = { 1.7, 0.55, 1.9 }, bevel = 0.18, taper = 0.65, at = { 0, 0.1, 0.15 }, color = ARMOUR },
  shapes.box { size = { 0.3, 0.14, 1.3 }, at = { 0, 0.68, 0.15 }, taper = 0.7, color = ACCENT },
  shapes.box { size = { 1.2, 0.85, 0.9 }, bevel = 0.22, taper = 0.8, at = { 0, 0.12, 1.38 }, color = ARMOUR },
  shapes.box { size = { 0.96, 0.44, 0.2 }, at = { 0, 0.22, 1.7 }, color = palette.black },
  group { eye(0.17, 0.16, 0.14), eye(0.42, 0.28, 0.1), eye(0.14, 0.38, 0.07), mirror = "x", color = LIGHT, glow = 1 },
  shapes.cylinder {
    radius = 0.15, height = 0.6, axis = "z", sides = 6, at = { 0, -0.2, 1.85 }, color = palette.silver,
  },
}

local fang = group {
  color = ACCENT,
  beam { from = { 0, 0, 0 }, to = { 0, -0.1, 0.5 }, thickness = 0.26 },
  beam { from = { 0, -0.05, 0.45 }, to = { 0, -0.7, 0.7 }, thickness = 0.22, taper = 0.1, color = palette.white },
}

local abdomen = group {
  shapes.lathe {
    axis = "z", sides = 8, color = ARMOUR,
    profile = { { 0, -2.5 }, { 0.65, -2.15 }, { 1.08, -1.45 }, { 1.08, -0.8 }, { 0.45, 0 } },
  },
  shapes.cylinder { radius = 1.12, height = 0.2, axis = "z", sides = 8, at = { 0, 0, -0.95 }, color = ACCENT },
  shapes.cylinder { radius = 1.11, height = 0.1, axis = "z", sides = 8, at = { 0, 0, -1.3 }, color = LIGHT, glow = 1 },
  shapes.cylinder { radius = 0.84, height = 0.16, axis = "z", sides = 8, at = { 0, 0, -1.92 }, color = FRAME },
  beam { from = { 0, 0, -2.3 }, to = { 0, 0.1, -3.1 }, thickness = 0.34, taper = 0.05, color = ACCENT },
  beam {
    from = { 0.4, 0.85, -0.7 }, to = { 0.6, 1.5, -1.2 }, thickness = 0.22, taper = 0.1, copies = 2,
    step = { -0.05, -0.1, -0.7 }, mirror = "x", color = palette.white,
  },
}

local KNEE = { 0, 1, 1.25 }
local leg = group {
  beam { from = { 0, 0, 0 }, to = KNEE, thickness = 0.26, color = FRAME },
  shapes.cylinder { radius = 0.24, height = 0.42, axis = "x", sides = 6, at = KNEE, color = ACCENT },
  beam { from = KNEE, to = { 0, -0.3, 2.15 }, thickness = { 0.34, 0.44 }, taper = 0.7, color = ARMOUR },
  beam {
    from = { 0, -0.2, 2.1 }, to = { 0, -RIDE_HEIGHT, 2.45 }, thickness = 0.24, taper = 0.15, color = palette.silver,
  },
}

local function each_leg(visit)
  for index, place in ipairs(LEGS) do
    visit("LeftLeg" .. index, -1, index, place)
    visit("RightLeg" .. index, 1, index, place)
  end
end

--- The model. Its "UpperBody" turns on its legs, about the middle of its feet; `riders` go on it, placed from there.
function monster.model(riders)
  local legs = { name = "Legs", position = { 0, RIDE_HEIGHT, 0 } }
  each_leg(function(name, sign, _, place)
    table.insert(legs, object {
      name = "Socket", position = { sign * 0.65, 0, place[2] }, rotation = { 0, sign * place[1], 0 },
      model.part { name = name, mesh = leg },
    })
  end)
  local body = model.part {
    name = "Thorax", mesh = thorax, position = { 0, RIDE_HEIGHT, 0 },
    model.part { name = "Abdomen", mesh = abdomen, position = { 0, 0.15, -0.7 }, rotation = { 18, 0, 0 } },
    model.part { name = "LeftFang", mesh = fang, position = { -0.4, -0.15, 1.65 } },
    model.part { name = "RightFang", mesh = fang, position = { 0.4, -0.15, 1.65 } },
  }
  return object { name = "Crawler", object(legs), object { name = "UpperBody", body, riders or false } }
end

local function breathing(phase)
  local breath = wave(phase)
  return {
    ["Thorax:offset"] = { 0, 0.04 * breath, 0 }, Abdomen = 18 + 4 * breath,
    LeftFang = { 0, 12 * breath, 0 }, RightFang = { 0, -12 * breath, 0 },
  }
end

monster.idle = clip.cycle { name = "Idle", length = 2, pose = breathing }

monster.run = clip.cycle {
  name = "Run", length = 0.42,
  pose = function(phase)
    local pose = breathing(phase)
    each_leg(function(name, sign, index)
      local own = phase + (index + (sign + 1) / 2) % 2 / 2
      pose[name] = { -20 * math.max(0, wave(own, 0.25)), -sign * 21 * wave(own), 0 }
    end)
    return pose
  end,
}

local function splayed(pitch, front_pitch, pose)
  each_leg(function(name, _, index) pose[name] = index == 1 and front_pitch or pitch end)
  return pose
end

monster.leap = clip.new { name = "Leap", { 0, splayed(-24, -40, { Abdomen = 30 }) } }

monster.attack = clip.new {
  name = "Attack",
  { 0, breathing(0) },
  { 0.42, splayed(4, -55, {
    Thorax = -16, ["Thorax:offset"] = { 0, 0.3, -0.3 }, Abdomen = 55, LeftFang = { -30, -40, 0 },
    RightFang = { -30, 40, 0 },
  }), "out" },
  { 0.56, splayed(-3, -12, { Thorax = 5, ["Thorax:offset"] = { 0, -0.1, 0.35 }, Abdomen = 25 }), "in" },
  { 0.8, breathing(0) },
}

return monster
