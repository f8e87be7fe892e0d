-- The help overlays of the first three levels. Everything of one lies in its first child, which a finished track hides.

local kit = require "ui.kit"
local layout = require "puzzle.layout"
local pictures = require "puzzle.pictures"

local FINGERTIP = { 0.15, -0.45 } -- from the hand's middle

local function over_cell(column, row)
  local middle = (layout.CELLS + 1) / 2
  return { (column - middle) * layout.CELL + FINGERTIP[1], (middle - row) * layout.CELL + FINGERTIP[2], 0 }
end

local function hand(from, motion)
  motion.duration, motion.ease = 0.9, "InOutSine"
  return object { name = "Hand", position = from,
    render.Sprite { picture = pictures.hand, pixelsPerUnit = 130, sortingOrder = 12 },
    kits.Tween(motion),
  }
end

local function overlay(number, words, pointer)
  return object { name = "Help " .. number, shown = false,
    helpNext {},
    object { name = "Lesson",
      kit.canvas { name = "Words", order = 1, kit.toast { text = words, offset = { 0, -72 }, size = { 640, 60 } } },
      pointer,
    },
  }
end

return {
  overlay(1, "Slide the orange tiles to join the ball to the flag.",
    hand(over_cell(3, 4), { from = over_cell(3, 4), to = over_cell(3, 3), style = "Loop" })),
  overlay(2, "Tap a purple tile to turn it.",
    hand(over_cell(3, 2), { property = "Scale", from = { 1, 1, 1 }, to = { 0.8, 0.8, 1 }, style = "PingPong" })),
  overlay(3, "Bolted tiles stay put. Stuck? A hint shows the way."),
}
