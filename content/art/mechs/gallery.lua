-- The hero's forms as bare models and as pictures, for the HUD, the panels and the menus.
local clips = require "art.people.clips"
local dinosaur = require "art.mechs.dinosaur"
local lists = require "art.lists"
local livery = require "art.mechs.livery"
local machines = require "art.mechs.machines"
local monster = require "art.mechs.monster"
local people = require "art.people"

local gallery = {}

local FORMS = {
  hero = {
    title = "HERO", yaw = 200, zoom = 1.05, pose = clips.guard,
    build = function() return people.figure(livery.HERO_LOOK) end,
  },
  car = { title = "BATTLE CAR", zoom = 1.2, build = function() return machines.car().object end },
  tank = { title = "TANK", zoom = 1.2, build = function() return machines.tank().object end },
  dino = { title = "DINOSAUR", zoom = 1.25, build = dinosaur.model },
  monster = { title = "SPIDER MONSTER", zoom = 1.35, build = monster.model },
  flying_car = { title = "FLYING CAR", zoom = 1.3, build = function() return machines.flying_car().object end },
  helicopter = { title = "HELICOPTER", zoom = 1.3, build = function() return machines.helicopter().object end },
}

function gallery.title(form) return FORMS[form].title end

--- A form's model in an object of the description `spec`.
function gallery.model(form, spec)
  return object(lists.carry(spec or {}, {}, { name = "Showpiece", FORMS[form].build(), table.unpack(spec or {}) }))
end

local function sitting(about, model)
  return render.Picture {
    model = template { name = "Sitter", model }, pose = about.pose, size = { 256, 256 }, yaw = about.yaw or 220,
    pitch = 16, zoom = about.zoom,
  }
end

gallery.picture = lists.memoised(function(form)
  local about = FORMS[form]
  return sitting(about, about.build())
end)

--- The hero's picture in each of his suits, in the order of the menu.
gallery.suit_pictures = lists.memoised(function()
  local suits = {}
  for index, look in ipairs(livery.SUITS) do
    suits[index] = look == livery.HERO_LOOK and gallery.picture "hero" or sitting(FORMS.hero, people.figure(look))
  end
  return suits
end)

return gallery
