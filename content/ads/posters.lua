-- The adverts: a poster for each of the game's modes, laid out as a strip, a rectangle or a full screen.
local dioramas = require "art.dioramas"
local kit = require "ui.kit"

local GOLD = "#FFD23F"

local MODES = {
  {
    title = "TRANSFORM", line = "Seven forms. One hero.", picture = dioramas.transform,
    features = { "100 levels", "Car, tank, dinosaur and more" }, top = "#FF9A2E", bottom = "#8E2214",
  },
  {
    title = "CITY RESCUE", line = "Every second counts.", picture = dioramas.city_rescue,
    features = { "10 emergencies", "Four ambulances to drive" }, top = "#2FC3F2", bottom = "#17479E",
  },
  {
    title = "STREET FIGHT", line = "Thirty brawls await.", picture = dioramas.fight,
    features = { "Three heroes", "Weapons, powers and bosses" }, top = "#F0574A", bottom = "#64154A",
  },
  {
    title = "ANIMAL RESCUE", line = "Wild patients need you.", picture = dioramas.animal_rescue,
    features = { "10 call-outs", "From a cat to a crocodile" }, top = "#35B5A0", bottom = "#0E4A46",
  },
  {
    title = "STUNT RUN", line = "Hit the ramp flat out.", picture = dioramas.stunt,
    features = { "10 mega ramps", "Six cars to collect" }, top = "#A56BFA", bottom = "#34238C",
  },
  {
    title = "SHOOT", line = "Take the city back.", picture = dioramas.shoot,
    features = { "100 levels", "Robots and gunships to beat" }, top = "#3D7BF0", bottom = "#14235E",
  },
  {
    title = "BALL PUZZLE", line = "Slide, connect and roll.", picture = dioramas.puzzle,
    features = { "40 boards", "Three stars on every track" }, top = "#2DD0BE", bottom = "#14527E",
  },
  {
    title = "OPEN WORLD", line = "The whole city is yours.", picture = dioramas.open_world,
    features = { "Missions by phone", "Climb, swing and drive" }, top = "#FF7FA6", bottom = "#4A2488",
  },
}

local function disc(options)
  return kit.image {
    name = "Disc", at = options.at, pivot = "center", offset = options.offset, size = options.size,
    radius = options.size, color = options.color,
  }
end

--- The mode's picture in a pool of light.
local function showpiece(mode, options)
  return kit.group {
    name = "Showpiece", at = options.at, offset = options.offset, size = options.size,
    disc { size = options.size * 1.3, color = "#FFFFFF12" },
    disc { size = options.size * 0.95, color = "#FFFFFF20" },
    kit.image { name = "Picture", picture = mode.picture, pulse = options.pulse },
  }
end

local function poster(mode, parts)
  return kit.backdrop { name = "Poster", shown = false, clips = true, top = mode.top, bottom = mode.bottom, parts }
end

local function strip(mode)
  return poster(mode, {
    showpiece(mode, { at = "left", offset = { 4, -6 }, size = 76 }),
    kit.title { text = mode.title, font = 24, outline = 2, inset = { 84, 0, 58, 0 } },
  })
end

local function rectangle(mode)
  return poster(mode, {
    showpiece(mode, { at = "top", offset = { 0, 2 }, size = 184 }),
    kit.title { text = mode.title, font = 32, at = "bottom", offset = { 0, 34 }, size = { 280, 42 } },
    kit.text { text = mode.line, font = 20, at = "bottom", offset = { 0, 8 }, size = { 288, 28 } },
  })
end

local function features(mode)
  local column = { name = "Features", offset = { 280, -110 }, gap = 14 }
  for _, feature in ipairs(mode.features) do
    table.insert(column, kit.panel {
      name = "Feature", color = "#0A102470", size = { 480, 56 }, radius = 28, blocks = false,
      kit.icon { icon = "star", color = GOLD, at = "left", offset = { 14, 0 }, size = 34 },
      kit.text { text = feature, font = 26, align = "left", inset = { 62, 0, 16, 0 } },
    })
  end
  return kit.column(column)
end

local function full_screen(mode)
  return poster(mode, {
    disc { at = "top_right", offset = { -120, -40 }, size = 520, color = "#FFFFFF0E" },
    disc { at = "bottom_right", offset = { -380, -90 }, size = 420, color = "#0A102420" },
    kit.group {
      name = "Layout", size = { 1280, 720 }, services.ShrinkToFit {},
      showpiece(mode, { offset = { -330, -16 }, size = 576, pulse = { bob = { 0, 8 }, period = 2.4 } }),
      kit.hud_text { text = "TORVANE MECH SHIFT", font = 28, color = GOLD, offset = { 280, 170 }, size = { 640, 40 } },
      kit.title { text = mode.title, font = 84, outline = 5, offset = { 280, 96 }, size = { 640, 110 }, enter = "pop" },
      kit.text { text = mode.line, font = 38, offset = { 280, 12 }, size = { 640, 52 } },
      features(mode),
      kit.text { text = "Play it from the menu", font = 26, offset = { 280, -220 }, size = { 640, 36 } },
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
