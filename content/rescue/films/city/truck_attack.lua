--- Four films that follow each other: a gunman shoots up a security truck on the crossroads; the police and the
--- rescue team arrive; the shot guard lies in the street and a passer-by phones the rescuer; behind a fade, the spider
--- hero has cornered the gunman. Gives the four film objects, the first of which plays first.
local acting = require "rescue.films.kit.acting"
local cast = require "rescue.films.kit.cast"
local effects = require "art.effects"
local graph = require "art.animation.graph"
local kit = require "ui.kit"
local marks = require "rescue.films.kit.marks"
local palette = require "art.palette"
local production = require "rescue.films.kit.production"
local rescuer = require "rescue.rescuer"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"

local LANE = 2.6
local STOP = { LANE, 2 }    -- where the truck stands after the attack
local GUARD = { 4.8, 3.4 }  -- where the shot guard lies, on the gunman's side of the truck
local GUARD_VIEW = { GUARD[1], 0.3, GUARD[2] }
local GUNMAN = { 7, 7 }
local HELIPAD = { 1, 26 }   -- the helicopter lands on the road north of the crossroads
local TEMPO = 0.5           -- for the film that plays at double speed
local TITLE = "Truck attack"
local REFUGE = { -14, 0, -12 } -- where a bystander runs from the landing helicopter
local SALOON_PATH = { { -3.2, 0, 40 }, { -3.2, 0, 16 }, { -3.2, 0, -40 } }
local CORNER = { 10.2, 13 }     -- where the gunman is cornered, past the corner he ran to
local HERO_MARK = { 7.2, 9.6 }  -- where the spider hero stands to face him
local STANDOFF_SECONDS = 8      -- from the cut to the curtain
local FADE_ORDER = 22           -- over the letterbox

local STANDING = graph.new { { "Idle", acting "idle" } }

local function street() return sets.street("SS", "PZ") end

--- The truck where the attack stopped it, its driver's door open.
local function stopped_truck(name)
  return (cast.vehicle("truck", { name = name, color = palette.slate, at = STOP, face = -8 }))
end

local function lying_guard(spec)
  spec.at, spec.face, spec.clips = GUARD, 70, { "lie" }
  return cast.person("man_4", spec)
end

local function alarm() return cast.group { name = "Alarm", cast.sound(sounds.alarm, 0.5) } end

--- The helicopter flying in from the south, and then hovering over the crossroads.
local function helicopters()
  local inbound = cast.vehicle("helicopter", { name = "Inbound", color = palette.blue, at = { 30, 40, -120 },
    face = -10, moves = { { 5, { 6, 22, -10 }, ease = "OutQuad" } }, cast.sound(sounds.rotor, 0.5),
  })
  local arriving = cast.group { inbound,
    shots.within { { 5, on = inbound, ride = { { -8, -2, 14 } }, say = "The police send a helicopter." } },
  }
  local hovering = cast.group {
    (cast.vehicle("helicopter", { color = palette.blue, at = { 6, 22, -10 }, face = -10,
      moves = { { 5, { 2, 18, 0 }, ease = "InOutSine" } }, cast.sound(sounds.rotor, 0.5) })),
  }
  local overhead = shots.camera { { 5, look = { 2, 17, 0 }, from = { -2, 3, -24 }, to = { -1, 3.5, -22 },
    say = "It circles over the crossroads." } }
  return arriving, hovering, overhead
end

