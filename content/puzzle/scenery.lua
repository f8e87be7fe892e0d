-- What lies behind the puzzle's board: a pool of light, slowly turning cogs, and a robot who looks on.

local clips = require "art.people.clips"
local paint = require "art.paint"
local people = require "art.people"
local pictures = require "puzzle.pictures"

local COG_TEETH = 10
-- x, y, scale, and seconds for one turn (negative turns clockwise).
local COGS = {
  { -8.2, 3.2, 1.5, 60 }, { -10.9, 0.4, 1, -40 }, { -4.4, -4.9, 1.1, -45 }, { -10.5, -4.6, 1.3, 55 },
  { 6.2, 2.6, 1.2, -50 }, { 8.6, -0.9, 1.5, 62 }, { 4.6, -5, 0.9, 38 }, { 11.6, 3.6, 1.2, -50 },
}

local function cog_picture()
  local teeth = {}
  for tooth = 1, COG_TEETH do
    local x, y = math.cos(2 * math.pi * tooth / COG_TEETH), math.sin(2 * math.pi * tooth / COG_TEETH)
    teeth[tooth] = paint.line {
      { 128 + 80 * x, 128 + 80 * y }, { 128 + 106 * x, 128 + 106 * y }, width = 36, color = "#FFFFFF",
    }
  end
  return paint.picture { size = { 256, 256 },
    teeth,
    paint.circle { at = { 128, 128 }, radius = 98, color = "#FFFFFF" },
    paint.circle { at = { 128, 128 }, radius = 46, erase = true },
  }
end

local cog = cog_picture()

local function cogs()
  local list = {}
  for index, place in ipairs(COGS) do
    local x, y, scale, seconds = table.unpack(place)
    list[index] = object { name = "Cog", position = { x, y, 2 }, scale = scale,
      render.Sprite { picture = cog, pixelsPerUnit = 80, color = "#FFFFFF12", sortingOrder = -2 },
      kits.Tween {
        property = "Rotation", to = { 0, 0, seconds > 0 and 360 or -360 }, duration = math.abs(seconds), style = "Loop",
      },
    }
  end
  return list
end

local function onlooker()
  local picture = render.Picture {
    model = template { people.figure("robot_1", {}) }, pose = clips.wave, poseTime = 0.4,
    size = { 320, 400 }, yaw = 200,
  }
  return object { name = "Onlooker", position = { -5.3, -0.5, 1 },
    render.Sprite { picture = picture, pixelsPerUnit = 72, sortingOrder = -1 },
    kits.Tween {
      from = { -5.3, -0.5, 1 }, to = { -5.3, -0.35, 1 }, duration = 1.6, style = "PingPong", ease = "InOutSine",
    },
  }
end

return function()
  return object { name = "Scenery",
    object { name = "Light", scale = 11,
      render.Sprite { picture = pictures.glow, color = "#8FD8FF70", sortingOrder = -3 },
    },
    cogs(),
    onlooker(),
  }
end
