-- The kinds of building. Each takes a variant number from 0 and returns a design that stands on its origin and
-- faces +z (corner buildings also +x):
--   shell    walls, panes and skyline, seen from afar       detail   shops, frames and clutter, seen from near by
--   boxes    { center, size } of its solid parts, main one first      hull   a shape for a pitched roof's collider
--   no_climb { center, size } of a room in which no climb can go on
local facade = require "art.city.facade"
local palette = require "art.palette"
local rooftop = require "art.city.rooftop"
local shapes = require "art.shapes"

local designs = {}

local GROUND, FLOOR = facade.GROUND_FLOOR, facade.FLOOR
local WALL_GLOW = 0.25 -- keeps the shaded side of a street cheerful
local WIDE, NARROW = 16, 32 / 3
local SPIRE_CAP = 6
-- From a body's height above a spire's top roof to above its cap.
local SPIRE_NO_CLIMB_FROM, SPIRE_NO_CLIMB_TO = 2.2, SPIRE_CAP + 1
local ADVERTS = {
  { "FIZZ", palette.red }, { "HOTEL", palette.purple }, { "RADIO", palette.teal }, { "JUMP", palette.orange },
}

local function pick(list, variant) return list[variant % #list + 1] end

local function box(size, y, x, z) return { size = size, center = { x or 0, y + size[2] / 2, z or 0 } } end

local function walls(solid, color)
  return shapes.box { size = solid.size, at = solid.center, color = color, glow = WALL_GLOW, baseless = true }
end

local function put(shape, x, y, z, yaw) return shapes.group { shape, at = { x, y, z }, turn = { 0, yaw or 0, 0 } } end

local function roof_height(floors) return GROUND + floors * FLOOR + 0.6 end

local function band(width, y, height, color)
  return shapes.block { size = { width + 0.24, height, width + 0.24 }, at = { 0, y, 0 }, color = color }
end

--- Two shops on each of a wide building's street sides.
local function shop_row(variant)
  local row = {}
  for index = 0, 3 do
    local front = put(facade.shop(WIDE / 2, variant * 4 + index), (index % 2 - 0.5) * WIDE / 2, 0, WIDE / 2)
    row[index + 1] = put(front, 0, 0, 0, index // 2 * 90)
  end
  return row
end

--- A tower of glass between white piers, with a narrower top.
function designs.tower(variant)
  local glass = pick({ "#4F9BDB", "#3FB5B8", "#5F7FD6", "#6DB8E8" }, variant)
  local frame = pick({ palette.white, palette.silver, palette.navy }, variant)
  local floors, upper = pick({ 9, 12, 7, 10, 13 }, variant), 11
  local height = roof_height(floors)
  local main, top = box({ WIDE, height, WIDE }, 0), box({ upper, 2 * FLOOR + 1, upper }, height)
  local summit = height + top.size[2]
  local function curtain(width, columns, y, count)
    local panes = facade.grid(facade.pane((width - 1.2) / columns - 0.2, FLOOR - 0.35), width - 1.2, columns, y, count)
    return facade.glazed(facade.on_walls(panes, width), glass)
  end
  return {
    boxes = { main, top },
    shell = {
      walls(main, frame), walls(top, frame),
      curtain(WIDE, 4, GROUND + FLOOR / 2, floors), curtain(upper, 3, height + FLOOR / 2 + 0.3, 2),
      rooftop.cornice(WIDE, WIDE, height, frame), rooftop.cornice(upper, upper, summit, frame),
      put(variant % 2 == 0 and rooftop.mast or rooftop.helipad, 0, summit, 0),
    },
    detail = { facade.on_walls(facade.lobby(WIDE, glass), WIDE, 2), band(WIDE, GROUND - 0.6, 0.5, palette.slate) },
  }
end

--- A stone tower that steps back twice, with tall strips of window and a pointed cap.
function designs.spire(variant)
  local stone = pick({ palette.sand, "#E9B99A", palette.cream, "#C9C3DD" }, variant)
  local trim, y = palette.lighter(stone, 0.5), 0
  local design = { boxes = {}, shell = {}, detail = shop_row(variant + 5) }
  for tier, width in ipairs { WIDE, 12, 8 } do
    local floors, base = ({ pick({ 6, 8, 7 }, variant), 3, 2 })[tier], tier == 1 and GROUND or 0.4
    local solid, columns = box({ width, base + floors * FLOOR + 0.6, width }, y), 6 - tier
    local strip = shapes.panel {
      size = { 1.8, floors * FLOOR - 0.4 }, at = { 0, 0, 0.03 }, color = palette.darker(stone),
    }
    local strips = facade.grid(strip, width - 1.4, columns, y + base + floors * FLOOR / 2, 1)
    local panes = facade.grid(facade.pane(1.5, 2.2), width - 1.4, columns, y + base + FLOOR / 2, floors)
    y = y + solid.size[2]
    design.boxes[tier] = solid
    table.insert(design.shell, {
      walls(solid, stone), facade.on_walls(strips, width), facade.glazed(facade.on_walls(panes, width)),
      rooftop.cornice(width, width, y, trim),
    })
  end
  local cap = shapes.block {
    size = { 4, SPIRE_CAP, 4 }, at = { 0, y, 0 }, taper = 0.05, color = palette.teal, baseless = true,
  }
  table.insert(design.shell, cap)
  design.hull = cap
  -- The cap comes to a point that nobody can stand on, so a climb up it ends and he drops back onto the roof.
  design.no_climb = box({ 5, SPIRE_NO_CLIMB_TO - SPIRE_NO_CLIMB_FROM, 5 }, y + SPIRE_NO_CLIMB_FROM)
  return design
end

--- Ribbons of window between coloured bands, with an advert on the roof.
function designs.office(variant)
  local color = pick({ palette.white, palette.sky, palette.coral, palette.concrete, palette.mint }, variant)
  local accent = pick({ palette.orange, palette.navy, palette.white, palette.blue, palette.pine }, variant)
  local floors = pick({ 4, 6, 5 }, variant)
  local height = roof_height(floors)
  local main, stairs = box({ WIDE, height, WIDE }, 0), box(rooftop.STAIR_HEAD, height, -4, -4)
  local ribbon = shapes.panel { size = { WIDE - 1.4, 2 }, at = { 0, 0, 0.03 }, color = palette.charcoal }
  local y = GROUND + FLOOR / 2
  return {
    boxes = { main, stairs },
    shell = {
      walls(main, color), rooftop.cornice(WIDE, WIDE, height, accent), put(rooftop.stair_head, -4, height, -4),
      facade.on_walls(facade.grid(ribbon, WIDE, 1, y, floors), WIDE),
      facade.glazed(facade.on_walls(facade.grid(facade.pane(2.75, 1.75), WIDE - 1.5, 5, y, floors), WIDE), "#63A8DC"),
      variant % 2 == 0 and put(rooftop.billboard(table.unpack(pick(ADVERTS, variant // 2))), 2, height, 2, 45),
    },
    detail = {
      band(WIDE, GROUND - 0.1, 0.35, accent), put(rooftop.cooler, 3, height, -5),
      put(rooftop.solar_panels, -3.5, height, 4),
      variant % 2 == 0 and facade.on_walls(facade.lobby(WIDE, accent), WIDE, 2) or shop_row(variant),
    },
  }
end

--- Brick flats over shops, with balconies and a water tank.
function designs.flats(variant)
  local color = pick({ palette.brick, "#E8B560", palette.terracotta, "#B5584F", "#8FB4CF", "#E79C8B" }, variant)
  local floors = pick({ 4, 3, 5, 4, 6 }, variant)
  local height, y = roof_height(floors), GROUND + FLOOR / 2 + 0.1
  local main, stairs = box({ WIDE, height, WIDE }, 0), box(rooftop.STAIR_HEAD, height, -4, -4)
  local balcony = shapes.group {
    shapes.block { size = { 2.5, 0.75, 0.6 }, at = { 0, -1.35, 0.3 }, color = palette.cream },
    shapes.block {
      size = { 2.1, 0.25, 0.4 }, at = { 0, -0.6, 0.35 }, taper = 0.85, color = palette.leaf, baseless = true,
    },
  }
  return {
    boxes = { main, stairs },
    shell = {
      walls(main, color), rooftop.cornice(WIDE, WIDE, height, palette.cream),
      band(WIDE, GROUND - 0.1, 0.3, palette.cream),
      facade.glazed(facade.on_walls(facade.grid(facade.pane(1.6, 1.8), WIDE - 1, 4, y, floors), WIDE)),
      put(rooftop.stair_head, -4, height, -4), put(rooftop.water_tank, 3.5, height, -3.5),
    },
    detail = {
      shop_row(variant), put(rooftop.cooler, -3, height, 3.5),
      facade.on_walls(facade.grid(facade.frame(1.6, 1.8), WIDE - 1, 4, y, floors), WIDE, 2),
      facade.on_walls(facade.grid(balcony, 22.5, 2, y + FLOOR, floors - 1), WIDE, 1),
    },
  }
end

--- A narrow painted house over a shop; odd variants stand on a corner.
function designs.shop(variant)
  local color = pick({
    palette.coral, palette.mint, "#F7D774", palette.sky, palette.lilac, palette.cream, "#F2A65E",
  }, variant)
  local floors, fronts = pick({ 1, 2, 2, 1, 3 }, variant), 1 + variant % 2
  local height, y = roof_height(floors), GROUND + FLOOR / 2 + 0.1
  local main = box({ NARROW, height, NARROW }, 0)
  local gable = { { -3, 0 }, { 3, 0 }, { 3, 0.5 }, { 1.2, 0.6 }, { 0, 1.4 }, { -1.2, 0.6 }, { -3, 0.5 } }
  return {
    boxes = { main },
    shell = {
      walls(main, color), rooftop.cornice(NARROW, NARROW, height, palette.white),
      facade.glazed(facade.on_walls(facade.grid(facade.pane(1.5, 1.8), NARROW - 1, 3, y, floors), NARROW)),
      variant % 3 == 0 and shapes.extrusion {
        outline = gable, depth = 0.4, at = { 0, height, NARROW / 2 }, color = palette.white, baseless = true,
      },
    },
    detail = {
      put(facade.shop(NARROW, variant), 0, 0, NARROW / 2),
      fronts == 2 and put(facade.shop(NARROW, variant + 4), NARROW / 2, 0, 0, 90),
      facade.on_walls(facade.grid(facade.frame(1.5, 1.8), NARROW - 1, 3, y, floors), NARROW, fronts),
      band(NARROW, GROUND - 0.05, 0.2, palette.white),
      put(variant % 4 == 1 and rooftop.solar_panels or rooftop.cooler, -1, height, -2.5),
    },
  }
end

--- A family house with a pitched roof and a porch.
function designs.house(variant)
  local color = pick({ palette.cream, palette.sky, "#F7D774", palette.mint, "#F4B6A6" }, variant)
  local tiles = pick({ palette.brick, palette.slate, palette.crimson }, variant)
  local width, floors = 8.5, 1 + (variant + 1) % 2
  local height, eave = floors * FLOOR + 0.2, width / 2 + 0.6
  local main = box({ width, height, width }, 0)
  local attic = shapes.extrusion {
    outline = { { -width / 2, 0 }, { width / 2, 0 }, { 0, 2.8 } }, depth = width, at = { 0, height, 0 }, color = color,
    glow = WALL_GLOW,
  }
  local slopes = { { -eave, -0.4 }, { 0, 2.8 }, { eave, -0.4 }, { eave, -0.05 }, { 0, 3.2 }, { -eave, -0.05 } }
  local function windows(shape) return facade.on_walls(facade.grid(shape, width + 1.5, 2, 1.8, floors), width) end
  return {
    boxes = { main }, hull = attic,
    shell = {
      walls(main, color), attic, facade.glazed(windows(facade.pane(1.5, 1.4))),
      shapes.extrusion { outline = slopes, depth = width + 1, at = { 0, height, 0 }, color = tiles },
      shapes.block { size = { 0.9, 2.6, 0.9 }, at = { 2, height + 1, -1.5 }, color = palette.stone, baseless = true },
    },
    detail = {
      windows(facade.frame(1.5, 1.4)), put(facade.door(tiles), 0, 0, width / 2),
      shapes.block { size = { 2.6, 0.6, 1.2 }, at = { 0, 2.65, width / 2 + 0.6 }, taper = { 0, 1 }, color = tiles },
      shapes.disc {
        radius = 0.55, turn = { 90, 0, 0 }, at = { 0, height + 1.1, width / 2 + 0.04 }, color = palette.window,
      },
    },
  }
end

--- A ribbed shed, 30 by 16, with loading doors and roof lights.
function designs.warehouse(variant)
  local color = pick({ "#7FA6C4", "#D98E62", "#93B59A" }, variant)
  local main = box({ 30, 8.5, WIDE }, 0)
  local door = shapes.group {
    shapes.panel { size = { 5.4, 4.7 }, at = { 0, 2.35, 0.06 }, color = palette.yellow },
    shapes.panel { size = { 4.8, 4.4 }, at = { 0, 2.2, 0.09 }, color = palette.silver },
    shapes.panel {
      size = { 4.8, 0.08 }, at = { 0, 0.6, 0.12 }, copies = 6, step = { 0, 0.65, 0 }, color = palette.steel,
    },
  }
  local rib = shapes.panel { size = { 0.35, 7.9 }, at = { 0, 0, 0.03 }, color = palette.darker(color, 0.14) }
  local function cladding(width, columns)
    return {
      facade.grid(rib, width, columns * 3, 3.95, 1),
      facade.glazed(facade.grid(facade.pane(3.4, 1), width, columns, 6.9, 1)),
    }
  end
  local light = shapes.wedge {
    size = { 3.5, 1, 4 }, at = { -9, 9, 0 }, copies = 4, step = { 6, 0, 0 }, baseless = true,
  }
  return {
    boxes = { main },
    shell = {
      walls(main, color), rooftop.cornice(30, WIDE, 8.5, palette.white), facade.glazed(light, palette.sky),
      shapes.group { cladding(30, 6), at = { 0, 0, WIDE / 2 }, mirror = "z" },
      shapes.group { cladding(WIDE, 3), turn = { 0, 90, 0 }, at = { 15, 0, 0 }, mirror = "x" },
    },
    detail = {
      put(facade.grid(door, 27, 3, 0, 1), 0, 0, WIDE / 2), put(rooftop.cooler, 10, 8.5, -5.5),
      put(facade.sign(pick({ "DEPOT", "WORKS", "FREIGHT" }, variant), 0.9, 5.55, palette.navy), 0, 0, WIDE / 2),
    },
  }
end

--- The hospital, 30 by 16, with a landing pad and a canopy over its door.
function designs.hospital()
  local floors = 4
  local height, y = roof_height(floors), GROUND + FLOOR / 2
  local main, wing = box({ 30, height, WIDE }, 0), box({ 8, height + 4, WIDE + 1 }, 0)
  local cross = shapes.group {
    glow = 0.5,
    shapes.disc { radius = 2.7, sides = 14, turn = { 90, 0, 0 }, at = { 0, 0, 0.05 }, color = palette.white },
    shapes.panel { size = { 3.8, 1.3 }, at = { 0, 0, 0.1 }, copies = 2, spin = { 0, 0, 90 }, color = palette.green },
  }
  local function windows(width, columns)
    local sill = shapes.panel { size = { width, 0.35 }, at = { 0, -1.15, 0.04 }, color = palette.teal }
    return {
      facade.glazed(facade.grid(facade.pane(2.1, 1.8), width, columns, y - FLOOR, floors + 1), "#63A8DC"),
      facade.grid(sill, width, 1, y, floors),
    }
  end
  local front = (WIDE + 1) / 2
  return {
    boxes = { main, wing },
    shell = {
      walls(main, palette.white), walls(wing, palette.teal),
      rooftop.cornice(30, WIDE, height, palette.silver), rooftop.cornice(8, WIDE + 1, height + 4, palette.white),
      shapes.group { windows(10, 3), at = { 9.5, 0, WIDE / 2 }, mirror = "xz" },
      shapes.group { windows(15, 4), turn = { 0, 90, 0 }, at = { 15, 0, 0 }, mirror = "x" },
      shapes.group {
        cross, facade.glazed(facade.grid(facade.pane(1.7, 2.6), 5.7, 3, -11, 3), palette.glass),
        at = { 0, height, front }, mirror = "z",
      },
      put(rooftop.helipad, 9.6, height, 0),
      shapes.box { size = { 13, 0.5, 3.4 }, at = { 0, 4.2, front + 1.5 }, color = palette.white },
      put(facade.sign("HOSPITAL", 1.2, 5.3, palette.red), 0, 0, front + 2.8),
    },
    detail = {
      put(facade.lobby(9, palette.white), 0, 0, front), put(rooftop.cooler, -9, height, -3),
      put(rooftop.cooler, -9, height, 2),
    },
  }
end

return designs
