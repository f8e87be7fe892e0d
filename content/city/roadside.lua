-- The roadside points: pads at the edge of the open blocks, each of which turns the player into its form.
local gallery = require "art.mechs.gallery"
local kit = require "ui.kit"
local minimap = require "city.minimap"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"
local town = require "city.town"

local PAD_RADIUS, FROM_BLOCK_CENTER = 2.4, 17

--- The form, its flag, the block's column and row, and the direction of the block's side.
local POINTS = {
  { "hero", "spidy", 3, 3, { 0, -1 } }, { "car", "car", 3, 3, { 0, 1 } }, { "tank", "tank", 4, 2, { 0, -1 } },
  { "dino", "dino", 2, 2, { 1, 0 } }, { "monster", "makkdi", 4, 4, { -1, 0 } },
  { "flying_car", "flyC", 2, 4, { 0, 1 } },
}

local pad = shapes.group {
  shapes.cylinder { radius = PAD_RADIUS, height = 0.1, sides = 12, color = palette.navy },
  shapes.torus { radius = PAD_RADIUS, thickness = 0.22, sides = 12, rings = 3, color = palette.cyan, glow = 1 },
  shapes.face {
    { -0.5, 0, 1.6 }, { 0.5, 0, 1.6 }, { 0, 0, 0.8 }, at = { 0, 0.07, 0 }, copies = 4, spin = { 0, 90, 0 },
    color = palette.orange, glow = 1,
  },
}

--- A small model of the form, turning above the pad.
local function sign(form)
  return gallery.model(form, {
    name = "Sign", position = { 0, 2.3, 0 }, scale = form == "hero" and 0.9 or 0.36,
    Rotation { axis = "Y", speedRot = 60 },
  })
end

local beam = shapes.lathe {
  profile = { { PAD_RADIUS, 0 }, { PAD_RADIUS * 0.8, 1.1 } }, sides = 12, color = "#29C5F660", glow = 1,
}

local function countdown(form, point)
  local seconds = kit.title {
    name = "Seconds", text = "3", font = 72, color = "coin", at = "right", offset = { -16, 0 }, size = 110,
  }
  local timer = RoadTimer { ram = point, Time_Text = seconds }
  local panel = kit.canvas {
    name = "RoadsideCountdown", order = 40, shown = false, timer,
    kit.panel {
      at = "bottom", offset = { 0, 60 }, size = { 600, 140 }, color = "raised", radius = 24, enter = "bottom",
      blocks = false,
      kit.image { picture = gallery.picture(form), at = "left", offset = { 10, 0 }, size = 140 },
      kit.text { text = "SHIFTING INTO", color = "quiet", inset = { 150, 22, 130, 80 } },
      kit.title { text = gallery.title(form), font = 36, inset = { 150, 58, 130, 26 } },
      seconds,
    },
  }
  return panel, timer
end

local function point(form, flag, column, row, side)
  local center, name = town.block(column, row).center, "Roadside " .. form
  local panel, timer = countdown(form, ref(name))
  local trigger = model.part {
    name = "Pad", mesh = pad, layer = "Trigger", shadow = false,
    physics.BoxCollider { size = { PAD_RADIUS, 3, PAD_RADIUS }, center = { 0, 1.5, 0 }, isTrigger = true },
    RoadTriger { [flag] = true, ram = ref(name), rt = timer },
    sign(form), model.glazing(beam),
  }
  return object {
    name = name,
    position = { center[1] + side[1] * FROM_BLOCK_CENTER, center[2], center[3] + side[2] * FROM_BLOCK_CENTER },
    RoadAddmanager { [flag] = true, All_transform = { trigger }, AD_Wala_Pannel = panel, _Player = ref "Spidy" },
    trigger, panel, minimap.dot(palette.cyan),
  }
end

return function()
  local group = { name = "Roadside" }
  for index, entry in ipairs(POINTS) do group[index] = point(table.unpack(entry)) end
  return object(group)
end
