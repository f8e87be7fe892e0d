-- On foot in the town, at 16:9, 4:3 and 21:9, every control that can be tapped lies on the screen and clear of every
-- other (the look pad lies under them all), and the rope buttons stand at the right edge, off the middle of the view.
local player = require "lib.open_world_player"

local SIZES = { { 1280, 720 }, { 960, 720 }, { 1680, 720 } }
local ROPE_BUTTONS = { "RopeButton", "PullButton", "ZipButton", "SkySwingButton" }

-- Square areas hold round buttons, which may meet at the corners of their squares.
local function round(a) return math.abs((a.right - a.left) - (a.top - a.bottom)) < 1 end

local function overlaps(a, b)
  if not (a.left < b.right and b.left < a.right and a.bottom < b.top and b.bottom < a.top) then return false end
  if not (round(a) and round(b)) then return true end
  local dx, dy = (a.left + a.right - b.left - b.right) / 2, (a.bottom + a.top - b.bottom - b.top) / 2
  return math.sqrt(dx * dx + dy * dy) < (a.right - a.left + b.right - b.left) / 2
end

player.open_town { crowd = false, police = false }
for _, size in ipairs(SIZES) do
  resize(size[1], size[2])
  wait(0.5)
  local label = ("%dx%d: "):format(size[1], size[2])
  local areas = {}
  for _, path in ipairs(controls()) do
    if not path:find "LookPad$" then
      local area = screen_area(path)
      assert(area.left >= 0 and area.bottom >= 0 and area.right <= size[1] and area.top <= size[2],
        label .. path .. " is off the screen")
      for other, taken in pairs(areas) do
        assert(not overlaps(area, taken), label .. path .. " overlaps " .. other)
      end
      areas[path] = area
    end
  end
  for _, name in ipairs(ROPE_BUTTONS) do
    local area = assert(screen_area(name), label .. name .. " is not up")
    assert(area.left > size[1] * 0.7, label .. name .. " stands over the middle of the view")
  end
end
