-- The places where fights happen: strips of scenery behind the fighting ground, which runs along -x from the origin.

local buildings = require "art.city.buildings"
local model = require "art.model"
local palette = require "art.palette"
local props = require "art.props"
local shapes = require "art.shapes"

local FIRST_X, OVERRUN = 30, 30 -- how far the scenery reaches beyond both ends of the ground
local KERB_Z = -3

-- `floor` and `verge` colour the ground before and behind the kerb. A row is { z, spacing, kinds... }.
local SETTINGS = {
  shops = { floor = palette.asphalt, verge = palette.pavement, lines = true,
    buildings = { -12.5, 10.7, "shop" }, props = { { -3.8, 7, "lamp", "bin", "tree", "hydrant", "bench" } },
  },
  towers = { floor = palette.pavement, verge = palette.stone, slabs = true,
    buildings = { -17, 17, "office", "flats", "tower", "spire" },
    props = { { -4, 6, "lamp", "poplar", "bus_stop", "poplar" } },
  },
  suburb = { floor = palette.asphalt, verge = palette.grass, lines = true,
    buildings = { -14, 11, "house" },
    props = {
      { -4, 3, "picket_fence" }, { -6.5, 5.5, "blossom_tree", "bush", "flowers", "tree" }, { -26, 6, "pine", "tree" },
    },
  },
  docks = { floor = palette.darker(palette.concrete, 0.35), verge = palette.concrete, slabs = true,
    buildings = { -23, 31, "warehouse" },
    props = {
      { -4, 4.5, "barrier", "blue_barrel", "cone", "lamp", "skip" }, { -9, 8, "container", "blue_container", yaw = 90 },
    },
  },
  park = { floor = palette.darker(palette.sand, 0.2), verge = palette.grass, slabs = true,
    buildings = { -75, 22, "flats", "office", "tower" },
    props = {
      { -3.9, 4, "bench", "flowers", "lamp", "bush" }, { -8, 6, "tree", "autumn_tree", "rock", "blossom_tree" },
      { -15, 9, "fountain", "poplar", "pine", "tree" }, { -26, 5, "pine", "tree", "poplar" },
    },
  },
  beach = { floor = palette.wood, verge = palette.sand, slabs = true, sea = -18,
    props = { { -4.6, 6, "palm", "parasol", "grass_tuft" }, { -11, 9, "parasol", "boulder", "palm", "log" } },
  },
}

local function band(from_x, length, from_z, to_z, height, color)
  return shapes.tile {
    size = { length, from_z - to_z }, at = { from_x - length / 2, height, (from_z + to_z) / 2 }, color = color,
  }
end

-- The street in front of the kerb is laid in tiles, each of which moves on to the front once the fight has gone a whole
-- tile past it.
local TILE, TILES = 40, 3

-- One tile of the street, from x = 0 to -TILE: its surface, its kerb and its markings.
local function street(setting)
  local function repeated(size, spacing, z, color)
    return shapes.tile {
      size = size, at = { 0, 0.01, z }, copies = TILE // spacing, step = { -spacing, 0, 0 }, color = color,
    }
  end
  local joint = palette.darker(setting.floor, 0.14)
  return shapes.group {
    band(0, TILE, 9, KERB_Z, 0, setting.floor),
    shapes.box { size = { TILE, 0.3, 0.3 }, at = { -TILE / 2, 0, KERB_Z }, color = palette.silver },
    setting.lines and repeated({ 2, 0.14 }, 4, 0.4, palette.yellow) or false,
    setting.slabs and { repeated({ 0.06, 12 }, 2, 3, joint), band(0, TILE, 0.53, 0.47, 0.012, joint) } or false,
  }
end

local function floor_tile(setting, index)
  local mover = TilingFloorTrigger { MoveOffset = TILES * TILE, MoveDirection = -1 }
  local tile = object { name = "FloorTile" .. index, position = { FIRST_X - index * TILE, 0, 0 },
    model.part { name = "Street", mesh = street(setting), shadow = false },
    object { name = "MoveOn", position = { -2 * TILE, 0, 0 },
      physics.BoxCollider { size = { 0.5, 4, 12 }, center = { 0, 2, 0 }, isTrigger = true }, mover,
    },
  }
  mover.ObjectToMove = tile
  return tile
end

-- Behind the kerb, and the sea where there is one.
local function surroundings(setting, length)
  return shapes.group {
    shapes.group { band(FIRST_X, length + 400, KERB_Z, setting.sea or -300, 0.1, setting.verge), at = { 200, 0, 0 } },
    setting.sea and shapes.group {
      band(FIRST_X, length + 1200, setting.sea, -700, 0.1, palette.water), at = { 600, 0, 0 },
    } or false,
  }
end

local function fill_row(list, row, length, make)
  for index = 0, length // row[2] do
    list[#list + 1] = make(row[3 + index % (#row - 2)], { FIRST_X - index * row[2], 0.1, row[1] }, index)
  end
end

--- The scenery of a setting, for a ground that ends at x = -reach.
return function(name, reach)
  local setting, length = SETTINGS[name], FIRST_X + reach + OVERRUN
  local scenery = object { name = "Scenery",
    model.part { name = "Ground", mesh = surroundings(setting, length), shadow = false },
  }
  for index = 0, TILES - 1 do scenery[#scenery + 1] = floor_tile(setting, index) end
  if setting.buildings then
    fill_row(scenery, setting.buildings, length, function(kind, position, index)
      return buildings.new { kind = kind, variant = index % 6, position = position }
    end)
  end
  for _, row in ipairs(setting.props) do
    fill_row(scenery, row, length, function(kind, position)
      return props[kind] { position = position, yaw = row.yaw, solid = false }
    end)
  end
  return scenery
end
