--- The end of every film: the rescuer in an inset picture, the call button and the two dialogue panels.
local acting = require "rescue.films.kit.acting"
local buildings = require "art.city.buildings"
local graph = require "art.animation.graph"
local kit = require "ui.kit"
local model = require "art.model"
local palette = require "art.palette"
local rescuer = require "rescue.rescuer"
local shapes = require "art.shapes"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"
local vehicles = require "art.vehicles"

local STATION = { 0, -300, 0 }                -- under the set, where only the inset's camera sees it
local INSET = { 0.72, 0.37, 0.25, 0.42 }      -- a viewport
local FRAME = { 0.716, 0.363, 0.258, 0.434 }
local INSET_DEPTH = 30

local PHONING = graph.new { parameters = { Call = 0 },
  { "Waiting", acting "idle" }, { "Talk", acting "phone" },
  transitions = { { "Waiting", "Talk", "Call == 2", fade = 0.35 }, { "Talk", "Waiting", "Call == 3", fade = 0.35 } },
}

local function station()
  local forecourt = shapes.tile { size = { 100, 100 }, color = palette.concrete }
  return object { name = "Station", position = STATION,
    model.part { name = "Forecourt", mesh = forecourt, shadow = false },
    buildings.new { kind = "hospital", position = { 0, 0, 36 }, yaw = 180 },
    object { position = { 2.5, 0, 14 }, rotation = { 0, 235, 0 }, vehicles.ambulance { livery = 1 }.object },
  }
end

local function inset()
  local lens = render.Camera { viewport = INSET, depth = INSET_DEPTH, fieldOfView = 30, farClip = 70, shadows = false }
  local frame = render.Camera {
    viewport = FRAME, depth = INSET_DEPTH - 1, backdrop = "Color", background = palette.cyan, mask = {},
    shadows = false,
  }
  return object { name = "Rescuer", shown = false, position = STATION,
    rescuer.figure(nil, PHONING, { name = "Hero", rotation = { 0, 190, 0 },
      object { name = "Hand", JointMount { joint = "RightGrip" }, things.phone { shadow = false } },
    }),
    object { name = "Inset", position = { 0, 1.3, -2.4 }, rotation = { -5, 0, 0 }, lens },
    object { name = "InsetFrame", frame },
  }
end

local function speech(name, speaker, text, color, place)
  return kit.panel { name = name, shown = false, size = place.size, at = place.at, offset = place.offset,
    enter = "pop", blocks = false,
    audio.Source { clip = sounds.phone_voice },
    kit.icon { icon = "phone-in-talk", color = color, at = "left", offset = { 18, 0 }, size = 52 },
    kit.text { text = speaker, color = color, font = 22, align = "Left",
      inset = { 88, 6, 16, place.size[2] - 34 } },
    kit.paragraph { text = text, font = 24, color = "#FFFFFF", align = "Left", inset = { 88, 32, 16, 6 } },
  }
end

return function(film, order)
  local first = speech("First", film.caller, film.report, "coin",
    { at = "top_left", offset = { 32, -90 }, size = { 860, 100 } })
  local second = speech("Second", "RESCUE", film.reply, "select",
    { at = "bottom_right", offset = { -32, 76 }, size = { 420, 168 } })
  -- Hidden until it is answered, as some calls put the game speed back when they start. A film that carries its
  -- own call gives how it is answered instead.
  local line = film.call and object { name = "PhoneCall", shown = false, film.call { First = first, Second = second } }
  local answer = film.answer or { show(line), call(line, "AttendCall") }
  local button = kit.main_button { name = "CallButton", text = "ANSWER", icon = "phone", color = "reward",
    shown = false,
    at = "bottom_right", offset = { -56, 110 }, size = { 280, 88 }, enter = "pop", pulse = true,
    on_click = { answer, hide(ref "CallButton") },
    callS_On_Off {},
  }
  local hero = inset()
  return {
    hero = hero, button = button, first = first, second = second,
    objects = { station(), hero, line or false,
      kit.canvas { name = "CallCanvas", order = order, first, second, button } },
  }
end
