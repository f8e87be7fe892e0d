-- The look of a clothed man or woman, from the parameters listed in docs/people.md.
local forms = require "art.people.forms"
local head = require "art.people.heads"
local lists = require "art.lists"
local palette = require "art.palette"
local shapes = require "art.shapes"

local trunk, limb, patch, badge = forms.trunk, forms.limb, forms.patch, forms.badge

local DEFAULTS = {
  size = 1, girth = 1, muscle = 1, head_size = 1,
  skin = "#F2C29B", hair = "short", hair_color = "#5B3A29", hat_color = palette.navy,
  top = palette.blue, sleeves = "short", bottom = palette.navy, legs = "trousers",
  shoes = palette.charcoal, soles = palette.white, trims = {},
}
local FRONT = 0.119 -- of the chest, where what is worn on it lies
local WAIST_FRONT = 0.104

-- Worn on the chest; each gets its colour.
local TRIMS = {
  collar = function(color)
    return shapes.box { size = { 0.075, 0.04, 0.1 }, at = { 0.055, 0.275, 0.045 }, turn = { 30, 0, -15 }, color = color,
      mirror = "x" }
  end,
  tie = function(color)
    return badge(color, FRONT + 0.004, {
      { 0, 0.02 }, { 0.026, 0.06 }, { 0.012, 0.22 }, { -0.012, 0.22 }, { -0.026, 0.06 },
    })
  end,
  open = function(color) return patch(color, { 0, 0.092, FRONT }, { 0.1, 0.285 }) end,
  stripe = function(color) return trunk { color = color, { 0.09, 0.189, 0.119 }, { 0.15, 0.203, 0.119 } } end,
  pockets = function(color) return patch(color, { 0.078, 0.12, FRONT }, { 0.065, 0.06 }) end,
  braces = function(color)
    return shapes.box { size = { 0.04, 0.31, 0.24 }, at = { 0.085, 0.105, 0 }, color = color, mirror = "x" }
  end,
  star = function(color)
    return badge(color, FRONT + 0.003, { { -0.08, 0.145 }, { -0.053, 0.18 }, { -0.08, 0.21 }, { -0.107, 0.18 } })
  end,
  cross = function(color)
    local at, single = { -0.088, 0.165, FRONT + 0.002 }, { mirror = "" }
    return { patch(color, at, { 0.06, 0.02 }, single), patch(color, at, { 0.02, 0.06 }, single) }
  end,
  hood = function(color) return trunk { color = color, { 0.17, 0.09, 0.03, -0.12 }, { 0.31, 0.125, 0.07, -0.085 } } end,
  backpack = function(color)
    return shapes.box { size = { 0.26, 0.34, 0.14 }, bevel = 0.04, at = { 0, 0.06, -0.17 }, color = color }
  end,
}

