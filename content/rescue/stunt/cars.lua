-- The six stunt cars, each with a robot and a spider hero who rise from it.

local car = require "kits.car"
local catalogue = require "shell.catalogue"
local effects = require "art.effects"
local graphs = require "rescue.stunt.clips"
local paint = require "art.paint"
local palette = require "art.palette"
local rescuer = require "rescue.rescuer"
local shapes = require "art.shapes"

local cars = {}

local RISE = 2
local SLOWEST, FASTER_BY = 30, 1 -- Top speeds in m/s: each dearer car is a little faster.
local SKIN_COLORS = { palette.red, palette.gold, palette.cyan, palette.purple }

local cape_material, crest_material = render.Material { doubleSided = true }, render.Material {}
local cape = shapes.face { { -0.2, 0.2, -0.17 }, { 0.2, 0.2, -0.17 }, { 0.42, -0.3, -1.05 }, { -0.42, -0.3, -1.05 } }
local crest = shapes.wedge { size = { 0.04, 0.14, 0.3 }, at = { 0, 0.36, -0.04 }, turn = { 0, 180, 0 } }

--- Colours the riders' capes and crests by level.
function cars.skins()
  local textures = {}
  for index, color in ipairs(SKIN_COLORS) do
    textures[index] = paint.picture {
      size = { 4, 4 }, paint.rectangle { at = { 2, 2 }, size = { 8, 8 }, color = color },
    }
  end
  return object { name = "Skins",
    StuntRoboTextures {
      bodyMat = cape_material, headMat = crest_material, bodyTextures = textures, headTextures = textures,
      textureIndex = { 0, 2, 1, 1, 2, 0, 3, 0, 1, 2 },
    },
  }
end

local function rider(kind, position)
  local function worn(joint, mesh, material)
    return object { name = "Costume",
      JointMount { joint = joint }, render.MeshRenderer { mesh = mesh, material = material },
    }
  end
  return object { name = kind .. "Rider", shown = false, position = position,
    anim.Animator { graph = graphs.rider, applyRootMotion = false },
    rescuer.looks(kind),
    effects.transformation { position = { 0, 1, 0 }, scale = 0.5 },
    worn("Chest", cape, cape_material),
    worn("Head", crest, crest_material),
  }
end

local function stunt_car(number, entry)
  local model = entry.build()
  local roof = model.size[2]
  local hidden_at = { 0, roof - RISE + 0.1, -0.3 }
  local robot, spider = rider("Robot", hidden_at), rider("Spider", hidden_at)
  local low = object { name = "RiderStart", position = hidden_at }
  local high = object { name = "RiderTarget", position = { 0, roof + 0.05, -0.3 } }
  return car.drivable {
    name = "StuntCar" .. number, tag = "Player", layer = "Player", shown = false, model = model,
    handling = { acceptsInput = false, topSpeed = SLOWEST + FASTER_BY * (number - 1), acceleration = 12, boost = 1.2 },
    HeroStunt { Robot = robot, Spider = spider, startPos = low, targetPos = high },
    AllAudioSources {},
    robot, spider, low, high,
    effects.transformation { position = { 0, 1, 0 } },
  }
end

function cars.all()
  local list = {}
  for number, entry in ipairs(catalogue.stunt_cars) do list[number] = stunt_car(number, entry) end
  return list
end

return cars
