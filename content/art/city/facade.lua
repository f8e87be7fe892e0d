-- What covers a building's walls. Everything here lies in the plane z = 0, is centred on x = 0 and faces +z.
local lettering = require "art.lettering"
local lists = require "art.lists"
local palette = require "art.palette"
local shapes = require "art.shapes"

local facade = {}

facade.GROUND_FLOOR = 4.4
facade.FLOOR = 3.2

local SHOPS = {
  { "CAFE", palette.red }, { "BOOKS", palette.blue }, { "PIZZA", palette.green }, { "TOYS", palette.orange },
  { "MARKET", palette.teal }, { "BAKERY", palette.pink }, { "MUSIC", palette.purple }, { "SHOES", palette.navy },
  { "FRUIT", palette.gold }, { "GAMES", palette.crimson }, { "FLOWERS", palette.pine },
}

--- Sets a facade on the walls of a box, beginning with the front and going round to the right; all four by default.
function facade.on_walls(shape, depth, walls)
  return shapes.group { shape, at = { 0, 0, depth / 2 }, copies = walls or 4, spin = { 0, 90, 0 } }
end

--- Repeats a shape in `columns` over `width`, and upward for `floors` from height `y`.
function facade.grid(shape, width, columns, y, floors)
  local bay = width / columns
  local row = shapes.group { shape, at = { (bay - width) / 2, y, 0 }, copies = columns, step = { bay, 0, 0 } }
  return shapes.group { row, copies = floors, step = { 0, facade.FLOOR, 0 } }
end

--- Colours panes as glass, no two quite alike.
function facade.glazed(panes, color)
  return shapes.group { panes, color = color or palette.window, mottle = 0.13, glow = 0.35 }
end

function facade.pane(width, height) return shapes.panel { size = { width, height }, at = { 0, 0, 0.06 } } end

--- The surround, bars and sill of a pane of the same size.
facade.frame = lists.memoised(function(width, height)
  return shapes.group {
    color = palette.white, glow = 0.25,
    shapes.panel { size = { width + 0.3, height + 0.3 }, at = { 0, 0, 0.03 } },
    shapes.panel { size = { 0.08, height }, at = { 0, 0, 0.08 } },
    shapes.panel { size = { width + 0.5, 0.16 }, at = { 0, -height / 2 - 0.12, 0.1 }, turn = { -35, 0, 0 } },
  }
end)

function facade.door(color)
  return shapes.group {
    shapes.panel { size = { 1.6, 2.55 }, at = { 0, 1.275, 0.07 }, color = palette.white },
    shapes.panel { size = { 1.25, 2.35 }, at = { 0, 1.175, 0.09 }, color = color },
    shapes.panel { size = { 0.85, 1 }, at = { 0, 1.6, 0.11 }, color = palette.glass },
  }
end

local function awning(width, color)
  local stripes = 2 * math.floor(width / 1.6) + 1
  local stripe = width / stripes
  local cloth = shapes.group {
    shapes.face { { 0, 3.25, 0 }, { 0, 2.75, 1.2 }, { stripe, 2.75, 1.2 }, { stripe, 3.25, 0 }, twoSided = true },
    shapes.panel { size = { stripe, 0.22 }, at = { stripe / 2, 2.64, 1.2 } },
  }
  local step = { 2 * stripe, 0, 0 }
  return shapes.group {
    at = { -width / 2, 0, 0 },
    shapes.group { cloth, copies = (stripes + 1) // 2, step = step, color = color },
    shapes.group { cloth, copies = stripes // 2, step = step, at = { stripe, 0, 0 }, color = palette.white },
  }
end

--- A board with a name on it, centred at height `y`.
function facade.sign(text, height, y, board)
  return shapes.group {
    shapes.box { size = { height * (0.83 * #text + 1), height * 1.5, 0.24 }, at = { 0, y, 0.12 }, color = board },
    shapes.group { lettering { text = text, height = height }, at = { 0, y, 0.26 }, color = palette.white, glow = 0.8 },
  }
end

--- A shop window round its own middle, with a shelf of goods in shades of `color`.
local function display(width, color)
  local gap = width / 3.4
  local function goods(size, x, shade)
    return shapes.panel { size = size, at = { x, size[2] / 2 - 0.6, 0.1 }, color = shade, glow = 0.3 }
  end
  return shapes.group {
    facade.glazed(shapes.panel { size = { width, 2 }, at = { 0, 0, 0.07 } }, palette.sky),
    goods({ 0.45, 0.55 }, -gap, color), goods({ 0.36, 0.8 }, 0, palette.yellow),
    goods({ 0.5, 0.4 }, gap, palette.lighter(color, 0.4)),
    shapes.panel { size = { width, 0.1 }, at = { 0, -0.65, 0.1 }, color = palette.white, glow = 0.3 },
  }
end

--- A shop front; any whole `number` picks its trade.
facade.shop = lists.memoised(function(width, number)
  local name, color = table.unpack(SHOPS[number % #SHOPS + 1])
  local inner = width - 1.6
  local pane_width = (inner - 2.4) / 2
  local window = shapes.group { display(pane_width, color), at = { 1 + pane_width / 2, 1.65, 0 }, mirror = "x" }
  return shapes.group {
    shapes.panel { size = { inner, 3.1 }, at = { 0, 1.55, 0.04 }, color = palette.darker(color, 0.3) },
    window, facade.door(color), awning(inner, color), facade.sign(name, 0.58, 3.78, color),
  }
end)

--- A glazed entrance hall under a canopy.
facade.lobby = lists.memoised(function(width, color)
  return shapes.group {
    shapes.panel { size = { width - 2, 3.3 }, at = { 0, 1.65, 0.03 }, color = palette.charcoal },
    facade.glazed(facade.grid(facade.pane((width - 2.2) / 7 - 0.16, 2.9), width - 2.2, 7, 1.65, 1), palette.sky),
    facade.door(palette.charcoal),
    shapes.box { size = { 5, 0.3, 1.6 }, at = { 0, 3.3, 0.8 }, color = color },
  }
end)

return facade
