-- A spider's web as a picture, for the buttons that shoot one.
local paint = require "art.paint"

local SIZE, SPOKES = 96, 8

local function corner(spoke, radius)
  local angle = 2 * math.pi * spoke / SPOKES
  return { SIZE / 2 + radius * math.sin(angle), SIZE / 2 + radius * math.cos(angle) }
end

local threads = { size = { SIZE, SIZE } }
for spoke = 1, SPOKES do
  table.insert(threads, paint.line { width = 5, color = "#FFFFFF", corner(spoke, 0), corner(spoke, 45) })
  for _, radius in ipairs { 19, 36 } do
    local sag = corner(spoke + 0.5, radius * 0.8)
    table.insert(threads, paint.line {
      width = 4, color = "#FFFFFF", corner(spoke, radius), sag, corner(spoke + 1, radius),
    })
  end
end

return paint.picture(threads)
