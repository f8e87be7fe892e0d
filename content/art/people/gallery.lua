-- Shelves of looks, or of poses from clips, with a camera on them: what tools/viewers/people.lua shows.
local graph = require "art.animation.graph"
local lettering = require "art.lettering"
local model = require "art.model"
local palette = require "art.palette"
local people = require "art.people"
local shapes = require "art.shapes"

local ASPECT = 4 / 3
local ROW_HEIGHT = 2.8
local POSES_IN_STRIP = 9
local STRIP_YAW = 115
local LOOK_YAWS = { 172, 125, -20 }
local FRAMES_PER_SECOND = 60

local function posed(look, clip, fraction, x, yaw)
  -- The one frame that is stepped takes the clip to the wanted moment.
  local animator = anim.Animator { graph = graph.playing(clip), speed = fraction * clip.length * FRAMES_PER_SECOND }
  return people.figure(look, { position = { x, 0, 0 }, rotation = { 0, yaw, 0 }, animator })
end

local function shelf(label, width, position, figures)
  local mesh = shapes.group {
    shapes.box { size = { width, 0.22, 2 }, at = { width / 2, -0.11, 0 }, color = palette.concrete },
    lettering {
      text = label:upper():gsub("%W", " "), height = 0.14, at = { width / 2, -0.11, -1.01 }, turn = { 0, 180, 0 },
      color = palette.black,
    },
  }
  return model.part { name = label, mesh = mesh, position = position, figures }
end

local function look_cell(name)
  local figures = {}
  for i, yaw in ipairs(LOOK_YAWS) do
    figures[i] = posed(name, require("art.people.clips").idle, 0, 1.1 * i - 0.5, yaw)
  end
  return figures
end

local function strip_cell(subject, name, width)
  local module, look, yaw = subject:match("^([^@]+)@?([^@]*)@?(.*)$")
  local clip, figures = require(module)[name], {}
  for i = 1, POSES_IN_STRIP do
    local fraction = (i - 1) / (clip.loop and POSES_IN_STRIP or POSES_IN_STRIP - 1)
    local x = width * (i - 0.5) / POSES_IN_STRIP
    figures[i] = posed(look ~= "" and look or "man_1", clip, fraction, x, tonumber(yaw) or STRIP_YAW)
  end
  return figures
end

return function(subject, names)
  local showing_looks = subject == "looks"
  if showing_looks and #names == 0 then
    names = people.looks
  end
  local columns = showing_looks and math.ceil(math.sqrt(#names)) or 1
  local width = showing_looks and 3.5 or 17
  local rows = math.ceil(#names / columns)

  local shelves = {}
  for i, name in ipairs(names) do
    local position = { (i - 1) % columns * width, (rows - 1 - (i - 1) // columns) * ROW_HEIGHT, 0 }
    local figures = showing_looks and look_cell(name) or strip_cell(subject, name, width)
    shelves[i] = shelf(name, width, position, figures)
  end

  local half_height = math.max(rows * ROW_HEIGHT + 0.3, columns * width / ASPECT) / 2
  local camera = render.Camera {
    orthographic = true, orthographicSize = half_height, nearClip = -20, backdrop = "Color", background = palette.sky,
  }
  return object {
    shelves,
    object { position = { columns * width / 2, rows * ROW_HEIGHT / 2 - 0.3, 0 }, rotation = { 6, 0, 0 }, camera },
    object { rotation = { 35, 25, 0 }, render.Light { kind = "Sun" } },
  }
end
