-- The game's emblem and name.
local kit = require "ui.kit"
local paint = require "art.paint"

local logo = {}

local function hexagon(radius, fields)
  for corner = 1, 6 do
    local angle = math.rad(corner * 60)
    fields[corner] = { 128 + radius * math.sin(angle), 128 + radius * math.cos(angle) }
  end
  return paint.polygon(fields)
end

local function chevron(x, colors)
  return paint.polygon {
    colors = colors, grow = 3,
    { x, 92 }, { x + 20, 92 }, { x + 48, 128 }, { x + 20, 164 }, { x, 164 }, { x + 28, 128 },
  }
end

--- Two chevrons in a cogwheel, on a six-sided plate.
logo.emblem = paint.picture {
  size = { 256, 256 },
  hexagon(116, { color = "#0A1024", grow = 10 }),
  hexagon(112, { colors = { "#FFB23F", "#F0551F" }, grow = 5 }),
  hexagon(100, { colors = { "#2B4590", "#101A3A" }, grow = 2 }),
  paint.star { at = { 128, 128 }, radius = 77, inner = 58, tips = 10, grow = 6, colors = { "#FFFFFF", "#8C99BB" } },
  paint.circle { at = { 128, 128 }, radius = 59, color = "#0A1024" },
  chevron(92, { "#8FE6FF", "#29A5F6" }),
  chevron(126, { "#FFD23F", "#FF8A1F" }),
}

--- The emblem beside the name, 560 by 160 at a scale of 1. Takes a group's options.
function logo.banner(options)
  local function line(text, font, color, offset)
    return kit.title {
      name = text, text = text, font = font, color = color, outline = 5, align = "left",
      at = "left", offset = offset, size = { 400, font + 14 },
    }
  end
  options.name, options.size = "Logo", { 560, 160 }
  table.insert(options, {
    kit.image { name = "Emblem", picture = logo.emblem, at = "left", size = 160 },
    line("TORVANE", 44, "text", { 166, 34 }),
    line("MECH SHIFT", 66, "main", { 164, -24 }),
  })
  return kit.group(options)
end

--- A dark ground with rings spreading from a point `height` above the middle.
function logo.backdrop(height, color)
  local rings = {}
  for index = 1, 4 do
    local size = 140 + index * 260
    rings[index] = kit.image {
      name = "Ring" .. index, size = size, radius = size, offset = { 0, height or 0 }, color = "#8FB0FF14",
      image = { ring = 44 - index * 8 }, pulse = { swell = 0.04, period = 3 },
    }
  end
  return kit.backdrop { top = color, rings }
end

return logo
