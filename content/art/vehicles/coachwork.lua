-- The shapes of a road vehicle's body, from a style. A style gives, in metres from the middle on the ground:
--   nose, tail      z of the two ends            half     half the width
--   floor, belt     y of the underside and of the window sills
--   bonnet, boot    y of the top at the nose and at the tail; without `boot` the body ends behind the cab
--   axles, wheel    z of each axle, front first; the wheels' radius
--   screen, back    z of the windscreen's and the rear window's foot
--   roof            { y, front z, rear z }       pillar   z of the door's rear edge
local fittings = require "art.vehicles.fittings"
local palette = require "art.palette"
local shapes = require "art.shapes"

local coachwork = { DOOR_PAINT_SLOT = 2 }

local SHOULDER, WALL, SEAM = 0.1, 0.2, 0.02

local function section(z, half, bottom, top)
  local inner = half - SHOULDER
  return {
    { -inner, bottom, z }, { -half, bottom + SHOULDER, z }, { -half, top - SHOULDER, z }, { -inner, top, z },
    { inner, top, z }, { half, top - SHOULDER, z }, { half, bottom + SHOULDER, z }, { inner, bottom, z },
  }
end

--- The solid bonnet or boot, from z `root` to its rounded end at z `tip`.
local function rounded_end(style, root, tip, top)
  local inward = tip > root and -1 or 1
  return shapes.loft {
    section(root, style.half, style.floor, style.belt),
    section(tip + inward * 0.25, style.half, style.floor, top),
    section(tip, style.half - 0.1, style.floor + 0.04, top - 0.1),
  }
end

--- A stretch of the right-hand wall of the passenger space.
local function wall(style, front, rear)
  local half, floor, belt = style.half, style.floor, style.belt
  local outline = {
    { half - WALL, floor }, { half - SHOULDER, floor }, { half, floor + SHOULDER }, { half, belt - SHOULDER },
    { half - SHOULDER, belt }, { half - WALL, belt },
  }
  return shapes.extrusion { outline = outline, depth = front - rear, at = { 0, 0, (front + rear) / 2 } }
end

--- The foot and the top of each right-hand pillar.
local function pillars(style)
  local foot, top, y = style.half - 0.15, style.half - 0.27, style.roof[1] - 0.05
  return {
    front = { { foot, style.belt - 0.02, style.screen }, { top, y, style.roof[2] } },
    middle = { { foot, style.belt - 0.02, style.pillar }, { top, y, math.max(style.pillar, style.roof[3]) } },
    rear = { { foot, style.belt - 0.02, style.back }, { top, y, style.roof[3] } },
  }
end

local function pane(right, left)
  return shapes.face { right[1], right[2], left[2], left[1], color = fittings.GLASS, twoSided = true }
end

local function across(pillar)
  local foot, top = pillar[1], pillar[2]
  return pane(pillar, { { -foot[1], foot[2], foot[3] }, { -top[1], top[2], top[3] } })
end

--- The right-hand door and its window. The door's material slots are its handle, its mirror and its panel.
function coachwork.door(style, color)
  local x, y, posts = style.half, style.belt, pillars(style)
  local door = shapes.group {
    color = color,
    shapes.group { wall(style, style.screen - SEAM, style.pillar + SEAM), slot = coachwork.DOOR_PAINT_SLOT },
    shapes.box { size = { 0.05, 0.05, 0.18 }, at = { x, y - 0.17, style.pillar + 0.2 }, color = palette.charcoal },
    shapes.box { size = { 0.22, 0.13, 0.08 }, at = { x + 0.02, y + 0.08, style.screen - 0.16 }, slot = 1 },
  }
  return door, pane(posts.front, posts.middle)
end

--- All glass but the doors'.
function coachwork.glass(style)
  local posts = pillars(style)
  return shapes.group {
    across(posts.front), across(posts.rear), shapes.group { pane(posts.middle, posts.rear), mirror = "x" },
  }
end

local function cabin(style, roof_color)
  local posts, roof = pillars(style), style.roof
  local function post(ends, depth) return shapes.beam { from = ends[1], to = ends[2], thickness = { 0.08, depth } } end
  return shapes.group {
    color = roof_color,
    shapes.group { post(posts.front, 0.08), post(posts.middle, 0.1), post(posts.rear, 0.16), mirror = "x" },
    shapes.box {
      size = { 2 * style.half - 0.42, 0.11, roof[2] - roof[3] + 0.2 }, bevel = 0.045,
      at = { 0, roof[1] - 0.04, (roof[2] + roof[3]) / 2 },
    },
  }
end

--- Where the driver's hips are.
function coachwork.seat(style)
  return { -style.half * 0.42, math.max(style.roof[1] - 1.08, style.floor + 0.28), style.pillar + 0.3 }
end

