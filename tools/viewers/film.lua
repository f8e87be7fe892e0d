-- playtest tools/viewers/film.lua PREFIX ROW [COUNT]: pictures a rescue film at even steps of game time, as
-- PREFIX01.png and so on. The last picture is of its phone call.
local game_clock = require "lib.game_clock"

local prefix, row = assert(arg[1], "give the pictures' prefix"), assert(tonumber(arg[2]), "give a row")
local count = tonumber(arg[3]) or 16

local function start()
  restart()
  set_setting("RS_Player", "Robot")
  load_scene("Film", ([[
    return scene { require("art.environment").outdoors { haze = { 90, 380 } }, require("rescue.levels").film(%d) }
  ]]):format(row))
  return find "CallButton"
end


local function picture(index) screenshot(("%s%02d.png"):format(prefix, index)) end

local button = start()
local length = game_clock.step_until(function(seconds) return assert(seconds < 120, "the film stalls") and button.active end)
print(("row %d rings after %.1f s"):format(row, length))

button = start()
local clock = 0
for index = 1, count - 1 do
  clock = game_clock.step_until(function(seconds) return seconds >= (index - 0.5) * (length - 3) / (count - 1) end, clock)
  picture(index)
end
wait_until(function() return can_tap "CallButton" end, 20, "the call button")
tap "CallButton"
wait_until(function() return find("CallCanvas/Second").active end, 20, "the reply")
wait(1)
picture(count)
