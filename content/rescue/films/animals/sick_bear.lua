--- A bear that has eaten toadstools rages at nothing and collapses.
local cast = require "rescue.films.kit.cast"
local clip = require "art.animation.clip"
local effects = require "art.effects"
local graph = require "art.animation.graph"
local sets = require "rescue.films.kit.sets"
local shots = require "rescue.films.kit.shots"
local sounds = require "art.sounds"
local things = require "rescue.films.kit.things"

local COLLAPSE = 22.5
local CLIPS = {
  "idle4Legs", "walk", "run", "4LegsClawsAttackL", "4LegsClawsAttackR", "4LegsBiteAttack", "4LegsTo2Legs", "getHitR",
  "getHitL", "punchL", "punchR", "punchFrontal", "2LegsBiteAttack", "paralysed", "2LegsGetHit", "2LegsDeath",
}

local function toadstools()
  local ring = {}
  for index, at in ipairs { { -3.4, 1.6 }, { -3, 2.3 }, { -3.9, 0.9 }, { 1.9, -1.2 }, { 2.3, -0.6 }, { 1.5, -1.7 } } do
    ring[index] = things.toadstool { position = { at[1], 0, at[2] }, scale = 1 + index % 3 * 0.3 }
  end
  return ring
end

--- Stars that appear and circle once their animator is enabled.
local function stars()
  local circling = clip.new { name = "Circle", loop = true, ease = "linear",
    { 0, { Stars = { 0, 0, 0 }, ["Stars:active"] = true } },
    { 1.5, { Stars = { 0, 360, 0 }, ["Stars:active"] = true } },
  }
  return object { position = { 1, 1.1, 0 }, anim.Animator { graph = graph.playing(circling), enabled = false },
    things.dizzy_stars { name = "Stars", shown = false },
  }
end

return function(emergency)
  local bear = cast.animal(emergency.species, { at = { -4.6, 2.6 }, face = 130, clips = CLIPS,
    moves = { { 2 }, { 3, { -3.6, 1.9 } }, { 4, { 0, 0 } }, { 8.5, face = 125 }, { 9, face = 160 }, { 21 },
      { 22, face = 100 } },
    -- The poison slows it: it sways in its daze at half the pace.
    AnimSpeedAdjustment { animName = "paralysed", animSpeed = 0.5 },
  })
  return {
    call = AttendCall_BeariLL,
    set = sets.country("forest",
      { clearing = { -10, 10, -16, 6 }, toadstools(), sets.prop("log", 3.5, 2.5), sets.prop("rock", -5, -1) }),
    caller = "HIKER", report = "A bear ate toadstools, went wild and keeled over. I think it is poisoned.",
    reply = "Stay well back from it. I am coming with the ambulance.",
    director = CutSceneBeariLL {
      Bear = bear, Obj = stars(),
      Temp = cast.animal(emergency.species, { shown = false, face = 100, clips = { "Injured" } }),
      Dost = cast.caller("man_2", { shown = false, at = { -2, 1.6 }, face = 140, tempo = 0.7 }),
    },
    shots.within {
      { 4.5, on = bear, up = 0.8, from = { -1.5, 1.4, -3.5 }, to = { 1.5, 1.6, -6 },
        say = "A bear sniffs out a patch of toadstools." },
      { 4.5, look = { 0.8, 0.7, -0.5 }, from = { 3.5, 1.1, -5 }, to = { 2, 1.2, -4.5 },
        say = "It digs them up and wolfs them down." },
      { 7, on = bear, up = 1.5, from = { 4, 1, -6 }, to = { -2, 1.2, -6.5 }, say = "The poison drives it wild!" },
      { COLLAPSE - 16.1, on = bear, up = 1.5, from = { 1, 2.4, -6 }, to = { 1.5, 1.8, -5 }, say = "It sways..." },
      shots.closing_take({ -0.6, 0.5 }, 6.5, "...and crashes to the ground."),
    },
    cast.cues {
      { 9, sounds.roar }, { 14, sounds.roar }, { 17, sounds.growl },
      { COLLAPSE, sounds.body_fall, effects.dust { position = { 0, 0.3, 0 }, scale = 2.5 } },
    },
  }
end
