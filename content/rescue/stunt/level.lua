-- One stunt level, from 1: its light, track and fail zone. Built when the level is shown.

local environment = require "art.environment"
local features = require "rescue.stunt.features"
local road = require "rescue.stunt.road"
local lines = require "rescue.stunt.lines"
local seascape = require "rescue.stunt.seascape"
local tracks = require "rescue.stunt.tracks"

local FALL_DEPTH = 14 -- below the track's lowest point

local function fail_zone(line)
  local lowest = math.huge
  for _, node in ipairs(line) do lowest = math.min(lowest, node.y) end
  return object { name = "Fall", position = { 0, lowest - FALL_DEPTH - 10, 0 },
    physics.BoxCollider { size = { 4000, 20, 4000 }, isTrigger = true },
    StuntFailCheck {},
  }
end

return function(number)
  local track = tracks[number]
  local line = lines[number]
  local parts = {
    environment.outdoors { sky = track.sky, haze = { 220, 900 } },
    road(line, track.color), seascape(line), fail_zone(line), features.finish(line[#line]),
  }
  for _, node in ipairs(line) do
    if node.feature then parts[#parts + 1] = features[node.feature](node) end
  end
  return parts
end
