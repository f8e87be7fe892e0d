-- The city that the levels are played in, and what lies about in it.
local blasts = require "city.blasts"
local clip = require "art.animation.clip"
local effects = require "art.effects"
local model = require "art.model"
local palette = require "art.palette"
local pigeon = require "city.art.pigeon"
local props = require "art.props"
local shapes = require "art.shapes"
local sounds = require "art.sounds"

local city = require("art.city").build {
  map = { "RADAR", "SPOCS", "ASZSD", "SCAPS", "RSOSA" }, coast = "south", seed = 5,
  buildings = { tag = "Buildings" },
}

-- A robot that strays into the sea sinks out of the fight, back to its pool.
for _, water in ipairs(city.water) do table.insert(water, RemoveTraffic { Robot = true }) end

local town = { object = city.object, size = city.size, blocks = city.blocks, lanes = city.lanes, block = city.block }

--- Above all roofs but those of the towers.
town.CRUISING_HEIGHT = 30

local COINS_IN_A_ROW, COIN_GAP = 3, 4
local CASH = 100 -- Coins in a bundle of cash.
local SUPPLY_NORTH_OF_FOUNTAIN = 11 -- Metres.
local SUPPLY_FALL_HEIGHT, SUPPLY_FALL_SECONDS = 26, 1.8 -- Metres and seconds of the crate's fall.

local function raised(position, height) return { position[1], position[2] + height, position[3] } end

-- The plaza's pigeons: where they sit from the fountain, in metres east and north, and the far, high places that they
-- fly off towards when the supply crate comes down, gone over the roofs before they get there.
local PIGEONS = { { 4, -5 }, { 5.2, -4.4 }, { 4.6, -6.3 }, { -5, -4.5 }, { -6.1, -5.4 }, { -4.4, -6 } }
local ROOSTS = { { 70, 45, -60 }, { -75, 40, -55 } }
local PIGEON_SPEED = 8 -- Metres a second.

local function place(name, position, yaw, ...)
  return object { name = name, position = position, rotation = { 0, yaw or 0, 0 }, ... }
end

--- At the corners of the plaza, each facing along one of its sides.
function town.player_spawn_points()
  local points = {}
  for index, corner in ipairs { { 3, 4, 0 }, { 3, 3, 90 }, { 4, 3, 180 }, { 4, 4, 270 } } do
    points[index] = place("Start", raised(city.junction(corner[1], corner[2]).position, 0.05), corner[3])
  end
  return points
end

function town.enemy_spawn_points()
  local points = {}
  for _, junction in ipairs(city.junctions) do table.insert(points, place("SpawnPoint", junction.position)) end
  for _, road in ipairs(city.roads) do table.insert(points, place("SpawnPoint", road.center)) end
  return points
end

--- What `build(road)` gives for every `step`th road, from the road `first`.
local function along_roads(first, step, build)
  local made = {}
  for index = first, #city.roads, step do table.insert(made, build(city.roads[index])) end
  return made
end

local function hoop(road, height)
  return model.part {
    name = "Hoop", mesh = props.mesh.hoop, layer = "Trigger", within = 130,
    position = raised(road.center, height), rotation = { 0, road.yaw, 0 },
    physics.BoxCollider { size = { 5.5, 5.5, 1 }, isTrigger = true }, Hoope { S = ref "HoopSound" },
  }
end

local function pickup(name, position, fields, look, sound)
  return object {
    name = name, layer = "Trigger", position = position,
    PickupGun(fields), physics.BoxCollider { size = { 2, 2, 2 }, isTrigger = true },
    audio.Source { clip = sound, playOnEnable = false }, look,
  }
end

local function spinning(mesh, ...)
  return model.part {
    name = "Look", mesh = mesh, within = 60, shadow = false, FFFFFFFF {}, ...
  }
end

local function coin_row(road)
  local coins = {}
  for index = 1, COINS_IN_A_ROW do
    local position = { 0, 1.1, (index - (COINS_IN_A_ROW + 1) / 2) * COIN_GAP }
    table.insert(coins, pickup("Coin", position, { isGunPickup = false }, spinning(props.mesh.coin), sounds.coin))
  end
  -- The row stands on the street from the level's first frames.
  return place("CoinRow", road.center, road.yaw, Obj_Static { Obj_S = true, Coins = coins }, coins)
end

-- Metres from a road's centre line to the back of its pavement, and along it to a gap between its lamp and its bin.
local BACK_OF_PAVEMENT, DRUMS_ALONG = 10.4, 1
local BARREL_HEALTH = 200

--- A red fuel drum on the pavement, which the player's shots and blasts burst.
local function fuel_drum(position)
  return props.barrel {
    position = position,
    EnemyDamage { Health = BARREL_HEALTH, DestroyParticles = blasts.shell, DestroyOnDead = true },
  }
end

--- A row of fuel drums at the back of a road's pavement.
local function drums(road)
  local row = {}
  for index = 0, 2 do row[index + 1] = fuel_drum { BACK_OF_PAVEMENT, 0, DRUMS_ALONG + index * 0.8 } end
  return place("Drums", raised(road.center, 0.12), road.yaw, row)
end

local bundle = shapes.box { size = { 0.9, 0.3, 0.5 }, bevel = 0.04, color = palette.green, glow = 0.3 }
local band = shapes.box { size = { 0.2, 0.32, 0.52 }, color = palette.yellow, glow = 0.5 }
local cash_shadow = shapes.disc { radius = 0.6, color = palette.faded(palette.black, 0.3) }

