--- The end of every film: the rescuer in an inset picture, the call button and the two dialogue panels.
local buildings = require "art.city.buildings"
local cast = require "rescue.films.kit.cast"
local kit = require "ui.kit"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"
local sounds = require "art.sounds"
local vehicles = require "art.vehicles"

local STATION = { 0, -300, 0 }                -- under the set, where only the inset's camera sees it
local INSET = { 0.72, 0.34, 0.25, 0.44 }      -- a viewport
local FRAME = { 0.716, 0.333, 0.258, 0.454 }
local INSET_DEPTH = 30

local function station()
  local forecourt = shapes.tile { size = { 60, 60 }, color = palette.concrete }
  return object { name = "Station", position = STATION,
    model.part { name = "Forecourt", mesh = forecourt, shadow = false },
    buildings.new { kind = "hospital", position = { 0, 0, 24 }, yaw = 180 },
    object { position = { 1, 0, 8 }, rotation = { 0, 235, 0 }, vehicles.ambulance { livery = 1 }.object },
  }
end

local function rescuer(name, look)
  local lens = render.Camera { viewport = INSET, depth = INSET_DEPTH, fieldOfView = 30, farClip = 60, shadows = false }
  local frame = render.Camera {
    viewport = FRAME, depth = INSET_DEPTH - 1, backdrop = "Color", background = palette.cyan, mask = {}, shadows = false,
  }
  return object { name = name, shown = false, position = STATION,
    cast.caller(look, { at = { 0, 0 }, face = 190, rests = "idle" }),
    object { name = "Inset", position = { 0, 1.5, -2.9 }, rotation = { 2, 0, 0 }, lens },
    object { name = "InsetFrame", frame },
  }
end

local function speech(name, speaker, text, color, place)
  return kit.panel { name = name, shown = false, size = { 640, 124 }, at = place.at, offset = place.offset,
    enter = "pop", blocks = false,
    audio.Source { clip = sounds.phone_voice },
    kit.icon { icon = "phone-in-talk", color = color, at = "left", offset = { 18, 0 }, size = 52 },
    kit.text { text = speaker, color = color, font = 22, align = "Left", inset = { 88, 8, 16, 86 } },
    kit.paragraph { text = text, font = 24, align = "Left", inset = { 88, 38, 16, 10 } },
  }
end

return function(film, order)
  local first = speech("First", film.caller, film.report, "coin", { at = "top_left", offset = { 32, -76 } })
  local second = speech("Second", "RESCUE", film.reply, "select", { at = "bottom_right", offset = { -32, 76 } })
  -- Hidden until it is answered, as some calls put the game speed back when they start.
  local line = object { name = "PhoneCall", shown = false, film.call { First = first, Second = second } }
  local button = kit.main_button { name = "CallButton", text = "ANSWER", icon = "phone", color = "reward", shown = false,
    at = "bottom_right", offset = { -56, 110 }, size = { 280, 88 }, enter = "pop", pulse = true,
    on_click = { show(line), call(line, "AttendCall"), hide(ref "CallButton") },
    callS_On_Off {},
  }
  local robot, spider = rescuer("Robot", "robot_1"), rescuer("Spider", "spider_1")
  return {
    robot = robot, spider = spider, button = button,
    objects = { station(), robot, spider, line, kit.canvas { name = "CallCanvas", order = order, first, second, button } },
  }
end
