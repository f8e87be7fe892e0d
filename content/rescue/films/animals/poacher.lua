--- A poacher drives into the reserve and shoots a zebra. The bullet flies in slow motion.
local cast = require "rescue.films.kit.cast"
local effects = require "art.effects"
local kit = require "ui.kit"
local palette = require "art.palette"
local police = require "rescue.films.kit.police"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"

local STOP_SECONDS = 33.5
local SHOT, FLIGHT = 49.8, 5.4
local HIDE = { 5, -34 }
local ZEBRA = { 7, 0 }
local POLICE_SECONDS, POLICE_STOP = 5, 6
local SCOPE_EDGE, SCOPE_SIGHT = 1600, 300 -- the outer size of the scope's dark ring, and the radius of its hole

local function reserve()
  return sets.country("savanna", { way = "track", clearing = { -12, 20, -46, 14 },
    things.sign("NO HUNTING", { 4.8, 0, -150 }, palette.red), sets.prop("boulder", -9, -72, 2.2),
    sets.prop("bush", 8.5, -36.5),
    sets.prop("rock", 6.4, -33), sets.prop("acacia", 13, 8, 1.3),
  })
end

local function herd()
  local list = {}
  for index, at in ipairs { { 12, 4 }, { 4.5, 7 }, { 15, 0 } } do
    list[index] = cast.animal("zebra", { at = at, face = index * 100, scale = index == 2 and 0.7 or 1,
      moves = { { SHOT + FLIGHT, "Eat", face = index * 100 }, { 75, { at[1] + 40, 120 }, "Run" } },
    })
  end
  return list
end

--- The view through a rifle's scope: dark all round a disc, with the crosshairs over it.
local function scope()
  local bar = function(size) return kit.image { color = "#0B1020", size = size } end
  return kit.canvas { name = "Scope", order = 19, shown = false,
    kit.image { color = "#0B1020", size = { SCOPE_EDGE, SCOPE_EDGE }, radius = SCOPE_EDGE / 2,
      image = { ring = SCOPE_EDGE / 2 - SCOPE_SIGHT } },
    bar { 2, 2 * SCOPE_SIGHT }, bar { 2 * SCOPE_SIGHT, 2 },
  }
end

return function(emergency)
  local jeep = cast.vehicle("pickup", { name = "Jeep", color = palette.bark, driver = "thug_3", at = { 0, -178 },
    moves = { { STOP_SECONDS - 3, { 0, -46 } }, { STOP_SECONDS, { 0, -38 }, ease = "OutQuad" } },
    effects.dust_trail { position = { 0, 0.3, -2.4 }, name = "Trail", scale = 1.5 },
  })
  local walker = cast.person("thug_3",
    { shown = false, at = { 1.5, -38 }, holds = things.rifle(), moves = { { 2, { 3.2, -36 }, "walk" } } })
  local flash = effects.muzzle { position = { 0, 0.09, 0.9 }, scale = 1.5, shown = false,
    audio.Source { clip = sounds.rifle } }
  -- Closes in on the sniper, looks past him at the herd, then rushes down the line of fire to the zebra, through
  -- the rifle's scope.
  local sniper_camera = shots.lens { name = "SniperCamera", shown = true, position = { -3, 2, -60 },
    AnimalShootCamera { targets = { ref "Sniper/Chest", ref "Zebra/Head", ref "Zebra/Head" } },
    scope(), cast.cues { { 0, "He creeps up with a rifle." }, { 5.7, "He picks his target." },
      { 8.8, "He takes aim..." } },
  }
  local sniper = cast.person("thug_3", { name = "Sniper", at = { 3.2, -36 }, holds = things.rifle { flash },
    moves = { { 3, HIDE, "crouch_walk" }, { 3.5, "aim", face = 3 } },
    object { name = "Chest", position = { 0, 1.1, 0 } },
  })
  local bullet = cast.prop { shown = false, at = { 5.2, 1.45, -32.6 }, things.bullet(),
    moves = { { FLIGHT, { 7, 1.15, -0.3 } } } }
  local bullet_camera = shots.camera {
    { FLIGHT - 0.8, on = bullet, look = { 0, 0, 0.6 }, ride = { { 0.9, 0.1, 1.2 }, { 0.35, 0.2, -1.3 } },
      say = "...and fires." },
    { 3.3, look = { 7, 0.9, 0 }, from = { 9, 1.4, -6 }, to = { 8.5, 1.8, -5 }, say = "The zebra is hit!" },
  }
  local function spurt(x) return effects.blood { shown = false, position = { x, 0.6, 0.3 }, scale = 0.25 } end
  local cars = cast.group { cast.police_car { lane = 0, from = 45, stop = POLICE_STOP, seconds = POLICE_SECONDS } }
  local car_camera = shots.camera(police.takes(POLICE_SECONDS, POLICE_STOP, true))
  table.insert(cars, car_camera)
  return {
    set = reserve(), call = AttendCall_AniShoot,
    caller = "POLICE", report = "A poacher has shot a zebra in the reserve. It is alive, but losing blood.",
    reply = "You catch the poacher. I will save the zebra.",
    director = AnimalShootScene {
      Zebra = cast.animal(emergency.species, { name = "Zebra", at = ZEBRA, face = 95, clips = { "Eat", "Death" },
        object { name = "Head", position = { 0, 1.1, 0 } } }),
      CarCam = shots.camera {
        { 2.5, on = jeep, ride = { { 5, 1.5, 6 } }, say = "A stranger drives into the reserve." },
        { 6, on = jeep, ride = { { -5, 1.6, 2 }, { -3.5, 1.8, 5 } }, say = "He has not come to take pictures." },
        { 6, on = jeep, ride = { { 3, 3, -9 }, { 5, 2, -4 } } },
        { 6, on = jeep, from = { -4, 1.6, -30 }, say = "He stops downwind of the herd." },
      },
      Start_Cam = shots.camera { { 2.5, look = { 3, 1.8, -152 }, from = { 4, 2, -160 },
        say = "Hunting is forbidden here." } },
      Zoo_Cam = shots.camera { { 2.5, look = { 9, 1, 2 }, from = { 7, 2, -11 }, to = { 9, 2, -10 },
        say = "The zebras feel safe." } },
      Mou_Cam = shots.camera { { 8, on = jeep, from = { -7, 11, -70 }, to = { -5, 9, -68 },
        say = "He follows their trail." } },
      Stop_Cam = shots.camera { { 2, on = walker, from = { 7, 1.6, -35 } } },
      Stop_Man = walker, SniperMan = cast.group { sniper, sniper_camera, cast.cues { { 0, hide(walker) } } },
      SM_cam = sniper_camera, FireEffect = flash, Bulit = bullet, Bcam = bullet_camera,
      Blood = things.stain { shown = false, position = { 7, 0, -0.3 }, shadow = false },
      Blood_Ef1 = spurt(7), Blood_Ef2 = spurt(7.2),
      P_Car = cars, Pcam = car_camera,
      PoliceMan = cast.group {
        cast.caller("police", { at = { 5, 1.2 }, face = 150, rests = "idle" }),
        shots.closing({ 6.3, 0.5 }, 6.5, "The zebra is badly wounded."),
      },
    },
    jeep, herd(), cast.cues { { SHOT - 0.05, show(bullet_camera) } },
    cast.cues { { STOP_SECONDS, hide(ref "Jeep/Driver"), hide(ref "Jeep/Trail") } },
  }
end
