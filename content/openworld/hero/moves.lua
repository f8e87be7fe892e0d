-- The hero's attacks, staggers, dance and deaths: their clips and their part of his graph.
local clips = require "art.people.clips"
local motion = require "art.people.motion"
local pose = require("art.people.pose").new
local stances = require "art.people.stances"
local states = require "traversal.states"

local moves = {}

local HOME = "Grounded"
-- The kick that ends the web's grab of a person.
local GRAB_STRIKE = { { 0.1, "Btn_HB_Foot" }, { 0.4, "_HbAD" } }
local stand, guard, crouch = stances.stand, stances.guard, stances.crouch

local knee_up = pose(guard, {
  at = { 0, -0.04, -0.1 }, hips = { -10, 0, 0 }, head = { 8, 0, 0 }, foot_l = { 0.12, 0.7, 0.25, -30, 0 },
  foot_r = { 0.14, 0, -0.1, 0, 20 }, hands = { 0.45, 1.3, 0.1 },
})
local stamped = pose(knee_up, {
  at = { 0, -0.1, 0.25 }, hips = { -35, 0, 0 }, head = { 30, 0, 0 }, foot_l = { 0.05, 0.95, 1.2, -70, 0 },
  hands = { 0.5, 1.2, -0.2 },
})
local wrist_out = pose(guard, {
  hips = { 4, -15, 0 }, torso = { 6, -20, 0 }, head = { 0, 32, 0 },
  hand_r = { 0.05, 1.38, 0.75 }, wrist_r = { 55, 0, 0 }, hand_l = { 0.3, 1.1, 0 },
})
local soaring = pose(stances.airborne, {
  at = { 0, 1.9, 0 }, torso = { -14, 0, 0 }, arm_l = { 170, 18, 0 }, arm_r = { 170, 18, 0 }, elbows = 25,
})
local slammed = pose(crouch, {
  at = { 0, -0.58, 0 }, hips = { 42, 0, 0 }, torso = { 28, 0, 0 }, head = { -50, 0, 0 }, hands = { 0.14, 0.14, 0.55 },
})
local gathering = pose(guard, {
  at = { 0, -0.2, -0.08 }, torso = { 10, 15, 0 }, head = { -6, -30, 0 },
  hand_l = { 0, 1.25, 0.36 }, hand_r = { 0.16, 0.95, 0.3 },
})
local thrust = pose(guard, {
  at = { 0, -0.16, 0.16 }, hips = { 10, 0, 0 }, torso = { 8, 0, 0 }, head = { -14, 0, 0 },
  hands = { 0.1, 1.25, 0.82 }, wrists = { 60, 0, 0 },
})
local drawn_back = pose(thrust, { at = { 0, -0.16, 0 }, hands = { 0.14, 1.2, 0.4 } })

local attacks = motion.collect {
  foot_force = {
    { 0, guard }, { 0.22, knee_up }, { 0.34, stamped, "in" }, { 0.46, stamped }, { 0.8, guard },
    events = { { 0.3, "Btn_HB_FootForce" }, { 0.6, "_HbAD" } },
  },
  web = {
    { 0, guard }, { 0.14, wrist_out, "out" }, { 0.3, wrist_out }, { 0.45, guard },
    events = { { 0.14, "Web_Done" } },
  },
  flight = {
    { 0, stand }, { 0.2, crouch }, { 0.6, soaring, "out" }, { 0.85, soaring }, { 1.02, slammed, "in" },
    { 1.4, slammed }, { 1.7, stand },
    events = { { 0.05, "Fly_On" }, { 1.02, "Fly_Done" }, { 1.3, "Fly_Off" } },
  },
  fire = {
    { 0, guard }, { 0.3, gathering }, { 0.9, gathering }, { 1, thrust, "in" }, { 1.12, drawn_back },
    { 1.22, thrust, "in" }, { 1.34, drawn_back }, { 1.44, thrust, "in" }, { 1.8, guard },
    events = {
      { 0.05, "Fire_On" }, { 0.25, "Fire_Ball" }, { 1, "Fire_Done" }, { 1.22, "Fire_Done" }, { 1.44, "Fire_Done" },
      { 1.5, "Fire_Off" },
    },
  },
}

local function punch(name) return clips.variant(name, { events = { { 0.17, "Btn_HB_Hand" } } }) end

local function with_footprints(name, length)
  return clips.variant(name, { events = { { 0.02, "Foot_Now" }, { length / 2 + 0.02, "Foot_Now" } } })
end

--- The walking states, leaving footprints when he runs.
local function walking()
  local piece = states.walking()
  for _, gait in ipairs(piece[1]) do
    if gait[2] == clips.run then gait[2] = with_footprints("run", clips.run.length) end
  end
  return piece
end

local function fighting()
  local piece = {
    parameters = { Dance = false },
    triggers = { "Die_0", "Die_1" },
    transitions = {},
    { "Hit_0", clips.hit, next = HOME, exit = 0.6 },
    { "Hit_1", clips.hit_low, next = HOME, exit = 0.6 },
    { "Hit_2", clips.variant("hit", { mirror = true }), next = HOME, exit = 0.6 },
    { "Hit_3", clips.block, next = HOME },
    { "Dancing", clips.dance, during = "Dance" },
    { "Dead_0", clips.die, on = "Die_0", final = true },
    { "Dead_1", clips.die_forward, on = "Die_1", final = true },
  }
  local by_trigger = {
    Punch_0 = punch "punch", Punch_1 = punch "jab",
    Kick_0 = clips.variant("kick", { events = { { 0.24, "Btn_HB_Foot" }, { 0.5, "_HbAD" } } }),
    Kick_1 = attacks.foot_force, PowerWeb = attacks.web, PowerFly = attacks.flight, PowerFire = attacks.fire,
  }
  -- An attack waits for the one before it, so that none loses its last events.
  for trigger, clip in pairs(by_trigger) do
    table.insert(piece.triggers, trigger)
    table.insert(piece, { "Attack." .. trigger, clip, next = HOME, exit = 0.88, hooks = { AttackEnd {} } })
    table.insert(piece.transitions, { HOME, "Attack." .. trigger, trigger, fade = 0.06 })
  end
  return piece
end

--- His whole graph, given the piece for driving.
function moves.graph(driving)
  return states.graph("Hero", walking(), states.open_world_climbing(), states.rope_throw(), states.rope_moves(GRAB_STRIKE),
    fighting(), driving)
end

return moves