--- A bundle of cash on a road, which leaps up as the level begins and falls back to the street.
local function cash(road)
  return object {
    name = "Cash", position = raised(road.center, 0.2), rotation = { 0, road.yaw, 0 },
    physics.Body { mass = 1, frozenRotation = "All" }, physics.BoxCollider { size = { 0.9, 0.3, 0.5 } },
    physics.SphereCollider { radius = 1.3, isTrigger = true },
    audio.Source { playOnEnable = false }, CashPick { a = CASH, coin = sounds.coin },
    spinning(shapes.group { bundle, band }),
    model.part { name = "Shadow", mesh = cash_shadow, position = { 0, -0.14, 0 }, shadow = false },
    effects.coin { shown = false },
  }
end

local rocket_crate = shapes.group {
  shapes.box { size = { 1.1, 0.7, 1.1 }, bevel = 0.1, color = palette.purple, glow = 0.4 },
  shapes.group {
    at = { 0.25, 0.6, 0 }, mirror = "x",
    shapes.cylinder { radius = 0.16, height = 0.7, sides = 6, color = palette.white, glow = 0.5 },
    shapes.cone { radius = 0.16, height = 0.35, sides = 6, at = { 0, 0.52, 0 }, color = palette.orange, glow = 0.6 },
  },
}

local function gun_pickup(road)
  return pickup("RocketCrate", raised(road.center, 1), { activeTime = 20 }, spinning(rocket_crate), sounds.power_up)
end

--- Hides and shows a group now and then, which brings its used pick-ups back.
local function restocked(group)
  local blink = clip.new {
    name = "Restock", loop = true, length = 30,
    { 0, { [group.name .. ":active"] = true }, "step" }, { 29.9, { [group.name .. ":active"] = false }, "step" },
  }
  return object { name = "Restock", anim.ClipPlayer { clips = { blink } }, group }
end

--- A rocket crate on the plaza, which the object "Supplies" drops some seconds into play. It falls from the sky, and
--- its fall lets go of it once it has landed.
local function from_fountain(offset)
  local plaza = city.block(3, 3).center
  return { plaza[1] + offset[1], plaza[2] + (offset[3] and offset[2] or 0.12), plaza[3] + (offset[3] or offset[2]) }
end

--- Each pigeon of the plaza, sitting, or taking off from where it sat.
local function pigeons(flying)
  local flock = {}
  for index, seat in ipairs(PIGEONS) do
    local spec = { position = from_fountain(seat), rotation = { 0, index * 67, 0 } }
    if flying then
      spec.layer = "Trigger"
      table.insert(spec, DestroyAnimal {
        x_X_x = true, Point = ref("PigeonRoost" .. (index % #ROOSTS + 1)), moveSpeed = PIGEON_SPEED,
      })
      table.insert(spec, physics.SphereCollider { radius = 0.25, center = { 0, 0.15, 0 }, isTrigger = true })
    end
    flock[index] = (flying and pigeon.flying or pigeon.perched)(spec)
  end
  return flock
end

--- The pigeons that the falling crate puts up, and the places they make for.
local function startled_pigeons()
  local roosts = {}
  for index, roost in ipairs(ROOSTS) do
    roosts[index] = object { name = "PigeonRoost" .. index, position = from_fountain(roost) }
  end
  return object { name = "FleeingPigeons", OffOnObjects { objects = { ref "PerchedPigeons" } }, pigeons(true), roosts }
end

local function supply_drop()
  local plaza = city.block(3, 3).center
  local spot = { plaza[1], plaza[2], plaza[3] + SUPPLY_NORTH_OF_FOUNTAIN }
  local fall = clip.new {
    name = "Fall", length = SUPPLY_FALL_SECONDS, events = { { SUPPLY_FALL_SECONDS, "closeAnimation" } },
    { 0, { ["RocketCrate:position"] = raised(spot, SUPPLY_FALL_HEIGHT) } },
    { SUPPLY_FALL_SECONDS, { ["RocketCrate:position"] = raised(spot, 1) }, "in" },
  }
  return object {
    name = "SupplyDrop", shown = false, anim.ClipPlayer { clips = { fall } }, animationFalse {},
    pickup("RocketCrate", raised(spot, 1), { activeTime = 20 }, spinning(rocket_crate), sounds.power_up),
    effects.dust { position = raised(spot, 0.2), emitter = { delay = SUPPLY_FALL_SECONDS } },
    startled_pigeons(),
  }
end

--- The objects "Prizes", "Supplies" and "SkyHoops".
function town.prizes()
  return {
    object { name = "HoopSound", audio.Source { clip = sounds.checkpoint, playOnEnable = false } },
    object { name = "Supplies", Activator {}, supply_drop() },
    object { name = "PerchedPigeons", pigeons(false) },
    object {
      name = "Prizes",
      along_roads(3, 8, function(road) return hoop(road, 2.4) end),
      restocked(object { name = "Pickups", along_roads(1, 4, coin_row), along_roads(2, 6, gun_pickup) }),
      along_roads(4, 9, cash),
    },
    object { name = "FuelDrums", along_roads(3, 7, drums) },
    object {
      name = "SkyHoops", shown = false,
      along_roads(4, 5, function(road) return hoop(road, town.CRUISING_HEIGHT + 1) end),
    },
  }
end

--- The walkable ground, and a net under the world that sends the player back.
function town.ground()
  return {
    object { name = "Walkable", nav.Surface { center = { 0, 0.5, 0 }, size = { city.size[1], 2, city.size[2] } } },
    object {
      name = "SafetyNet", layer = "IgnoreRay", position = { 0, -60, 0 }, ontriggerenter {},
      physics.BoxCollider { size = { 2000, 10, 2000 }, isTrigger = true },
    },
  }
end

return town
