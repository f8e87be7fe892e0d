-- A picture of each mode, rendered from the game's own models, for its card and its posters.
local animal = require "art.animals.animal"
local clips = require "art.people.clips"
local gallery = require "art.mechs.gallery"
local lists = require "art.lists"
local model = require "art.model"
local palette = require "art.palette"
local people = require "art.people"
local props = require "art.props"
local raiders = require "art.mechs.raiders"
local shapes = require "art.shapes"
local vehicles = require "art.vehicles"

local dioramas = {}

local SIZE = { 576, 576 }

local function placed(vehicle, position, rotation, scale)
  return object { name = "Vehicle", position = position, rotation = rotation, scale = scale, vehicle.object }
end

local function prop(name, position, scale, yaw)
  return model.part {
    name = name, mesh = props.mesh[name], position = position, scale = scale, rotation = { 0, yaw or 0, 0 },
  }
end

local function ground(color)
  local disc = shapes.cylinder { radius = 2.3, height = 0.24, sides = 32, bevel = 0.06, color = color }
  return model.part { name = "Ground", mesh = disc, position = { 0, -0.12, 0 } }
end

-- The named entries are the picture's fields, the list part its models.
local function diorama(spec)
  local fields = lists.carry(spec, {}, { size = SIZE, yaw = 180, pitch = 14, zoom = 1.1, focus = { 0.5, 0.45, 0.5 } })
  fields.model = template { name = "Diorama", table.unpack(spec) }
  return render.Picture(fields)
end

local function hero(look, position, yaw, scale)
  return people.figure(look, { position = position, rotation = { 0, yaw, 0 }, scale = scale })
end

local function form(id, position, yaw, scale)
  return gallery.model(id, { position = position, rotation = { 0, yaw, 0 }, scale = scale })
end

local function puzzle_board()
  local function tile(x, z, color)
    return shapes.box { size = { 0.94, 0.24, 0.94 }, bevel = 0.06, at = { x, 0, z }, color = color }
  end
  local function track(from, to)
    return shapes.beam { from = from, to = to, thickness = 0.3, color = palette.bark }
  end
  return shapes.group {
    shapes.box { size = { 3.3, 0.3, 3.3 }, bevel = 0.1, at = { 0, -0.2, 0 }, color = palette.navy },
    tile(1, -1, palette.cyan), tile(0, -1, palette.orange), tile(-1, -1, palette.orange),
    tile(0, 0, palette.orange), tile(1, 0, palette.orange),
    tile(1, 1, palette.orange), tile(0, 1, palette.orange), tile(-1, 1, palette.green),
    track({ 1.15, 0, -1 }, { -0.15, 0, -1 }), track({ 0, 0, -1 }, { 0, 0, 1 }), track({ 0.15, 0, 1 }, { -1.15, 0, 1 }),
    shapes.sphere { radius = 0.3, at = { 0, 0.44, -0.4 }, color = palette.red },
    shapes.group { props.mesh.coin, scale = 0.7, at = { 0, 0.5, 0.8 } },
  }
end

dioramas.shoot = diorama {
  pose = clips.aim,
  ground(palette.asphalt),
  hero("spider_1", { 0.9, 0, 0.9 }, -40, 2),
  placed(raiders.gunship(), { -0.7, 2.2, -0.6 }, { 10, -25, 0 }, 0.34),
  raiders.robot { position = { -1.3, 0, 0.4 }, rotation = { 0, 40, 0 }, scale = 0.75 },
}

dioramas.fight = diorama {
  pose = clips.guard,
  ground(palette.brick),
  hero("sword_hero", { 1.35, 0, 0 }, 20, 1.7),
  hero("strong_hero", { -1.1, 0, -0.5 }, -15, 1.7),
  hero("spider_1", { 0.1, 0, 1.3 }, -10, 1.7),
}

dioramas.transform = diorama {
  pose = clips.guard,
  ground(palette.slate),
  form("dino", { 0.3, 0, -0.7 }, -40, 0.62),
  form("car", { 1.45, 0, 0.9 }, 24, 0.36),
  form("monster", { -1.25, 0, 1 }, -20, 0.32),
  form("flying_car", { 1.3, 2.9, 0.2 }, 30, 0.3),
  hero("spider_1", { 0.15, 0, 1.8 }, -10, 1),
}

dioramas.city_rescue = diorama {
  pose = clips.wave, poseTime = 0.5,
  ground(palette.asphalt),
  hero("robot_1", { 1.3, 0, 1.1 }, 0, 1.5),
  placed(vehicles.ambulance { livery = 1 }, { -0.3, 0, -0.2 }, { 0, -35, 0 }, 0.68),
  prop("tree", { -0.9, 0, -1.5 }, 0.6),
}

dioramas.animal_rescue = diorama {
  ground(palette.grass),
  animal.new { species = "elephant", position = { 0.2, 0, -0.4 }, rotation = { 0, -40, 0 }, scale = 0.8 },
  animal.new { species = "tiger", position = { 0.6, 0, 1.4 }, rotation = { 0, -60, 0 }, scale = 0.85 },
  prop("palm", { -1.2, 0, -1.2 }, 0.5),
}

dioramas.stunt = diorama {
  pitch = 18,
  ground(palette.asphalt),
  prop("ramp", { 0.5, 0, 0.2 }, 0.32, -125),
  prop("hoop", { -0.4, 2.35, -0.5 }, 0.5, -30),
  placed(vehicles.sports { color = palette.red, trim = palette.white }, { -0.5, 1.65, 0.4 }, { -14, -50, 8 }, 0.75),
}

dioramas.puzzle = diorama { yaw = 200, pitch = 46, zoom = 1.05, model.part { name = "Board", mesh = puzzle_board() } }

dioramas.open_world = diorama {
  pose = clips.run, poseTime = 0.15,
  ground(palette.pavement),
  hero("spider_1", { 0.9, 0, 1.1 }, -25, 1.6),
  placed(vehicles.police {}, { -0.8, 0, 0.1 }, { 0, -25, 0 }, 0.6),
  placed(vehicles.aircraft {}, { -0.4, 3.2, -1 }, { 0, -50, 15 }, 0.14),
  prop("palm", { 1.1, 0, -1.3 }, 0.5),
}

return dioramas
