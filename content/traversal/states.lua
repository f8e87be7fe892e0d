-- Pieces of a hero's animator graph. Each is a description as `graph.new` takes it; `states.graph` joins them.
local clips = require "traversal.clips"
local graph = require "art.animation.graph"
local lists = require "art.lists"
local people = require "art.people.clips"

local states = {}

local HOME = "Grounded"

local function append(into, items) table.move(items or {}, 1, #(items or {}), #into + 1, into) end

--- One graph from several descriptions. The first state of the first must be "Grounded".
function states.graph(name, ...)
  local whole = { name = name, parameters = {}, triggers = {}, transitions = {}, layers = {} }
  for _, piece in ipairs { ... } do
    append(whole, piece)
    append(whole.triggers, piece.triggers)
    append(whole.transitions, piece.transitions)
    append(whole.layers, piece.layers)
    whole.parameters = lists.with(whole.parameters, piece.parameters)
  end
  return graph.new(whole)
end

--- What `ThirdPersonCharacternew` drives: walking, crouching, jumps, long falls and the sky fall.
function states.walking()
  return {
    parameters = {
      Forward = 0, Turn = 0, Jump = 0, JumpLeg = 0,
      OnGround = true, OnJump = false, Crouch = false, AirJump = false, RopeJump = false,
    },
    { HOME, blend = "Forward", { 0, people.idle }, { 0.3, people.walk }, { 0.8, people.run }, { 1.2, people.sprint } },
    { "Crouching", blend = "Forward", { 0, people.crouch }, { 1, people.crouch_walk }, during = "Crouch" },
    { "Airborne", blend = "Jump", { -9, people.fall }, { 3, clips.rise } },
    { "SkyFall", clips.sky_dive },
    { "Land", people.land, next = HOME, exit = 0.7 },
    transitions = {
      { { HOME, "Airborne" }, "SkyFall", "AirJump", fade = 0.3 },
      { "SkyFall", "Land", "not AirJump", fade = 0.05 },
      { { HOME, "Land" }, "Airborne", "not OnGround and Jump > 2", fade = 0.1 },
      { { HOME, "Land" }, "Airborne", "not OnGround and Jump < -3", fade = 0.2 },
      { "Airborne", "Land", "OnGround and Jump < -13", fade = 0.05 },
      { "Airborne", HOME, "OnGround", fade = 0.1 },
    },
  }
end

local function climbing(path, reach, speed)
  local function state(name) return path .. "." .. name end
  local hang = state "Hang"
  return {
    parameters = { InputHorizontal = 0, InputVertical = 0, Hanging = false },
    {
      hang, blend = { "InputHorizontal", "InputVertical" }, speed = speed,
      { 0, 0, clips.hang }, { 0, reach, clips.climb_up }, { 0, -reach, clips.climb_down },
      { reach, 0, clips.climb_right }, { -reach, 0, clips.climb_left },
    },
    { state "EnterClimbGrounded", clips.mount, next = hang, exit = 0.85 },
    { state "EnterClimbAir", clips.catch, next = hang, exit = 0.8 },
    { state "ClimbJump", clips.leap, next = hang, exit = 0.9 },
    { state "ClimbUpWall", clips.vault, next = HOME, exit = 0.95 },
    { state "ExitGrounded", clips.step_off, next = HOME, exit = 0.7 },
    { state "ExitAir", clips.drop_off, next = HOME },
    transitions = { { HOME, hang, "Hanging" }, { hang, state "ExitAir", "not Hanging" } },
  }
end

--- For `vFreeClimb_KRV`.
function states.open_world_climbing() return climbing("FreeClimb", 1, 1) end

--- For `vFreeClimb` and `vFreeClimb_SA`, whose move floats run to 2.
function states.city_climbing()
  local piece = climbing("Actions.FreeClimb", 2, 1.25)
  piece.parameters = lists.with(piece.parameters, { IsGrounded = true, GroundDistance = 0 })
  return piece
end

--- For `my_RopeThrow`.
function states.rope_throw()
  local throw = clips.variant("throw", { events = { { 0.2, "GenerateRope" }, { 0.5, "MovePlayer" } } })
  return {
    parameters = { MoveNow = false },
    triggers = { "ThrowRope" },
    { "ThrowRope", throw, on = "ThrowRope", fade = 0.08 },
    { "Pulled", clips.pulled },
    { "RopeMissed", people.fall, next = HOME },
    transitions = { { { "ThrowRope", HOME }, "Pulled", "MoveNow" }, { "Pulled", "RopeMissed", "not MoveNow" } },
  }
end

-- `disch` comes last: a swing asked for after it must find the layer free while "Skyswing" is still set.
local SWING_EVENTS = {
  { 0.05, "JumpForce" }, { 0.15, "JumpForce1" }, { 0.2, "AK_forceForwardT" }, { 0.5, "AK_forceForwardF" },
  { 0.6, "JumpForce8" }, { 0.9, "SwingFall" }, { 0.92, "Lr_Off" }, { 1.4, "EndEv" }, { 1.48, "disch" },
}
local GRAB_EVENTS = { { 0.18, "Startjum" }, { 0.36, "Startjum1" }, { 0.55, "pun" }, { 0.6, "Lr_Off" } }

--- The layer "SwingSpider" that a `SwingMoves` plays: the zip, the sky swing and the enemy grab.
--- `strike_events` are those of the blow that ends a grab.
function states.swinging(strike_events)
  return {
    parameters = { SpiderJump = false, PowerPunch = false, Skyswing = false, SkyswingSec = false },
    triggers = { "ropethow", "hit" },
    layers = { {
      layer = "SwingSpider", weight = 0,
      { "Empty" },
      { "Zip", clips.pulled, during = "SpiderJump" },
      { "SkySwing", clips.variant("swing", { events = SWING_EVENTS }), next = "Empty" },
      { "Grab", clips.variant("grab", { events = GRAB_EVENTS }), next = "Empty" },
      { "Strike", clips.variant("strike", { events = strike_events }), next = "Empty" },
      transitions = {
        { { "Empty", "Zip", "Grab", "Strike" }, "SkySwing", "Skyswing", fade = 0.08 },
        { "Empty", "Grab", "ropethow", fade = 0.05 },
        { "Grab", "Strike", "hit", fade = 0.05 },
      },
    } },
  }
end

--- For a `TPC_RopeHandler` and a `TPC_Rope` beside `states.walking` and `states.open_world_climbing`: their flags, the
--- layer "SwingSpider", and the poses on the pull and on the rope before he takes hold of the wall. `strike_events` are
--- as for `states.swinging`.
function states.rope_moves(strike_events)
  local piece = states.swinging(strike_events)
  piece.parameters = lists.with(piece.parameters, {
    myRope = false, myClimb = false, IsGrounded = true, GroundDistance = 0,
  })
  table.insert(piece.layers, {
    layer = "RopePull",
    { "Empty" },
    { "Pulled", clips.pulled, during = "myRope", fade = 0.1 },
    { "OnRope", clips.hang, during = "myClimb and not Hanging", fade = 0.2 },
  })
  return piece
end

return states
