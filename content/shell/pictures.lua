-- Pictures of the modes and heroes, rendered from the game's own models.
local animal = require "art.animals.animal"
local catalogue = require "shell.catalogue"
local clips = require "art.people.clips"
local lists = require "art.lists"
local model = require "art.model"
local palette = require "art.palette"
local people = require "art.people"
local props = require "art.props"
local shapes = require "art.shapes"
local vehicles = require "art.vehicles"

local pictures = {}

local SIZE = { 384, 384 }

local function placed(vehicle, position, rotation, scale)
  return object { name = "Vehicle", position = position, rotation = rotation, scale = scale, vehicle.object }
end

local function prop(name, position, scale, yaw)
  return model.part {
    name = name, mesh = props.mesh[name], position = position, scale = scale, rotation = { 0, yaw or 0, 0 },
  }
end

local function ground(color)
  local disc = shapes.cylinder { radius = 2.3, height = 0.24, sides = 20, bevel = 0.06, color = color }
  return model.part { name = "Ground", mesh = disc, position = { 0, -0.12, 0 } }
end

-- The named entries are the picture's fields, the list part its models.
local function diorama(spec)
  local fields = lists.carry(spec, {}, { size = SIZE, yaw = 180, pitch = 14, zoom = 1.12 })
  fields.model = template { name = "Diorama", table.unpack(spec) }
  return render.Picture(fields)
end

local function hero(look, position, yaw, scale)
  return people.figure(look, { position = position, rotation = { 0, yaw, 0 }, scale = scale })
end

local function puzzle_board()
  local function tile(x, z, color)
    return shapes.box { size = { 0.94, 0.24, 0.94 }, bevel = 0.06, at = { x, 0, z }, color = color }
  end
  local function track(from, to)
    return shapes.beam { from = from, to = to, thickness = 0.3, color = palette.navy }
  end
  return shapes.group {
    shapes.box { size = { 3.3, 0.3, 3.3 }, bevel = 0.1, at = { 0, -0.2, 0 }, color = palette.bark },
    tile(1, -1, palette.blue), tile(0, -1, palette.sand), tile(-1, -1, palette.wood),
    tile(0, 0, palette.sand), tile(1, 0, palette.wood),
    tile(1, 1, palette.wood), tile(0, 1, palette.sand), tile(-1, 1, palette.red),
    track({ 1.15, 0, -1 }, { -0.15, 0, -1 }), track({ 0, 0, -1 }, { 0, 0, 1 }), track({ 0.15, 0, 1 }, { -1.15, 0, 1 }),
    shapes.sphere { radius = 0.3, at = { 0, 0.44, -0.4 }, color = palette.white },
    shapes.group { props.mesh.coin, scale = 0.7, at = { 0, 0.5, 0.8 } },
  }
end

pictures.shoot = diorama {
  pose = clips.aim,
  ground(palette.asphalt),
  hero("spider_1", { 0.7, 0, 0.9 }, -40, 1.7),
  placed(vehicles.helicopter { armed = true }, { -0.6, 2.6, -1 }, { 14, -35, 0 }, 0.36),
  prop("barrel", { -1.3, 0, 0.2 }, 1.1),
}

pictures.fight = diorama {
  pose = clips.kick, poseTime = 0.28,
  ground(palette.brick),
  hero("spider_4", { 0.6, 0, 0.7 }, -60, 2),
  prop("crate", { -1.1, 0, -0.7 }, 1.1, 25),
  prop("barrel", { 1.2, 0, -1.1 }, 1.2),
}

pictures.transform = diorama {
  pose = clips.guard,
  ground(palette.slate),
  hero("robot_1", { 0, 0, -0.7 }, -10, 2.3),
  placed(vehicles.sports { color = palette.orange, trim = palette.white }, { 1.1, 0, 1 }, { 0, 28, 0 }, 0.46),
  placed(vehicles.tank {}, { -1.15, 0, 0.8 }, { 0, -30, 0 }, 0.32),
}

pictures.city_rescue = diorama {
  pose = clips.wave, poseTime = 0.5,
  ground(palette.asphalt),
  hero("robot_1", { 1.3, 0, 1.1 }, 0, 1.5),
  placed(catalogue.ambulances[1].build(), { -0.3, 0, -0.2 }, { 0, -35, 0 }, 0.68),
  prop("tree", { -0.9, 0, -1.5 }, 0.6),
}

pictures.animal_rescue = diorama {
  ground(palette.grass),
  animal.new { species = "elephant", position = { 0.2, 0, -0.4 }, rotation = { 0, -40, 0 }, scale = 0.8 },
  animal.new { species = "tiger", position = { 0.6, 0, 1.4 }, rotation = { 0, -60, 0 }, scale = 0.85 },
  prop("palm", { -1.2, 0, -1.2 }, 0.5),
}

pictures.stunt = diorama {
  ground(palette.asphalt),
  prop("ramp", { 0.7, 0, -0.6 }, 0.3, -50),
  prop("hoop", { 0.3, 2.3, -0.3 }, 0.55, -30),
  placed(catalogue.stunt_cars[1].build(), { -0.3, 1.6, 0.5 }, { -14, -50, 8 }, 0.75),
}

pictures.puzzle = diorama { yaw = 200, pitch = 46, model.part { name = "Board", mesh = puzzle_board() } }

pictures.open_world = diorama {
  pose = clips.run, poseTime = 0.15,
  ground(palette.pavement),
  hero("spider_1", { 0.9, 0, 1.1 }, -25, 1.6),
  placed(vehicles.police {}, { -0.8, 0, 0.1 }, { 0, -25, 0 }, 0.6),
  placed(vehicles.aircraft {}, { -0.4, 3.2, -1 }, { 0, -50, 15 }, 0.14),
  prop("palm", { 1.1, 0, -1.3 }, 0.5),
}

--- Head and shoulders of a look of art.people.
pictures.portrait = lists.memoised(function(look)
  return render.Picture {
    model = template { name = "Portrait", people.figure(look) }, pose = clips.idle,
    size = { 160, 160 }, yaw = 195, pitch = 4, zoom = 2.8, focus = { 0.5, 0.84, 0.5 },
  }
end)

return pictures
