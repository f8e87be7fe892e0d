-- The look of the transforming robot: a car's bonnet for a chest, wheels on its back and calves.
-- Takes { armour, accent, frame, light, crest = "fin" | "horns" | "wings" | "aerial" }.
local forms = require "art.people.forms"
local palette = require "art.palette"
local shapes = require "art.shapes"

local trunk, limb, block, patch, badge = forms.trunk, forms.limb, forms.block, forms.patch, forms.badge
local box, group = shapes.box, shapes.group

local LIT = { glow = 1 }

local CRESTS = {
  fin = function()
    return shapes.profile {
      width = 0.035, outline = { { 0.135, 0.22 }, { 0.08, 0.33 }, { -0.17, 0.39 }, { -0.1, 0.22 } },
    }
  end,
  horns = function()
    return shapes.beam {
      from = { 0.09, 0.22, 0.05 }, to = { 0.19, 0.4, 0.08 }, thickness = 0.06, taper = 0.1, mirror = "x",
    }
  end,
  wings = function()
    return shapes.beam {
      from = { 0.13, 0.15, 0.03 }, to = { 0.16, 0.36, -0.16 }, thickness = { 0.025, 0.1 }, taper = 0.2, mirror = "x",
    }
  end,
  aerial = function()
    return {
      box { size = { 0.07, 0.05, 0.22 }, at = { 0, 0.285, 0.01 }, taper = 0.7 },
      shapes.beam { from = { 0.135, 0.16, 0 }, to = { 0.15, 0.43, -0.04 }, thickness = 0.025, taper = 0.4 },
    }
  end,
}

local function wheel(skin, radius, at, mirror)
  return group {
    at = at,
    mirror = mirror,
    shapes.cylinder { radius = radius, height = 0.07, axis = "x", sides = 8, color = palette.tyre },
    box { size = { 0.08, radius * 0.8, radius * 0.8 }, turn = { 45, 0, 0 }, color = skin.accent },
  }
end

local function head(skin)
  return group {
    block { color = skin.frame, { -0.04, 0.05 }, { 0.06, 0.05 } },
    trunk {
      color = skin.armour, { 0.04, 0.085, 0.09 }, { 0.11, 0.115, 0.12 }, { 0.22, 0.115, 0.12 }, { 0.28, 0.075, 0.08 },
    },
    box { size = { 0.19, 0.06, 0.04 }, at = { 0, 0.175, 0.105 }, color = palette.black },
    badge(skin.light, 0.127, { { 0.012, 0.155 }, { 0.075, 0.162 }, { 0.088, 0.198 }, { 0.012, 0.182 } },
      { glow = 1, mirror = "x" }),
    block { color = palette.silver, { 0.03, 0.03, 0.03, 0.085 }, { 0.135, 0.068, 0.04, 0.098 } },
    box { size = { 0.27, 0.08, 0.08 }, at = { 0, 0.15, 0 }, turn = { 45, 0, 0 }, color = skin.frame },
    group { color = skin.accent, assert(CRESTS[skin.crest], "unknown crest")() },
  }
end

local function chest(skin)
  return group {
    trunk {
      color = skin.armour, { -0.04, 0.14, 0.11 }, { 0.08, 0.23, 0.16 }, { 0.22, 0.25, 0.16 }, { 0.29, 0.17, 0.1 },
    },
    box {
      size = { 0.1, 0.012, 0.22 }, at = { 0.11, 0.285, 0 }, turn = { 0, 0, -12 }, color = skin.accent, mirror = "x",
    },
    badge(skin.accent, 0.162, { { 0, 0.08 }, { 0.16, 0.135 }, { 0.16, 0.22 }, { -0.16, 0.22 }, { -0.16, 0.135 } }),
    badge(palette.lamp, 0.165, { { 0.075, 0.16 }, { 0.148, 0.168 }, { 0.148, 0.205 }, { 0.075, 0.19 } },
      { glow = 1, mirror = "x" }),
    shapes.cylinder {
      radius = 0.058, height = 0.03, axis = "z", sides = 6, at = { 0, 0.15, 0.165 }, color = skin.frame,
    },
    badge(skin.light, 0.182, { { 0, 0.108 }, { 0.036, 0.15 }, { 0, 0.192 }, { -0.036, 0.15 } }, LIT),
    box { size = { 0.24, 0.26, 0.1 }, at = { 0, 0.12, -0.19 }, taper = { 1.15, 1 }, color = skin.frame },
    patch(skin.light, { 0.06, 0.12, -0.242 }, { 0.04, 0.16 }, { glow = 1, turn = { 0, 180, 0 } }),
    wheel(skin, 0.115, { 0.18, 0.26, -0.19 }, "x"),
  }
end

local function shin(skin)
  return group {
    trunk { color = skin.armour, { -0.4, 0.095, 0.1 }, { -0.14, 0.085, 0.1 }, { -0.02, 0.062, 0.07 } },
    box { size = { 0.11, 0.15, 0.07 }, at = { 0, -0.03, 0.08 }, taper = { 0.6, 0.5 }, color = skin.accent },
    patch(skin.light, { 0, -0.27, 0.102 }, { 0.03, 0.16 }, LIT),
    wheel(skin, 0.085, { 0, -0.26, -0.1 }),
  }
end

return function(skin)
  return {
    shoulders = 0.3,
    stance = 0.115,
    head = head(skin),
    chest = chest(skin),
    waist = group {
      limb { color = skin.frame, { -0.04, 0.115, 0.09 }, { 0.18, 0.125, 0.095 } },
      patch(palette.silver, { 0, 0.01, 0.097 }, { 0.12, 0.025 }, { copies = 3, step = { 0, 0.04, 0 } }),
    },
    hips = group {
      trunk { color = skin.frame, { -0.11, 0.07, 0.07 }, { -0.02, 0.17, 0.11 }, { 0.06, 0.16, 0.11 } },
      block { color = skin.accent, { -0.13, 0.03, 0.11 }, { 0.06, 0.075, 0.128 } },
    },
    upper_arm = group {
      block { color = skin.frame, { -0.31, 0.042 }, { 0, 0.05 } },
      trunk { color = skin.accent, { -0.11, 0.09, 0.1 }, { 0.04, 0.105, 0.115 }, { 0.11, 0.06, 0.075 } },
    },
    forearm = group {
      trunk { color = skin.armour, { -0.25, 0.06 }, { -0.08, 0.078, 0.082 }, { 0, 0.052 } },
      block { color = skin.light, glow = 1, { -0.19, 0.072, 0.02 }, { -0.1, 0.08, 0.02 } },
    },
    hand = forms.hand(skin.frame, 1.3),
    thigh = group {
      block { color = skin.frame, { -0.47, 0.048 }, { 0.02, 0.052 } },
      limb { color = skin.armour, { -0.37, 0.068, 0.072 }, { -0.06, 0.088, 0.095 } },
    },
    shin = shin(skin),
    foot = group {
      block { color = skin.frame, { -0.08, 0.085, 0.15, 0.045 }, { -0.05, 0.085, 0.15, 0.045 } },
      block { color = skin.accent, { -0.05, 0.08, 0.145, 0.045 }, { 0.035, 0.06, 0.08, 0.005 } },
    },
  }
end