local function chest(spec)
  local parts = {
    spec.woman and trunk {
      { -0.05, 0.135, 0.095 }, { 0.06, 0.175, 0.108, 0.008 }, { 0.13, 0.185, 0.112, 0.005 }, { 0.235, 0.212, 0.1 },
      { 0.285, 0.1, 0.07 },
    } or trunk { { -0.05, 0.152, 0.106 }, { 0.08, 0.182, 0.116 }, { 0.235, 0.218, 0.116 }, { 0.29, 0.1, 0.08 } },
  }
  for name, color in pairs(spec.trims) do
    parts[#parts + 1] = assert(TRIMS[name], "unknown trim '" .. name .. "'")(color)
  end
  return shapes.group { color = spec.top, scale = { spec.breadth, 1, (spec.girth + spec.muscle) / 2 }, parts }
end

local function waist(spec)
  local middle = spec.woman and 0.12 or 0.148
  local open, braces = spec.trims.open, spec.trims.braces
  local spread = spec.breadth / spec.girth
  return shapes.group {
    scale = { spec.girth, 1, spec.girth },
    trunk {
      color = spec.top,
      { -0.04, middle + 0.012, 0.1 }, { 0.07, middle, 0.102 }, { 0.19, middle * spread, 0.098 },
    },
    open and patch(open, { 0, 0.07, WAIST_FRONT }, { 0.1 * spread, 0.18 }) or false,
    braces and shapes.box {
      size = { 0.04 * spread, 0.2, 0.212 }, at = { 0.085 * spread, 0.07, 0 }, color = braces, mirror = "x",
    } or false,
  }
end

local function hips(spec)
  return shapes.group {
    scale = { spec.girth, 1, spec.girth },
    trunk { color = spec.bottom, { -0.13, 0.08, 0.07 }, { -0.05, 0.178, 0.112 }, { 0.06, 0.155, 0.104 } },
    spec.skirt and trunk {
      color = spec.skirt,
      { -0.2, 0.215, 0.15 }, { -0.06, 0.195, 0.128 }, { 0.07, 0.15, 0.106 },
    } or false,
    spec.belt and {
      trunk { color = spec.belt, { 0.015, 0.171, 0.113 }, { 0.06, 0.164, 0.11 } },
      patch(palette.gold, { 0, 0.038, 0.115 }, { 0.05, 0.04 }),
    } or false,
  }
end

local function thickened(by, parts)
  return shapes.group { scale = { by, 1, by }, parts }
end

local function upper_arm(spec)
  local bare = limb { { -0.305, 0.036 }, { -0.26, 0.047 }, { -0.03, 0.061 }, { 0.03, 0.04 } }
  local sleeve = limb { color = spec.top, { -0.15, 0.064 }, { -0.015, 0.068 }, { 0.036, 0.043 } }
  return thickened(spec.arms, {
    shapes.group { color = spec.sleeves == "long" and spec.top or spec.skin, bare },
    spec.sleeves ~= "none" and sleeve or false,
  })
end

local function forearm(spec)
  local color = spec.sleeves == "long" and spec.top or spec.skin
  return thickened(spec.arms, {
    limb { color = color, { -0.26, 0.035 }, { -0.06, 0.05 }, { 0.025, 0.038 } },
    spec.cuffs and limb { color = spec.cuffs, { -0.255, 0.044 }, { -0.19, 0.048 } } or false,
  })
end

local function thigh(spec)
  local color = spec.legs == "skirt" and spec.skin or spec.bottom
  return thickened(spec.shanks, {
    limb { color = color, { -0.475, 0.048 }, { -0.42, 0.066 }, { -0.07, 0.086 }, { 0.04, 0.06 } },
    -- The hem swings with the leg, which would otherwise step through it.
    spec.skirt and limb { color = spec.skirt, { -0.29, 0.122, 0.135 }, { 0, 0.085 } } or false,
  })
end

local function shin(spec)
  local covered = spec.legs == "trousers"
  local color = covered and spec.bottom or spec.skin
  return thickened(spec.shanks, {
    limb { color = color, { -0.41, covered and 0.054 or 0.04 }, { -0.12, 0.064, 0.066, -0.004 }, { 0.03, 0.052 } },
    spec.boots and limb { color = spec.shoes, { -0.42, 0.058 }, { -0.24, 0.069 } } or false,
  })
end

return function(parameters)
  local spec = lists.with(DEFAULTS, parameters)
  local slightness = spec.woman and 0.87 or 1
  spec.skirt = spec.legs == "skirt" and spec.bottom or spec.coat and spec.top
  spec.breadth = slightness * math.max(spec.muscle, spec.girth * 0.92)
  spec.arms = slightness * spec.muscle * (1 + spec.girth) / 2
  spec.shanks = (spec.girth + spec.muscle + slightness) / 3
  return {
    size = spec.size,
    shoulders = 0.17 * spec.breadth + 0.045 * spec.arms,
    stance = 0.096 * spec.girth,
    head = head(spec),
    chest = chest(spec),
    waist = waist(spec),
    hips = hips(spec),
    upper_arm = upper_arm(spec),
    forearm = forearm(spec),
    hand = forms.hand(spec.gloves or spec.skin, spec.arms),
    thigh = thigh(spec),
    shin = shin(spec),
    foot = forms.shoe(spec.shoes, spec.soles, spec.shanks),
  }
end