local function truck_film()
  local truck = cast.vehicle("truck", { name = "Truck", color = palette.slate, driver = "man_4", at = { LANE, -60 },
    moves = { { 10, STOP, ease = "OutQuad" } }, cast.sound(sounds.engine_heavy, 0.35),
  })
  local flash = effects.muzzle { position = { 0, 0.09, 0.9 }, scale = 1.4 }
  local gunman = cast.person("thug_2", { name = "Gunman", at = GUNMAN, face = -120, holds = things.pistol { flash },
    parameters = { Shoot = false }, reactions = { { "Shoot", "aim", "Shoot" } },
  })
  local lurker = cast.person("thug_2", { at = GUNMAN, face = 200, clips = { "idle" } })
  -- The guard steps down from the truck and falls at the first shot.
  local wound = effects.blood { shown = false, position = { 0, 1.2, 0.2 }, scale = 0.4 }
  local guard = cast.person("man_4", { name = "Guard", at = GUARD, face = 60, clips = { "idle" },
    parameters = { Fall = false }, reactions = { { "Fall", "fall", "Fall" } }, wound,
  })
  table.insert(guard, ManThings { Fire = wound })
  local function round(x, z, caption)
    return shots.camera { { 2, on = truck, up = 1.6, ride = { { x, 1.4, z } }, say = caption } }
  end
  local arriving, hovering, overhead = helicopters()
  local director = M_Truck {
    C_1t = shots.camera { { 6, look = { 0, 2, 6 }, from = { -9, 7, -22 }, to = { -6, 5, -18 },
      say = "Morning on the crossroads." } },
    C_Temp = shots.camera { { 2, on = lurker, up = 1.5, from = { 10, 1.6, 2 }, say = "A man waits on the corner." } },
    M_Trk = truck,
    Mt_Cam = { round(-6, 8, "A security truck pulls up."), round(5, 6), round(-4, -7), round(6, -5) },
    MT_man = cast.group { gunman, guard,
      shots.within { { 3, on = gunman, look = { -1.5, 1.3, -1 }, ride = { { 2.5, 1.7, 2.5 } },
        say = "He opens fire, and the truck's alarm goes off!" } },
      cast.cues { { 0, sounds.pistol, call(ref "Guard", "Fall") }, { 0.6, sounds.pistol }, { 1.2, sounds.scream } },
    },
    ani_Mt_man = gunman, muzzle = flash, Alam = alarm(),
    MtR_1 = cast.group { stopped_truck("Stopped"), lying_guard {} },
    C_mid = shots.camera { { 5, look = GUARD_VIEW, from = { 12, 4, -7 }, to = { 10, 3, -5 },
      say = "The gunman has fled. The guard is down." } },
    MtR_2 = cast.group { stopped_truck("Abandoned"), lying_guard {},
      effects.dust { position = { LANE + 1.3, 0.4, 4.5 }, scale = 1.5 } },
    C_Sec = shots.camera { { 5, look = GUARD_VIEW, from = { 8.5, 1.6, 0 }, to = { 7.5, 1.2, 1 },
      say = "He was hit as he got out." } },
    Tyre = cast.group { things.debris { position = { LANE - 1, 0, 0.5 }, scale = 0.4 },
      cast.prop { at = { LANE + 3.5, 0.17, -1.5 }, face = 40, things.tyre() } },
    C_tyre = shots.camera { { 5, look = { LANE + 3.5, 0.3, -1.5 }, from = { LANE + 6.3, 1, -4.5 },
      to = { LANE + 5.8, 0.8, -4 }, say = "A stray shot burst a tyre." } },
    Car_1 = cast.group {
      -- It is on its way through the crossroads when the driver sees the truck, and stops dead.
      (cast.vehicle("saloon", { name = "Saloon", color = palette.red, driver = "woman_2", at = SALOON_PATH[1],
        face = 180, StopCar {},
        kits.WaypointMover { points = SALOON_PATH, speed = 8,
          events = { { point = 2, actions = call(ref "Saloon", "StopIt") } } },
      })),
      cast.cues { { 1.6, sounds.skid_once } },
      shots.within { { 5, on = "Saloon", ride = { { 5, 1.6, -7 } }, say = "Traffic stops on the crossroads." } },
    },
    Car_2 = cast.group {
      (cast.vehicle("taxi", { name = "Taxi", driver = "man_3", at = { -3.2, 24 }, face = 180 })),
      cast.cues { { 0.5, sounds.horn }, { 2.5, sounds.horn } },
      shots.within { { 5, on = "Taxi", ride = { { -4, 2, 6 }, { -3, 2.6, 8 } }, say = "Nobody can get through." } },
    },
    Hc_1 = arriving, C_Hc = overhead, Hc_2 = hovering,
  }
  return {
    name = "Attack", phone = false, set = street(), director = director,
    lurker, cast.cues { { 18.1, hide(lurker) } },
  }
end

local function rescuer_figure(kind)
  return rescuer.figure(kind, STANDING, { shown = false, position = { HELIPAD[1] + 3, 0, HELIPAD[2] - 2 },
    rotation = { 0, 150, 0 } })
end

--- A bystander who runs off to `to` when the police arrive; the shot guard, tagged dead, bleeds instead.
local function bystander(look, spec)
  local own = { name = spec.name, at = spec.at, face = spec.face, clips = spec.clips or { "worry" },
    parameters = { Run = false, Death = false },
    reactions = { { "Running", "run", "Run" }, { "Lying", "lie", "Death" } },
    nav.Agent { enabled = false, speed = 3.5, stoppingDistance = 0.4 },
    SetCivillianDestination { dest = spec.to or false },
    spec.blood or false,
  }
  local person = cast.person(look, own)
  person.tag = spec.tag
  return person
end

