-- The pieces of a stunt track, and the line that they make when laid end to end.
--
-- The line is a list of nodes { x, y, z, yaw, bank, width, railed }. A node may also have `gap` (no road up to the
-- next one), `ramp`, `feature` ("checkpoint", "crates", "takeoff" or "block") and `lane`, the clear way's offset to
-- the right of the middle.

local route = {}

--- The start deck's floor, high over the sea, and where the track leaves it.
route.DECK_HEIGHT = 90
route.GATE = 24

local FIRST_WIDTH = 14
local SPACING = 5
local STEEPEST_BANK = 9
local RAMP_LENGTH, RAMP_HEIGHT = 20, 2.2
local LANDING_LENGTH, LANDING_EXTRA_WIDTH = 75, 3
local BLOCK_SPACING = 30
local WAVE_LENGTH = 45
local RUN_OUT = 45

local function eased(share) return share * share * (3 - 2 * share) end
local function level() return 0 end

-- Adds nodes over `length` metres. `height` and `bank` give their values for a share of the way.
local function advance(line, length, turn, height, bank)
  local steps, first = math.ceil(length / SPACING), line[#line]
  for step = 1, steps do
    local last, share = line[#line], step / steps
    local heading = math.rad(last.yaw + turn / steps / 2)
    line[#line + 1] = {
      x = last.x + math.sin(heading) * length / steps, z = last.z + math.cos(heading) * length / steps,
      y = first.y + height(share), yaw = first.yaw + turn * share, bank = (bank or level)(share),
      width = last.width + math.max(-0.5, math.min(0.5, line.width - last.width)), railed = line.railed,
    }
  end
end

function route.straight(length)
  return function(line) advance(line, length, 0, level) end
end

function route.slope(length, rise)
  return function(line) advance(line, length, 0, function(share) return rise * eased(share) end) end
end

function route.waves(length, height)
  local count = math.max(1, math.floor(length / WAVE_LENGTH))
  local function rise(share) return height * math.sin(math.pi * share * count) ^ 2 end
  return function(line) advance(line, length, 0, rise) end
end

local function curve(side)
  return function(degrees, radius, rise)
    return function(line)
      advance(line, math.rad(degrees) * radius, side * degrees,
        function(share) return (rise or 0) * eased(share) end,
        function(share) return side * STEEPEST_BANK * math.sin(math.pi * share) ^ 2 end)
    end
  end
end

--- Both take degrees, a radius and optionally a rise.
route.left, route.right = curve(-1), curve(1)

--- A ramp, a gap, and a wide landing `drop` metres below the ramp's foot.
function route.jump(gap, drop)
  return function(line)
    local first = #line
    advance(line, RAMP_LENGTH, 0, function(share) return RAMP_HEIGHT * share * share end)
    for index = first, #line do line[index].ramp = true end
    line[#line].feature = "takeoff"

    first = #line
    advance(line, gap, 0, function(share) return -(RAMP_HEIGHT + drop) * share end)
    for index = first, #line - 1 do line[index].gap = true end
    line[#line].width = line.width + LANDING_EXTRA_WIDTH
    advance(line, LANDING_LENGTH, 0, level)
  end
end

--- Blocks on alternate halves of the road.
function route.slalom(blocks)
  return function(line)
    advance(line, BLOCK_SPACING / 2, 0, level)
    for block = 1, blocks do
      local first, lane = #line, (block % 2 == 0 and 1 or -1) * line.width / 5
      advance(line, BLOCK_SPACING, 0, level)
      for index = first, #line do line[index].lane = lane end
      line[first + (#line - first) * 2 // 3].feature = "block"
    end
  end
end

function route.width(width)
  return function(line) line.width = width end
end

function route.rails(railed)
  return function(line) line.railed = railed end
end

function route.checkpoint(line) line[#line].feature = "checkpoint" end

function route.crates(line)
  advance(line, SPACING * 2, 0, level)
  line[#line].feature = "crates"
end

--- The line of a track. Its last node is the finish.
function route.lay(track)
  local line = { width = FIRST_WIDTH, railed = true }
  line[1] = { x = 0, y = route.DECK_HEIGHT, z = route.GATE, yaw = 0, bank = 0, width = FIRST_WIDTH, railed = true }
  for _, piece in ipairs(track) do piece(line) end
  line.width, line.railed = FIRST_WIDTH, true
  advance(line, RUN_OUT, 0, level)
  return table.move(line, 1, #line, 1, {})
end

--- The point `across` metres to the right of a node's middle, `above` its surface and `ahead` of it.
function route.point(node, across, above, ahead)
  local sin, cos, bank = math.sin(math.rad(node.yaw)), math.cos(math.rad(node.yaw)), math.rad(node.bank)
  local sideways = across * math.cos(bank)
  ahead = ahead or 0
  return {
    node.x + cos * sideways + sin * ahead,
    node.y - across * math.sin(bank) + (above or 0),
    node.z - sin * sideways + cos * ahead,
  }
end

return route
