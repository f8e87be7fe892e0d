-- The start deck that all stunt levels share, with its three parking bays.

local catalogue = require "shell.catalogue"
local features = require "rescue.stunt.features"
local model = require "art.model"
local palette = require "art.palette"
local props = require "art.props"
local route = require "rescue.stunt.route"
local shapes = require "art.shapes"

local deck = {}

local FLOOR, HALF, GATE_WIDTH = route.DECK_HEIGHT, route.GATE, 14
local BAY_SPACING, BAY_DEPTH = 7, 2
local WALL_HEIGHT = 6 -- Unseen above the parapet.

deck.START = { 0, FLOOR, -10 }

--- The left, middle and right bay are -1, 0 and 1.
function deck.bay(side) return { side * BAY_SPACING, FLOOR + 0.05, BAY_DEPTH } end

local SHOULDER = HALF - GATE_WIDTH / 2
-- The parapets: middle x, middle z, length along x, length along z.
local PARAPETS = {
  { -HALF, 0, 0.8, 2 * HALF }, { HALF, 0, 0.8, 2 * HALF }, { 0, -HALF, 2 * HALF, 0.8 },
  { SHOULDER / 2 - HALF, HALF, SHOULDER, 0.8 }, { HALF - SHOULDER / 2, HALF, SHOULDER, 0.8 },
}

local function markings()
  return shapes.group { at = { 0, 0.02, 0 },
    shapes.tile {
      size = { 0.2, 7 }, at = { -1.5 * BAY_SPACING, 0, BAY_DEPTH }, copies = 4, step = { BAY_SPACING, 0, 0 },
      color = palette.white,
    },
    shapes.disc { radius = 3.2, sides = 20, at = { 0, 0, deck.START[3] }, color = palette.yellow },
    shapes.disc { radius = 2.8, sides = 20, at = { 0, 0.01, deck.START[3] }, color = palette.navy },
    shapes.face {
      { 0, 0, 10 }, { 0, 0, 11.5 }, { 3, 0, 9.5 }, { 3, 0, 8 },
      copies = 3, step = { 0, 0, 3.5 }, mirror = "x", color = palette.yellow,
    },
    shapes.group { copies = 2, step = { 1, 0, 1 },
      shapes.tile {
        size = { 1, 1 }, at = { -6.5, 0, HALF - 1.5 }, copies = 7, step = { 2, 0, 0 }, color = palette.white,
      },
    },
  }
end

function deck.build()
  local look = {
    shapes.box { size = { 2 * HALF, 2, 2 * HALF }, at = { 0, -1, 0 }, color = palette.slate },
    shapes.block { size = { 12, FLOOR - 2, 12 }, at = { 0, -FLOOR, 0 }, taper = 1.6, color = palette.concrete },
    markings(),
  }
  local parts = { physics.BoxCollider { size = { 2 * HALF, 2, 2 * HALF }, center = { 0, -1, 0 } } }
  for _, parapet in ipairs(PARAPETS) do
    local x, z, across, along = table.unpack(parapet)
    look[#look + 1] = shapes.block {
      size = { across, 1, along }, at = { x, 0, z }, bevel = 0.1, color = palette.orange,
    }
    parts[#parts + 1] = physics.BoxCollider {
      size = { across, WALL_HEIGHT, along }, center = { x, WALL_HEIGHT / 2, z },
    }
  end
  for _, side in ipairs { -1, 1 } do
    for z = -18, 18, 12 do parts[#parts + 1] = props.palm { position = { side * (HALF - 2.5), 0, z } } end
    parts[#parts + 1] = props.barrel { position = { side * 9.5, 0, HALF - 2 } }
    parts[#parts + 1] = props.cone { position = { side * 11, 0, HALF - 3 } }
  end
  return model.part { name = "Deck", layer = "Environment", position = { 0, FLOOR, 0 }, mesh = shapes.group(look),
    parts,
    object { name = "Gate", position = { 0, 0, HALF }, features.arch(GATE_WIDTH, "START", palette.blue) },
  }
end

--- Parked cars for show, beside the bays.
function deck.show_cars()
  local list = {}
  for index, side in ipairs { -1, 1 } do
    local car = catalogue.stunt_cars[index * 3].build()
    list[index] = object { name = "ShowCar", position = { side * 15, FLOOR, 6 }, rotation = { 0, -side * 140, 0 },
      physics.BoxCollider(car.hull), car.object,
    }
  end
  return list
end

--- Bars the gate until a car is taken.
function deck.barrier()
  local row = object { name = "Barrier", shown = false, layer = "Environment", position = { 0, FLOOR, HALF - 1 },
    physics.BoxCollider { size = { GATE_WIDTH + 2, WALL_HEIGHT, 0.6 }, center = { 0, WALL_HEIGHT / 2, 0 } },
  }
  for x = -5.6, 5.7, 2.8 do row[#row + 1] = props.barrier { position = { x, 0, 0 }, solid = false } end
  return row
end

return deck
