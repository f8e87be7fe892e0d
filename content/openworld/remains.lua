-- What is left of the people and vehicles that the hero destroys.
local clips = require "art.people.clips"
local effects = require "art.effects"
local flashes = require "openworld.flashes"
local graph = require "art.animation.graph"
local lists = require "art.lists"
local model = require "art.model"
local palette = require "art.palette"
local people = require "art.people"
local shapes = require "art.shapes"
local sounds = require "art.sounds"
local vehicles = require "art.vehicles"

local remains = {}

local FALLEN_SECONDS, WRECK_SECONDS = 3, 7
local HURLED_MASS = 1.6 -- so light that the laser's small push throws it down the street

local charred = render.Material { color = "#4A464C" }
local own_paint = render.Material {}
local falling = graph.playing(clips.die)

--- A web spread flat, of radius 1.
remains.web = shapes.group {
  color = palette.white, glow = 0.7,
  shapes.beam { from = { -1, -0.12, 0 }, to = { 0, 0, 0 }, thickness = 0.03, copies = 8, spin = { 0, 45, 0 } },
  shapes.torus { radius = 0.35, thickness = 0.016, sides = 8, rings = 3, at = { 0, -0.04, 0 } },
  shapes.torus { radius = 0.62, thickness = 0.016, sides = 8, rings = 3, at = { 0, -0.07, 0 } },
  shapes.torus { radius = 0.88, thickness = 0.016, sides = 8, rings = 3, at = { 0, -0.1, 0 } },
}

local function webbing(position, scale)
  return model.part { name = "Webbing", shown = false, mesh = remains.web, position = position, scale = scale }
end

--- The person of that look falls, lies for a moment and is gone in a puff of dust.
remains.of_person = lists.memoised(function(look)
  local cry = look:find "woman" and sounds.death_female or sounds.death
  return template {
    name = "Remains",
    KRV_Ai_Die {
      Main = ref "Fallen", Body = ref "Dust", _M2B = FALLEN_SECONDS, _Die = FALLEN_SECONDS + 1,
      _Fire_Obj = ref "Fire", _Web_Obj = ref "Webbing",
    },
    flashes.sound(cry),
    people.figure(look, {
      name = "Fallen", anim.Animator { graph = falling },
      effects.fire { shown = false, position = { 0, 0, -0.4 }, scale = 0.7 },
      webbing({ 0, 0.35, -0.3 }, 1.1),
    }),
    effects.dust { position = { 0, 0.1, -0.3 }, scale = 1.4 },
  }
end)

-- The objects of a description that hold a renderer in the model's own paint.
local function painted_objects(description, found)
  found = found or {}
  for _, part in ipairs(description) do
    if type(part) == "table" and type_of(part) == "render::MeshRenderer" and not part.material then
      table.insert(found, description)
    elseif type(part) == "table" then
      painted_objects(part, found)
    end
  end
  return found
end

-- The hulk shows its paint in the flash of the blast, and is burnt black a moment later.
local function char(description)
  for _, painted in ipairs(painted_objects(description)) do
    for _, part in ipairs(painted) do
      if type(part) == "table" and type_of(part) == "render::MeshRenderer" and not part.material then
        part.material = own_paint
      end
    end
    table.insert(painted, Des_Ai { Mat = { charred } })
  end
  return description
end

local function wreck(model_name, height, mass)
  local vehicle = vehicles[model_name] {}
  local size = vehicle.size
  local top = { 0, size[2] * 0.7 - height, 0 }
  return template {
    name = "Wreck", layer = "Ragdoll",
    physics.Body { mass = mass, drag = 0.4, velocity = { 0, 5, 0 }, angularVelocity = { 0.5, 1, 0.8 } },
    physics.BoxCollider { size = size, center = { 0, size[2] / 2 - height, 0 } },
    KRV_Ai_Die { Traffic = true, _Web_Obj = ref "Webbing" },
    Fire_On { _Blast = ref "Flare", _Fire_On = ref "Fire", _Fire_Off = ref "Smoke" },
    kits.Lifetime { seconds = WRECK_SECONDS, leaves = remains.collapse },
    flashes.sound(sounds.explosion),
    object { name = "Hulk", position = { 0, -height, 0 }, char(vehicle.object) },
    effects.blast { position = top },
    effects.sparks { name = "Flare", shown = false, position = top, scale = 3 },
    effects.fire { position = top, scale = size[1] * 0.7 },
    effects.smoke { shown = false, position = top },
    webbing({ 0, size[2] + 0.15 - height, 0 }, size[3] / 2),
  }
end

remains.collapse = flashes.new { name = "Collapse", effects.dust { scale = 3 } }

--- The burning hulk of an art.vehicles model whose root is `height` above the road, and the one that the laser hurls.
remains.of_vehicle = lists.memoised(function(model_name, height)
  return { wreck = wreck(model_name, height, 600), hurled = wreck(model_name, height, HURLED_MASS) }
end)

return remains
