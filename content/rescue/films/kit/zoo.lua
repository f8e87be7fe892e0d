--- The reserve's enclosures, in which two films are shot.
local lists = require "art.lists"
local palette = require "art.palette"
local sets = require "rescue.films.kit.sets"
local shapes = require "art.shapes"
local things = require "rescue.films.kit.things"

local zoo = {}

function zoo.sign(text, x, z) return things.sign(text, { x, 0, z }) end

--- A fenced patch of sand `{ x, z, width, depth, sign = }`, low on the south side, where the cameras stand.
function zoo.pen(spec)
  local x, z, width, depth = table.unpack(spec)
  local left, right, south, north = x - width / 2, x + width / 2, z - depth / 2, z + depth / 2
  return {
    sets.surface(shapes.tile { size = { width, depth }, at = { x, 0.01, z }, color = palette.sand }),
    sets.fence({ { left, south }, { left, north }, { right, north }, { right, south } },
      { height = 2.2, bars = true, color = palette.slate }),
    sets.fence({ { left, south }, { right, south } }, { height = 0.9, color = palette.slate }),
    spec.sign and zoo.sign(spec.sign, x, north - 0.4) or false,
  }
end

--- The reserve's savannah round the enclosures. Takes what `sets.country` takes.
function zoo.grounds(options)
  local grounds = lists.carry(options, {}, { clearing = { -23, 14, -22, 12 }, table.unpack(options) })
  return sets.country("reserve", grounds)
end

return zoo
