-- The coins of one stunt level, from 1: short rows along the clear way. Built when they are shown.

local coins = require "rescue.coins"
local lines = require "rescue.stunt.lines"
local route = require "rescue.stunt.route"

local ROW, EVERY = 5, 24 -- in nodes

return function(number)
  local line, list = lines[number], {}
  for index = 3, #line - ROW do
    local node = line[index]
    if index % EVERY >= 3 and index % EVERY < 3 + ROW and not node.gap then
      list[#list + 1] = coins.coin { position = route.point(node, node.lane or 0, 1.1), ramp = true }
    end
  end
  return list
end
