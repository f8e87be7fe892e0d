-- Game time as a film counts it: one step at a time, each worth its frame's time at the time scale of the moment.
local game_clock = {}

--- Steps until `done(seconds)` holds, counting game seconds on from `seconds` (0 when not given); gives the count.
function game_clock.step_until(done, seconds)
  seconds = seconds or 0
  while not done(seconds) do
    local before = now()
    step(1)
    seconds = seconds + (now() - before) * time_scale()
  end
  return seconds
end

return game_clock
