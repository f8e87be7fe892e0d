--- The arrival of the police, with which many films end.
local cast = require "rescue.films.kit.cast"
local shots = require "rescue.films.kit.shots"

local police = {}

local STREET_TOP = 50.8 -- the eastbound lane of the street's northern road
local SPEED = 8

--- The car, on its way for `seconds` to z = `stop`. In the street it comes round the corner when it has the time.
function police.car(seconds, stop, in_street)
  if in_street and seconds > 10 then
    local lead = { { seconds - 8.6, { -7, STREET_TOP } }, { seconds - 8, { -3.2, 46 } } }
    return cast.police_car { at = { -52, STREET_TOP }, lead = lead, seconds = seconds, stop = stop }
  end
  local from = in_street and math.min(stop + SPEED * seconds, 56) or stop + SPEED * seconds
  return cast.police_car { from = from, seconds = seconds, stop = stop }
end

--- The takes that watch it come.
function police.takes(seconds, stop, shown)
  return { name = "PoliceCarCamera", shown = shown,
    { seconds * 0.6, on = "Patrol", ride = { { 6.5, 1.2, -2.5 }, { 3.5, 2.4, -5.5 } },
      say = "A patrol car races to the scene." },
    { seconds * 0.4, on = "Patrol", from = { -5.5, 1.4, stop - 7 }, to = { -5.5, 2, stop - 8.5 } },
  }
end

--- A hidden group of the car and its camera, and that camera.
function police.arrival(seconds, stop, in_street)
  local camera = shots.camera(police.takes(seconds, stop, true))
  return cast.group { police.car(seconds, stop, in_street), camera }, camera
end

--- The officer, who hurries up to `at`, looks at the casualty and gets his phone out.
function police.officer(at, tempo)
  local slow = 1 / (tempo or 1)
  return cast.caller("police", { name = "Officer", at = { at[1] - 1, at[2] + 3.5 }, rests = "idle", tempo = tempo,
    moves = { { 1.2 * slow, at, "run" }, { 2.4 * slow, "stoop", face = 140 }, { 3 * slow, "dial", face = 170 } },
  })
end

return police
