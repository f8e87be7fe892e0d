-- The clips that every animal can play, by the names that the game's components use.
local clip = require "art.animation.clip"
local gaits = require "art.animals.gaits"
local motions = require "art.animals.motions"
local stance = require "art.animals.stance"

local clips = {}

local MOTIONS = {
  Idle = motions.idle, Walk = gaits.walk, Trot = gaits.trot, Run = gaits.run, Swim = gaits.swim,
  Eat = motions.eat, Eating = motions.eat, Sit = motions.sit, Roar = motions.roar, JumpLow = motions.jump,
  Attack = motions.attack, ["Attack Paw"] = motions.swipe_right, ["Run Attack"] = gaits.charge,
  Hit = motions.hit_right, ["Hit Left"] = motions.hit_left, ["Start  Rest"] = motions.lie_down,
  Injured = motions.lie_injured, Death = motions.die, ["Get Up"] = motions.get_up,

  -- The bear's films, in which it also fights on its hind legs.
  idle4Legs = motions.idle, walk = gaits.walk, run = gaits.run,
  ["4LegsClawsAttackL"] = motions.swipe_left, ["4LegsClawsAttackR"] = motions.swipe_right,
  ["4LegsBiteAttack"] = motions.bite, ["4LegsTo2Legs"] = motions.rear_up,
  getHitL = motions.upright_hit_left, getHitR = motions.upright_hit_right, ["2LegsGetHit"] = motions.upright_hit_left,
  punchL = motions.punch_left, punchR = motions.punch_right, punchFrontal = motions.slam,
  ["2LegsBiteAttack"] = motions.upright_bite, paralysed = motions.dazed, ["2LegsDeath"] = motions.upright_die,
}

clips.names = clip.sorted_keys(MOTIONS)

local function motion_named(name) return assert(MOTIONS[name], "animals have no clip '" .. name .. "'") end

--- Short legs swing faster, as a short pendulum does.
local function tempo(measures) return math.sqrt(measures.leg) end

function clips.new(name, species, measures)
  local motion = motion_named(name)
  return clip.cycle {
    name = name, loop = motion.loop or false, samples = motion.samples,
    length = motion.length * (motion.pace and tempo(measures) or 1),
    pose = function(phase) return stance.solve(motion.at(phase), species, measures) end,
  }
end

function clips.ground_speed(name, measures)
  return (motion_named(name).pace or 0) * measures.leg / tempo(measures)
end

return clips
