-- The adverts: a poster for each of the game's modes, laid out as a strip, a rectangle or a full screen.
local kit = require "ui.kit"

local GOLD = "#FFD23F"

local MODES = {
  {
    title = "TRANSFORM", line = "Seven forms. One hero.", icon = "autorenew", extras = { "car", "airplane", "flash" },
    top = "#FF9A2E", bottom = "#B3301C",
  },
  {
    title = "CITY RESCUE", line = "Every second counts.", icon = "ambulance", extras = { "phone", "heart", "hospital" },
    top = "#2FC3F2", bottom = "#17479E",
  },
  {
    title = "STREET FIGHT", line = "Thirty brawls await.", icon = "sword", extras = { "fire", "shield", "flash" },
    top = "#F0574A", bottom = "#64154A",
  },
  {
    title = "ANIMAL RESCUE", line = "Wild patients need you.", icon = "paw", extras = { "cow", "cat", "heart" },
    top = "#4CCB6B", bottom = "#0E5E52",
  },
  {
    title = "STUNT RUN", line = "Hit the ramp flat out.", icon = "car", extras = { "flag-checkered", "trophy", "fire" },
    top = "#A56BFA", bottom = "#34238C",
  },
  {
    title = "BALL PUZZLE", line = "Slide, connect and roll.", icon = "puzzle", extras = { "star", "lightbulb", "key" },
    top = "#2DD0BE", bottom = "#14527E",
  },
  {
    title = "OPEN WORLD", line = "The whole city is yours.", icon = "city", extras = { "motorbike", "airplane", "map" },
    top = "#FF7FA6", bottom = "#4A2488",
  },
}

local function disc(options)
  return kit.image {
    name = "Disc", at = options.at, pivot = "center", offset = options.offset, size = options.size,
    radius = options.size, color = options.color, image = { ring = options.ring }, options[1] or false,
  }
end

--- The mode's icon in a medal of glowing rings.
local function emblem(mode, at, offset, size)
  return kit.group {
    name = "Emblem", at = at, offset = offset, size = size,
    disc { size = size * 1.9, color = "#FFFFFF10" },
    disc { size = size * 1.4, color = "#FFFFFF1C" },
    disc { size = size, color = "#0A102470" },
    disc { size = size, color = GOLD, ring = math.max(2, size / 36) },
    kit.icon { icon = mode.icon, size = size * 0.64, outline = size / 80 },
  }
end

local function poster(mode, parts)
  return kit.backdrop { name = "Poster", shown = false, clips = true, top = mode.top, bottom = mode.bottom, parts }
end

local function strip(mode)
  return poster(mode, {
    emblem(mode, "left", { 8, 0 }, 42),
    kit.title { text = mode.title, font = 24, outline = 2, inset = { 58, 0, 56, 0 } },
  })
end

local function rectangle(mode)
  return poster(mode, {
    emblem(mode, "top", { 0, -22 }, 124),
    kit.title { text = mode.title, font = 32, at = "bottom", offset = { 0, 50 }, size = { 280, 42 } },
    kit.text { text = mode.line, font = 20, at = "bottom", offset = { 0, 18 }, size = { 288, 28 } },
  })
end

local function extras(mode)
  local row = { name = "Extras", offset = { 250, -120 }, gap = 28 }
  for _, icon in ipairs(mode.extras) do
    table.insert(row, disc { size = 96, color = "#0A102460", kit.icon { icon = icon, size = 58, color = GOLD } })
  end
  return kit.row(row)
end

local function full_screen(mode)
  return poster(mode, {
    disc { at = "top_right", offset = { -120, -40 }, size = 520, color = "#FFFFFF0E" },
    disc { at = "bottom_right", offset = { -380, -90 }, size = 420, color = "#0A102420" },
    kit.group {
      name = "Layout", size = { 1280, 720 }, services.ShrinkToFit {},
      emblem(mode, "center", { -350, 0 }, 380),
      kit.text { text = "TORVANE MECH SHIFT", font = 28, color = GOLD, offset = { 250, 150 }, size = { 660, 40 } },
      kit.title { text = mode.title, font = 84, outline = 5, offset = { 250, 72 }, size = { 680, 110 }, enter = "pop" },
      kit.text { text = mode.line, font = 38, offset = { 250, -14 }, size = { 660, 52 } },
      extras(mode),
      kit.text { text = "Play it from the menu", font = 26, offset = { 250, -215 }, size = { 660, 36 } },
    },
  })
end

local function one_for_each_mode(layout)
  return function()
    local posters = {}
    for index, mode in ipairs(MODES) do posters[index] = layout(mode) end
    return posters
  end
end

return {
  strips = one_for_each_mode(strip),
  rectangles = one_for_each_mode(rectangle),
  full_screens = one_for_each_mode(full_screen),
}
