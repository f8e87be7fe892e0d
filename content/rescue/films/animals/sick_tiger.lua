--- A zoo's tiger eats spoilt meat and lies down.
local cast = require "rescue.films.kit.cast"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"
local zoo = require "rescue.films.kit.zoo"

return function(emergency)
  local tiger = cast.animal(emergency.species, { at = { 4, 5 },
    clips = { "Walk", "Attack Paw", "Attack", "Eating", "Start  Rest" },
    moves = {
      { 5, { -1, 5.5 }, "Walk" }, { 9.5, { -5.5, 3 }, "Walk" }, { 12, "Roar", face = 125 }, { 13, { -0.5, 0 }, "Run" },
      { 13.1, "Attack Paw", face = 100 },
    },
  })
  local meat = cast.prop { at = { 5, 1.4, 8 }, shown = false, things.meat(),
    moves = { { 1, { 1.1, -0.3 }, hop = 2.5 } } }
  return {
    call = AttendCall_TigeriLL,
    set = zoo.grounds { zoo.pen { 0, 1, 18, 16, sign = "TIGER" }, sets.prop("boulder", -6, 7, 0.7),
      sets.prop("log", 5.5, 2.5) },
    caller = "KEEPER", report = "Somebody threw our tiger spoilt meat. Now it will not get up!",
    reply = "It may be food poisoning. I will bring it to the animal hospital.",
    director = CutSceneTigeriLL {
      Tiger = tiger,
      Dost = cast.caller("woman_3", { shown = false, at = { -2.4, 1.8 }, face = 140, tempo = 0.7 }),
      Cam = shots.camera { shown = true,
        { 4, look = { 0, 1, 4 }, from = { 7, 7, -14 }, to = { 4, 4.5, -9 }, say = "The zoo's tiger is hungry." },
        { 4.5, on = tiger, up = 0.7, ride = { { -2, 1.1, -4.5 }, { -3, 1.1, -3 } } },
        { 4.5, look = { -1, 1, 2 }, from = { 1, 2.5, -6.5 }, say = "Somebody throws meat over the fence." },
        { 8, look = { 0.3, 0.6, 0 }, from = { 3.5, 1.3, -4 }, to = { 2, 1.1, -3.4 },
          say = "It is green with age, but the tiger eats." },
        { 3, on = tiger, up = 0.5, from = { 1, 2, -4.5 }, say = "Its belly begins to ache." },
      },
      Dcam = shots.camera { shots.closing_take({ -0.8, 0.6 }, 6, "The keeper cannot rouse it.") },
    },
    cast.cues {
      { 9, meat }, { 9.8, sounds.roar }, { 21, sounds.growl }, { 23.95, show(ref "Dost") },
      { 22, things.dizzy_stars { position = { 0.6, 1.1, -0.2 }, cast.spinning() } },
    },
  }
end
