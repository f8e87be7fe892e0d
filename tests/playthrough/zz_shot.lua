local player = require "lib.open_world_player"
player.start(tonumber(arg[1] or 1))
player.chat()
wait(1)
screenshot "/tmp/owp/story1.png"
local zone = find "RaidStart"
player.approach(zone, 1, 90)
screenshot "/tmp/owp/story2.png"
for _, t in ipairs(texts()) do io.write(t, " | ") end print()