local function interior(style, rear)
  local width, length = 2 * (style.half - SHOULDER), style.screen - rear
  local deck = math.max(0.08, coachwork.seat(style)[2] - 0.24 - style.floor)
  return shapes.group {
    color = palette.charcoal,
    shapes.block { size = { width, deck, length }, at = { 0, style.floor - 0.01, rear + length / 2 } },
    shapes.box { size = { width - 0.2, 0.24, 0.24 }, at = { 0, style.belt - 0.09, style.screen - 0.12 } },
    shapes.group { fittings.seat(coachwork.seat(style)), mirror = "x" },
  }
end

local function wheel_arches(style)
  local arches = { color = palette.black }
  for index, z in ipairs(style.axles) do
    local outline = shapes.arc({}, { z, style.wheel }, style.wheel + 0.08, -15, 195, 6)
    arches[index] = shapes.profile { outline = outline, width = 2 * style.half + 0.03 }
  end
  return shapes.group(arches)
end

local function bumper(style)
  return {
    shapes.box { size = { 2 * style.half - 0.06, 0.17, 0.3 }, bevel = 0.05, at = { 0, style.floor + 0.08, -0.06 } },
    shapes.panel { size = { 0.4, 0.11 }, at = { 0, style.floor + 0.09, 0.1 }, color = palette.white },
  }
end

local function lamp_height(style, top) return math.max(top - 0.25, style.floor + 0.26) end

local function front_end(style)
  local y, x = lamp_height(style, style.bonnet), style.half - 0.36
  return shapes.group {
    at = { 0, 0, style.nose }, color = palette.slate,
    bumper(style),
    shapes.box { size = { 0.36, 0.17, 0.06 }, at = { x, y, 0 }, color = palette.lamp, glow = 1, mirror = "x" },
    shapes.box { size = { 2 * x - 0.48, 0.17, 0.04 }, at = { 0, y, 0 }, color = palette.black },
    shapes.panel { size = { 2 * x - 0.56, 0.03 }, at = { 0, y, 0.025 }, color = palette.silver },
  }
end

--- The two rear lamps; `swell` makes a set that covers the others.
function coachwork.rear_lamps(style, swell)
  local size = { (style.boot and 0.38 or 0.24) + swell, 0.14 + swell, 0.06 + swell }
  local x, y = style.half - 0.36, style.floor + 0.25
  if style.boot then y = lamp_height(style, style.boot) else x = style.half - 0.18 end
  return shapes.box { size = size, at = { x, y, style.tail }, mirror = "x" }
end

--- A dark band that sets the rear lamps off from any paint, with two indicators.
local function rear_panel(style)
  return shapes.group {
    at = { 0, lamp_height(style, style.boot), style.tail },
    shapes.box { size = { 2 * style.half - 0.28, 0.2, 0.03 }, color = palette.black },
    shapes.box {
      size = { 0.12, 0.14, 0.06 }, at = { style.half - 0.64, 0, 0 }, color = palette.orange, glow = 0.8, mirror = "x",
    },
  }
end

--- Everything but doors, glass and wheels.
function coachwork.body(style, color, roof_color)
  local rear = style.boot and math.min(style.pillar - 0.1, style.back + 0.5) or style.back
  return shapes.group {
    color = color,
    rounded_end(style, style.screen, style.nose, style.bonnet),
    shapes.group { wall(style, style.pillar, rear), mirror = "x" },
    style.boot and rounded_end(style, rear, style.tail, style.boot) or shapes.loft {
      section(rear + 0.04, style.half, style.floor, style.belt),
      section(rear - 0.08, style.half, style.floor, style.belt),
    },
    cabin(style, roof_color), interior(style, rear), wheel_arches(style), front_end(style),
    shapes.group { bumper(style), turn = { 0, 180, 0 }, at = { 0, 0, style.tail }, color = palette.slate },
    shapes.group { coachwork.rear_lamps(style, 0), color = "#D9303C", glow = 0.8 },
    style.boot ~= nil and rear_panel(style),
  }
end

--- A racing stripe over the bonnet and the roof, centred on `x`.
function coachwork.stripe(style, x, width)
  local function stretch(y1, z1, y2, z2)
    local left, right = x - width / 2, x + width / 2
    return shapes.face {
      { left, y1, z1 }, { left, y2, z2 }, { right, y2, z2 }, { right, y1, z1 }, at = { 0, 0.008, 0 },
    }
  end
  local roof = style.roof[1] + 0.015
  return shapes.group {
    stretch(style.belt, style.screen, style.bonnet, style.nose - 0.25),
    stretch(style.bonnet, style.nose - 0.25, style.bonnet - 0.1, style.nose),
    stretch(roof, style.roof[3] - 0.05, roof, style.roof[2] + 0.05),
  }
end

return coachwork
