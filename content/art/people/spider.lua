-- The look of the spider hero: a climber in a six-eyed helmet and a scarf, with a striped silk pack on the back.
-- Takes { suit, armour, accent, light }.
local forms = require "art.people.forms"
local palette = require "art.palette"
local shapes = require "art.shapes"

local trunk, limb, badge = forms.trunk, forms.limb, forms.badge
local group, beam = shapes.group, shapes.beam

local EYES = { { 0.04, 0.17, 0.031 }, { 0.082, 0.208, 0.015 }, { 0.03, 0.222, 0.013 } } -- x, y, radius

local function head(skin)
  local eyes = {}
  for i, eye in ipairs(EYES) do
    eyes[i] = shapes.disc { radius = eye[3], sides = 6, at = { eye[1], eye[2], 0.137 }, turn = { 90, 0, 0 } }
  end
  return group {
    scale = 1.08,
    trunk {
      color = skin.armour,
      { 0.03, 0.055, 0.065, 0.03 }, { 0.1, 0.108, 0.115, 0.005 }, { 0.23, 0.118, 0.125 }, { 0.3, 0.07, 0.085, -0.01 },
    },
    shapes.extrusion {
      outline = { { 0, 0.1 }, { 0.085, 0.135 }, { 0.108, 0.238 }, { -0.108, 0.238 }, { -0.085, 0.135 } },
      depth = 0.05, at = { 0, 0, 0.11 }, color = palette.black,
    },
    group { eyes, color = skin.light, glow = 1, mirror = "x" },
    beam {
      from = { 0.085, 0.12, 0.085 }, to = { 0.025, 0.035, 0.14 }, thickness = 0.042, taper = 0.3, mirror = "x",
      color = skin.accent,
    },
    shapes.box { size = { 0.045, 0.05, 0.2 }, at = { 0, 0.285, -0.01 }, taper = 0.7, color = skin.accent },
  }
end

local function silk_pack(skin)
  local function leg(root, knee, tip)
    return {
      beam { from = root, to = knee, thickness = 0.032 }, beam { from = knee, to = tip, thickness = 0.03, taper = 0.2 },
    }
  end
  return group {
    limb { color = skin.armour, { -0.13, 0.02, 0.02, -0.17 }, { 0, 0.105, 0.07, -0.17 }, { 0.13, 0.11, 0.07, -0.165 },
      { 0.22, 0.05, 0.04, -0.14 } },
    limb { color = skin.light, glow = 0.8, { 0, 0.11, 0.074, -0.17 }, { 0.025, 0.112, 0.074, -0.169 }, copies = 2,
      step = { 0, 0.075, 0.002 } },
    group {
      color = skin.accent,
      mirror = "x",
      leg({ 0.07, 0.16, -0.16 }, { 0.22, 0.33, -0.2 }, { 0.31, 0.18, -0.22 }),
      leg({ 0.08, 0.05, -0.17 }, { 0.23, 0.06, -0.22 }, { 0.2, -0.13, -0.2 }),
    },
  }
end

local function chest(skin)
  return group {
    trunk { color = skin.suit, { -0.05, 0.135, 0.098 }, { 0.09, 0.185, 0.112 }, { 0.27, 0.15, 0.085 } },
    trunk {
      color = skin.armour, { 0.03, 0.13, 0.112 }, { 0.1, 0.195, 0.125 }, { 0.22, 0.21, 0.125 }, { 0.275, 0.14, 0.09 },
    },
    badge(skin.accent, 0.127, { { 0, 0.155 }, { 0.06, 0.215 }, { -0.06, 0.215 } }),
    badge(skin.accent, 0.127, { { -0.06, 0.1 }, { 0.06, 0.1 }, { 0, 0.16 } }),
    limb { color = skin.accent, { 0.255, 0.105, 0.1, 0.008 }, { 0.335, 0.085, 0.082 } },
    silk_pack(skin),
  }
end

return function(skin)
  return {
    shoulders = 0.235,
    head = head(skin),
    chest = chest(skin),
    waist = trunk { color = skin.suit, { -0.04, 0.138, 0.096 }, { 0.07, 0.126, 0.094 }, { 0.19, 0.14, 0.095 } },
    hips = group {
      trunk { color = skin.suit, { -0.13, 0.07, 0.065 }, { -0.05, 0.172, 0.108 }, { 0.05, 0.145, 0.1 } },
      trunk { color = skin.accent, { 0.005, 0.167, 0.112 }, { 0.058, 0.153, 0.108 } },
      forms.patch(skin.light, { 0, 0.031, 0.114 }, { 0.05, 0.036 }, { glow = 1 }),
    },
    upper_arm = group {
      limb { color = skin.suit, { -0.305, 0.036 }, { -0.15, 0.056 }, { 0, 0.055 } },
      limb { color = skin.armour, { -0.09, 0.068 }, { 0.015, 0.077 }, { 0.065, 0.04 } },
    },
    forearm = group {
      limb { color = skin.suit, { -0.1, 0.048 }, { 0.025, 0.038 } },
      limb { color = skin.armour, { -0.26, 0.042 }, { -0.06, 0.064 } },
      forms.block { color = skin.light, glow = 1, { -0.23, 0.054, 0.014 }, { -0.15, 0.063, 0.014 } },
    },
    hand = forms.hand(skin.accent, 1.05),
    thigh = limb { color = skin.suit, { -0.47, 0.046 }, { -0.4, 0.062 }, { -0.1, 0.088 }, { 0.04, 0.06 } },
    shin = group {
      limb { color = skin.armour, { -0.42, 0.046 }, { -0.14, 0.07, 0.072, -0.004 }, { 0, 0.056 } },
      shapes.box { size = { 0.085, 0.12, 0.05 }, at = { 0, -0.01, 0.055 }, taper = 0.6, color = skin.accent },
    },
    foot = forms.shoe(skin.armour, skin.accent),
  }
end
