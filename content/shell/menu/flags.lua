-- The ten country flags of the profile, as flat pictures in the order of their stored numbers.
local paint = require "art.paint"
local palette = require "art.palette"

local flags = {}

local W, H = 60, 40
local SAFFRON, INDIA_GREEN, WHEEL = "#FF9A33", "#138808", "#1B3A8C"
local TURKEY_RED, PAKISTAN_GREEN = "#E30A17", "#01411C"
local BRAZIL_GREEN, BRAZIL_BLUE = "#009C3B", "#002776"
local RUSSIA_BLUE, MEXICO_GREEN, MEXICO_RED, EAGLE = "#0039A6", "#006847", "#CE1126", "#8C5A2B"
local STATES_RED, STATES_BLUE = "#B22234", "#3C3B6E"
local PHILIPPINES_BLUE, PHILIPPINES_RED = "#0038A8", "#CE1126"

local function band(color, top, height)
  return paint.rectangle { at = { W / 2, top + height / 2 }, size = { W, height }, color = color }
end
local function column(color, left, width)
  return paint.rectangle { at = { left + width / 2, H / 2 }, size = { width, H }, color = color }
end

-- Three bands of equal height, top first.
local function bands(top, middle, bottom, emblem)
  return paint.picture {
    size = { W, H }, band(top, 0, H / 3), band(middle, H / 3, H / 3), band(bottom, 2 * H / 3, H / 3), emblem,
  }
end

-- A white crescent and star, opening to the right, centred at x.
local function crescent(x, back, radius)
  return {
    paint.circle { at = { x, H / 2 }, radius = radius, color = palette.white },
    paint.circle { at = { x + radius * 0.3, H / 2 }, radius = radius * 0.8, color = back },
    paint.star { at = { x + radius * 1.05, H / 2 }, radius = radius * 0.42, color = palette.white },
  }
end

local function stripes()
  local marks = {}
  for stripe = 0, 12 do
    marks[#marks + 1] = band(stripe % 2 == 0 and STATES_RED or palette.white, stripe * H / 13, H / 13)
  end
  marks[#marks + 1] = paint.rectangle { at = { 12, 11 }, size = { 24, 22 }, color = STATES_BLUE }
  for row = 0, 3 do
    for place = 0, 3 do
      local at = { 4 + place * 5.5 + row % 2 * 2, 4 + row * 4.8 }
      marks[#marks + 1] = paint.circle { at = at, radius = 1.1, color = palette.white }
    end
  end
  return marks
end

flags.pictures = {
  bands(SAFFRON, palette.white, INDIA_GREEN,
    paint.circle { at = { W / 2, H / 2 }, radius = 5, outline = 1.4, color = WHEEL }),
  paint.picture { size = { W, H }, band(palette.red, 0, H / 2), band(palette.white, H / 2, H / 2) },
  bands(palette.red, palette.white, palette.black,
    paint.circle { at = { W / 2, H / 2 }, radius = 4, color = palette.gold }),
  paint.picture { size = { W, H }, paint.rectangle { at = { W / 2, H / 2 }, size = { W, H }, color = PAKISTAN_GREEN },
    column(palette.white, 0, W / 4), crescent(W * 0.6, PAKISTAN_GREEN, 10) },
  paint.picture { size = { W, H }, paint.rectangle { at = { W / 2, H / 2 }, size = { W, H }, color = TURKEY_RED },
    crescent(W * 0.36, TURKEY_RED, 11) },
  paint.picture { size = { W, H }, paint.rectangle { at = { W / 2, H / 2 }, size = { W, H }, color = BRAZIL_GREEN },
    paint.polygon { { W / 2, 4 }, { W - 5, H / 2 }, { W / 2, H - 4 }, { 5, H / 2 }, color = palette.yellow },
    paint.circle { at = { W / 2, H / 2 }, radius = 9, color = BRAZIL_BLUE } },
  bands(palette.white, RUSSIA_BLUE, palette.red),
  paint.picture { size = { W, H }, column(MEXICO_GREEN, 0, W / 3), column(palette.white, W / 3, W / 3),
    column(MEXICO_RED, 2 * W / 3, W / 3), paint.circle { at = { W / 2, H / 2 }, radius = 5, color = EAGLE } },
  paint.picture { size = { W, H }, stripes() },
  paint.picture { size = { W, H }, band(PHILIPPINES_BLUE, 0, H / 2), band(PHILIPPINES_RED, H / 2, H / 2),
    paint.polygon { { 0, 0 }, { H * 0.87, H / 2 }, { 0, H }, color = palette.white },
    paint.circle { at = { 11, H / 2 }, radius = 4.5, color = palette.yellow } },
}

-- The cloth of the flag on its pole wears one of these.
flags.materials = {}
for place, picture in ipairs(flags.pictures) do
  flags.materials[place] = render.Material { texture = picture, doubleSided = true }
end

return flags
