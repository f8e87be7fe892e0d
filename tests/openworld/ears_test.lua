-- The town is heard from the hero's head, not from the camera behind him: one listener, which goes where he runs.
local player = require "lib.open_world_player"

local HEAD = vec(0, 1.6, 0)

player.open_town { crowd = false, police = false }
local function the_ears()
  local enabled = {}
  for _, listener in ipairs(components "audio::Listener") do
    if listener.running then table.insert(enabled, listener.object) end
  end
  assert(#enabled == 1, #enabled .. " listeners hear the town")
  return enabled[1]
end

local start, heading = player.hero.position, player.rig.forward:heading() + 90
local run_until = now() + 3
while now() < run_until do
  player.steer(heading)
  step(2)
end
player.halt()
wait(1)
local ears, head = the_ears(), player.hero.position + HEAD
assert((player.hero.position - start):flat():length() > 5, "he does not run")
assert((ears.position - head):length() < 1.5, "the ears are not at his head")
assert((find("HeroLens").position - head):length() > 3, "the camera is not behind him")
