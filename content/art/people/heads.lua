-- Human heads: a face, hair, and what is worn on them. The origin is the foot of the neck.
local forms = require "art.people.forms"
local palette = require "art.palette"
local shapes = require "art.shapes"

local trunk, patch = forms.trunk, forms.patch

local FACE = 0.121 -- how far forward the features lie
local CARTOON_SIZE = 1.12

local function skull(skin)
  return shapes.group {
    color = skin,
    forms.limb { { -0.05, 0.052 }, { 0.07, 0.048 } },
    trunk {
      { 0.03, 0.062, 0.07, 0.035 }, { 0.075, 0.1, 0.105, 0.015 }, { 0.15, 0.114, 0.12 }, { 0.25, 0.114, 0.12 },
      { 0.295, 0.075, 0.08 },
    },
    shapes.box { size = { 0.026, 0.055, 0.035 }, at = { 0.12, 0.155, 0 }, mirror = "x" },
    shapes.box {
      size = { 0.036, 0.045, 0.05 }, at = { 0, 0.147, 0.12 }, taper = { 0.5, 0.2 }, color = palette.darker(skin, 0.08),
    },
  }
end

local function features(spec)
  local brow = palette.darker(spec.hair_color, 0.3)
  local corner = spec.angry and -0.006 or 0.008
  return {
    patch(palette.white, { 0.05, 0.18, FACE }, { 0.046, 0.034 }),
    -- Pupils and brows stand proud of the face, so that they also show in profile.
    shapes.box { color = palette.black, size = { 0.022, 0.032, 0.02 }, at = { 0.045, 0.179, FACE }, mirror = "x" },
    shapes.box {
      color = brow, size = { 0.056, 0.014, 0.026 }, at = { 0.05, 0.21, FACE - 0.002 },
      turn = { 0, 12, spec.angry and 20 or -5 }, mirror = "x",
    },
    forms.badge(spec.woman and palette.crimson or palette.mix(spec.skin, "#5A1E24", 0.7), FACE + 0.01, {
      { -0.018, 0.088 }, { 0.018, 0.088 }, { 0.03, 0.1 + corner }, { -0.03, 0.1 + corner },
    }),
  }
end

local function crown(top)
  return trunk { { 0.232, 0.124, 0.13 }, { 0.285, 0.12, 0.13, 0.004 }, { top, 0.075, 0.085, 0.005 } }
end

local function nape(bottom, width)
  return trunk { { bottom, width - 0.02, 0.045, -0.075 }, { 0.17, width, 0.062, -0.07 }, { 0.24, 0.124, 0.1, -0.032 } }
end

local function side_locks()
  return shapes.box { size = { 0.012, 0.17, 0.03 }, at = { 0.118, 0.17, 0.055 }, taper = { 3.5, 3 }, mirror = "x" }
end

local HAIR = {
  bald = function() return {} end,
  trimmed = function() return nape(0.1, 0.118) end, -- for under a hat
  short = function() return { crown(0.32), nape(0.1, 0.118) } end,
  quiff = function()
    local wave = shapes.box {
      size = { 0.15, 0.06, 0.13 }, at = { 0.01, 0.305, 0.085 }, turn = { -18, 0, 8 }, taper = 0.7,
    }
    return { crown(0.325), nape(0.1, 0.118), wave }
  end,
  curly = function()
    local curls = shapes.sphere {
      radius = 0.155, rings = 4, sides = 8, at = { 0, 0.28, -0.025 }, scale = { 1, 0.72, 1 },
    }
    return { curls, nape(0.1, 0.122) }
  end,
  mohawk = function()
    local outline = { { 0.11, 0.26 }, { 0.12, 0.37 }, { 0, 0.4 }, { -0.15, 0.34 }, { -0.17, 0.18 }, { -0.1, 0.18 } }
    return shapes.profile { outline = outline, width = 0.05 }
  end,
  long = function()
    local fall = trunk { { -0.04, 0.115, 0.04, -0.095 }, { 0.08, 0.14, 0.085, -0.055 }, { 0.24, 0.13, 0.11, -0.025 } }
    return { crown(0.32), fall }
  end,
  ponytail = function()
    local tail = forms.limb {
      { 0.02, 0.012, 0.012, -0.19 }, { 0.17, 0.048, 0.045, -0.195 }, { 0.28, 0.03, 0.04, -0.14 },
    }
    return { crown(0.32), nape(0.1, 0.12), side_locks(), tail }
  end,
  bun = function()
    local knot = shapes.sphere { radius = 0.065, rings = 3, sides = 6, at = { 0, 0.33, -0.09 } }
    return { crown(0.32), nape(0.09, 0.122), side_locks(), knot }
  end,
}

local function peak(color)
  return forms.limb { color = color, { 0.228, 0.1, 0.07, 0.15 }, { 0.245, 0.1, 0.065, 0.135 } }
end

local HATS = {
  cap = function(color) return { crown(0.33), peak(palette.darker(color)) } end,
  beanie = function(color)
    return {
      crown(0.35), trunk { color = palette.lighter(color, 0.2), { 0.222, 0.131, 0.138 }, { 0.262, 0.131, 0.138 } },
    }
  end,
  peaked = function()
    return {
      trunk {
        { 0.232, 0.122, 0.128 }, { 0.275, 0.122, 0.128 }, { 0.32, 0.15, 0.155, 0.012 }, { 0.34, 0.1, 0.11, 0.01 },
      },
      peak(palette.black),
      shapes.box { size = { 0.045, 0.05, 0.03 }, at = { 0, 0.29, 0.145 }, color = palette.gold },
    }
  end,
  helmet = function()
    return {
      shapes.dome { radius = 0.145, sides = 8, at = { 0, 0.24, 0 }, scale = { 0.95, 0.9, 1.02 } },
      trunk { { 0.228, 0.15, 0.175, 0.02 }, { 0.245, 0.145, 0.168, 0.018 } },
      shapes.box { size = { 0.035, 0.05, 0.17 }, at = { 0, 0.355, 0 }, taper = 0.7 },
    }
  end,
}

local function extras(spec)
  local lenses = shapes.box { size = { 0.2, 0.042, 0.05 }, at = { 0, 0.18, 0.11 }, color = palette.black }
  local jaw = { { 0.012, 0.06, 0.06, 0.055 }, { 0.065, 0.106, 0.09, 0.038 }, { 0.124, 0.116, 0.085, 0.042 } }
  return {
    spec.sunglasses and lenses or false,
    spec.beard and trunk { color = spec.hair_color, table.unpack(jaw) } or false,
    spec.mask and trunk { color = spec.mask, at = { 0, 0.025, 0.014 }, scale = 1.04, table.unpack(jaw) } or false,
  }
end

--- Reads skin, hair, hair_color, hat, hat_color, beard, sunglasses, mask, angry, woman and head_size.
return function(spec)
  local hair = assert(HAIR[spec.hair], "unknown hair")()
  local hat = spec.hat and assert(HATS[spec.hat], "unknown hat")(spec.hat_color)
  return shapes.group {
    scale = CARTOON_SIZE * spec.head_size,
    skull(spec.skin),
    features(spec),
    spec.hair ~= "bald" and shapes.group { color = spec.hair_color, hair } or false,
    hat and shapes.group { color = spec.hat_color, hat } or false,
    extras(spec),
  }
end