local function arrival_film()
  local function onlooker(look, at, face) return cast.caller(look, { at = at, face = face, checks = "worry" }) end
  local robot, spider = rescuer_figure("Robot"), rescuer_figure("Spider")
  local director = CS_Police {
    Characters = { onlooker("woman_4", { 6.8, 5.6 }, 210), onlooker("man_5", { 4.2, 7 }, 170),
      onlooker("woman_1", { 7.2, 2 }, 280) },
    C_cam = shots.camera { { 9, look = { 0, 1, 4 }, from = { -10, 3, -14 }, to = { -8, 2.5, -10 },
      say = "Police cars seal off the crossroads." } },
    H_cam = shots.camera { { 9, on = "Landing", up = 0.5, from = { 4, 3, 2 }, to = { 2, 2, 4 },
      say = "A helicopter lands with the rescue team." } },
    Hcop = cast.group {
      (cast.vehicle("helicopter", { name = "Landing", color = palette.white,
        at = { HELIPAD[1], 30, HELIPAD[2] - 40 }, face = 0,
        moves = { { 6, { HELIPAD[1], 6, HELIPAD[2] } }, { 8.5, HELIPAD, ease = "OutQuad" } },
        cast.sound(sounds.rotor, 0.5) })),
    },
    C_Mid = shots.camera { { 10, look = { HELIPAD[1] + 3, 1.2, HELIPAD[2] - 2 }, from = { 0, 1.7, 13 },
      to = { 0.5, 1.6, 15 } } },
    C_R = robot, C_S = spider, DoctorMan = robot,
    Name = cast.group { cast.cues { { 0, "The rescue team is here." } } },
  }
  return {
    name = "PoliceArrival", phone = false, set = street(), director = director,
    robot, spider, stopped_truck("Parked"), sets.walkable({ 0, 0 }, { 80, 80 }),
    bystander("man_4", { name = "Guard", tag = "Dead", at = GUARD, face = 70, clips = { "lie" },
      blood = things.stain { name = "blood", shown = false, position = { 0, 0, 0.3 }, shadow = false } }),
    bystander("man_3", { at = { -6, 9 }, face = 120, to = ref "Refuge" }), object { name = "Refuge", position = REFUGE },
    cast.police_car { lane = -3.2, from = 40, stop = 12, seconds = 5 },
    cast.police_car { name = "Second", lane = 3.2, at = { 3.2, -40 }, from = -40, stop = -8, seconds = 6 },
    cast.cues { { 18, "The rescuer steps out." } },
  }
end

local function man_down_film()
  local function helper(look, at, face, name)
    return cast.caller(look, { name = name, at = at, face = face, tempo = TEMPO })
  end
  local turn = object { name = "Phoning", rotation = { 0, 200, 0 } }
  local director = CS_Man {
    Characters = { helper("woman_4", { 5.6, 4.9 }, 200), helper("man_5", { 6.5, 3 }, 260, "Helper"),
      helper("woman_1", { 4.5, 5.2 }, 170) },
    Cameras = {
      shots.camera { { 15, look = GUARD_VIEW, from = { 13, 5, -8 }, to = { 10, 3, -5 },
        say = "The guard lies in the street." } },
      shots.camera { { 10, look = GUARD_VIEW, from = { 7, 1.2, 1.2 }, to = { 6.6, 1, 2 },
        say = "He is losing blood." } },
      shots.camera { { 5, on = "Helper", from = { 8.5, 1.7, 7.5 }, say = "People gather round." } },
      shots.camera { shots.closing_take(GUARD, 5.5, "One of them calls for help.") },
    },
    C2_Pos_Rot = turn,
  }
  local film = {
    name = "ManDown", set = street(), director = director,
    fields = { "PoliceMan", "CallButton" }, dialogue = true, rescuers = false, answer = call(director, "AttendCall"),
    caller = "PASSER-BY", report = "A guard has been shot on the crossroads. He is bleeding badly.",
    reply = "Press hard on the wound. I am on my way.",
    turn, lying_guard {}, stopped_truck("Left"),
  }
  return film
end

--- A black screen over everything, shown while the film cuts.
local function fade()
  return kit.canvas { name = "Fade", shown = false, order = FADE_ORDER, kit.image { color = "#000000", blocks = false } }
end

--- Behind a fade, the spider hero stands before the gunman, who gives himself up; then `ending` is shown.
local function standoff_film(ending)
  local gunman = cast.person("thug_2", { name = "Cornered", at = CORNER, face = 221, clips = { "surrender" } })
  local mark = object { name = "HeroMark", position = marks.point(HERO_MARK), rotation = { 0, 41, 0 } }
  local director = Player_Attack {
    Fade = fade(), Spider = rescuer.figure("Spider", STANDING, { name = "SpiderHero" }), Pos_Rot = mark,
    Enmy = cast.group { name = "Enemy", gunman },
    Fun = cast.group {
      shots.within {
        { 4, look = { 8.8, 1.3, 11.4 }, from = { 3.5, 1.8, 8 }, to = { 4.2, 1.7, 9 },
          say = "The spider hero has tracked the gunman down." },
        { 4, on = "Cornered", up = 1.5, from = { 5.4, 2.3, 7.2 }, to = { 5.8, 2.2, 7.9 },
          say = "He gives himself up." },
      },
      cast.cues { { STANDOFF_SECONDS, show(ending), hide(ref "Standoff") } },
    },
  }
  return { name = "Standoff", phone = false, set = street(), director = director, mark }
end

--- `ending` is what the last film shows when its call is over.
return function(ending)
  local films = { truck_film(), arrival_film(), man_down_film(), standoff_film(ending) }
  local made = {}
  for index, film in ipairs(films) do
    -- Their directors are plain timelines, which the moves and shots do not take for a film's: they count from
    -- the world's origin, where these films play, as they play outside the levels.
    film.studio = { 0, 0, 0 }
    made[index] = production(film, TITLE)
  end
  films[1].director.Next_Scene = made[2]
  films[2].director.Last, films[2].director.Next = made[1], made[3]
  -- Linked once they are made, as a director's other objects are placed inside its film.
  films[3].director.Last, films[3].director.Next = made[2], made[4]
  return made
end
