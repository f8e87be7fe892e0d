--- A zebra that has drunk from a foul pool staggers and falls.
local cast = require "rescue.films.kit.cast"
local effects = require "art.effects"
local palette = require "art.palette"
local ranger = require "rescue.films.kit.ranger"
local sets = require "rescue.films.kit.sets"
local shapes = require "art.shapes"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"

local FALL = { 0, 0 }

local function savanna()
  return sets.country("savanna", { clearing = { -26, 9, -16, 12 },
    sets.surface(shapes.group { sets.patch(-17, 3, 4.2, palette.earth), sets.patch(-17, 3, 3.3, "#5F8F7A", 0.03) }),
    sets.prop("barrel", -18, 4.5), sets.prop("blue_barrel", -19.2, 3.4), sets.prop("acacia", 4, 9, 1.2),
  })
end

return function(emergency)
  local zebra = cast.animal(emergency.species, { at = { -14, 1.5 }, face = -70, clips = { "Eat", "Hit Left", "Death" },
    moves = {
      { 2 }, { 4.5, { -8.5, -0.8 }, "Trot" }, { 6.6, { -4, 1 }, "Trot" }, { 8.5, FALL, "Trot" },
      { 8.6, "Hit Left", face = 95 },
    },
    cast.cues { { 6, things.dizzy_stars { position = { 0, 2.1, 1 }, name = "Stars", cast.spinning() } },
      { 10.5, hide(ref "Stars") } },
  })
  local herd = {
    cast.animal("zebra", { at = { -8, 11 }, face = 70, clips = { "Eat" } }),
    cast.animal("zebra", { at = { -3, 14 }, face = 250, scale = 0.7 }),
  }
  return {
    set = savanna(), call = AttendCall_ZebraiLL,
    caller = "RANGER", report = "A zebra drank from a poisoned pool and has collapsed. It needs a vet!",
    reply = "Keep it in the shade. I will take it to the animal hospital.",
    director = CutSceneZebraiLL {
      Zebra = zebra,
      Dost = cast.caller(ranger, { shown = false, at = { -1.7, 1.6 }, face = 140, tempo = 0.7 }),
      Cam = shots.camera { shown = true,
        { 3, look = { -15.5, 1, 2.5 }, from = { -13, 2.6, -6 }, to = { -12.5, 2.2, -5 },
          say = "A zebra drinks from a foul pool." },
        { 5.5, on = zebra, ride = { { 2, 1.4, -6 }, { 4, 1.6, -4.5 } }, say = "Soon its head begins to spin." },
        { 4, on = zebra, up = 0.8, from = { 2, 1.5, -6 }, to = { 1, 1.8, -5 }, say = "Its legs give way." },
      },
      Dcam = shots.camera { shots.closing_take({ -0.5, 0.6 }, 7, "A ranger finds it.") },
    },
    herd,
    cast.cues { { 8.5, sounds.horse },
      { 11.3, sounds.body_fall, effects.dust { position = { 0, 0.2, 0.3 }, scale = 2 } } },
  }
end
