-- A small place to climb in, and its heroes. The tower's south face is at z = 4 from x = -3 to 3, and it is 10 m high.
-- East of it, across a gap of 1.2 m, stands the annex.
local kit = require "ui.kit"
local lists = require "art.lists"
local open_world = require "traversal.open_world"
local parts = require "traversal.parts"
local people = require "art.people"
local people_clips = require "art.people.clips"
local shapes = require "art.shapes"
local states = require "traversal.states"

local yard = {}

local function block(name, center, size, layer, color)
  return object {
    name = name, tag = layer == "Building" and "FreeClimb" or "Untagged", layer = layer, position = center,
    static = true, physics.BoxCollider { size = size },
    render.MeshRenderer { mesh = shapes.box { size = size, color = color } },
  }
end

local function building(center, size) return block("Building", center, size, "Building", "#C9A27A") end

function yard.walls()
  return {
    require("art.environment").outdoors {},
    block("Street", { 0, -0.5, 0 }, { 400, 1, 400 }, "Environment", "#77808C"),
    building({ 0, 5, 7 }, { 6, 10, 6 }),
    building({ 8.2, 5, 7 }, { 8, 10, 6 }),
  }
end

local function controls(...) return kit.canvas { kit.look_pad {}, kit.stick {}, ... } end

local function hero(position, ...)
  return people.figure("spider_1", { name = "Hero", tag = "Player", layer = "Player", position = position, ... })
end

function yard.open_world_hero(position)
  return {
    hero(position, open_world.hero { graph = open_world.graph() }),
    open_world.camera { position = position },
    controls(open_world.crosshair(), open_world.jump_button { slot = 1 }, open_world.rope_button("Hero", { slot = 2 })),
  }
end

local function swing_buttons(...)
  local buttons = { open_world.jump_button { slot = 1 } }
  for index, name in ipairs { ... } do
    buttons[index + 1] = kit.action { name = name, text = name, button = name, slot = index + 1 }
  end
  return buttons
end

local function swing_parts()
  return {
    object { name = "Line", shown = false, parts.line() },
    object { name = "Ahead", position = { 0, 1.2, 0 } },
    object { name = "Skyward", position = { 0, 2, 0 }, rotation = { -45, 0, 0 } },
  }
end

local function swing_fields(fields)
  return lists.with({
    BuilWall = parts.walls, OriginPos = ref "RightGrip", rayEmitPoint = ref "Ahead", forSkyRayOrigin = ref "Skyward",
  }, fields)
end

-- Only the timer ends this hero's sky swing, and it must be called every frame.
local function sky_swing_timer()
  local events = {}
  for frame = 1, 270 do events[frame] = { frame / 60, "MoveForSkySwing" } end
  local ticking = require("art.animation.clip").new { length = 4.6, { 0, {} }, events = events }
  return { layers = { {
    layer = "Timer", { "Idle" }, { "Ticking", ticking, next = "Idle" },
    transitions = { { "Idle", "Ticking", "Skyswing" } },
  } } }
end

function yard.city_hero(position)
  local locomotion = {
    parameters = { Speed = 0 }, { "Grounded", blend = "Speed", { 0, people_clips.idle }, { 1, people_clips.run } },
  }
  local graph = states.graph("Hero", locomotion, states.city_climbing(), states.swinging(), sky_swing_timer())
  return {
    hero(position,
      parts.body(), anim.Animator { graph = graph }, kits.Character { groundLayer = parts.ground },
      kits.CharacterInput { camera = ref "HeroCamera" }, parts.climber(vFreeClimb), swing_parts(),
      MyRobeHandler(swing_fields {
        Pkg_Sdy = ref "Hero", Cam_Sdy = ref "HeroCamera", Lr = ref "Line", cEmy = ref "Near",
      }),
      SwingSpider { Pkg_Sdy = ref "Hero", rayEmitPoint = ref "Ahead", detectionLayer = parts.walls },
      object { name = "Near", layer = "IgnoreRay",
        physics.SphereCollider { radius = 8, isTrigger = true }, close_Emy {} }),
    object {
      name = "HeroCamera", kits.CharacterCamera { target = ref "Hero", walls = parts.ground, followTurn = 0 },
      object { name = "HeroLens", tag = "MainCamera", render.Camera {} },
    },
    controls(swing_buttons("Swing", "SkySwing", "GrapEnem")),
  }
end

--- Slabs on the layer "Ground" for the third climber, and the trigger in front of the tower that starts his climb.
function yard.rope_pull_ground()
  local function slab(center, size)
    return object { layer = "Ground", position = center, physics.BoxCollider { size = size } }
  end
  return {
    slab({ 0, -0.5, 0 }, { 400, 1, 400 }),
    slab({ 0, 9.9, 7 }, { 5.9, 0.2, 5.9 }), slab({ 8.2, 9.9, 7 }, { 7.9, 0.2, 5.9 }),
    object {
      name = "Arrival", tag = "FreeClimb", layer = "Trigger", position = { 0, 5, 3.9 },
      physics.BoxCollider { size = { 6, 10, 0.4 }, isTrigger = true },
    },
  }
end

function yard.rope_pull_hero(position)
  local me = ref "Hero"
  local rope_flags = { parameters = { myRope = false, myClimb = false } }
  local graph = states.graph("Hero", states.walking(), states.city_climbing(), states.swinging(), rope_flags)
  return {
    hero(position,
      parts.body(), anim.Animator { graph = graph }, ThirdPersonCharacternew { m_G_Distance = 0.3 },
      ThirdPersonUserControlnew { m_Cam = ref "HeroCamera" },
      parts.climber(vFreeClimb_SA, { onExitClimb = call(me, "Chk_Climb", false) }), swing_parts(),
      TPC_RopeHandler {
        _Player = me, m_Rigidbody = me, m_Animator = me, m_Capsule = me, tpc_cha = me, tpc_con = me, vfc_sa = me,
        uiCanvas = ref "Powers", P_RC_Start = ref "RightGrip", P_RC_LineRenderer = ref "PullLine",
        C_RC_Start = ref "HeroLens", C_RC_LineRenderer = ref "AimLine", RC_Building_Layer = parts.walls,
        RC_Target = ref "Arrival", timer = 0.5, speed = 20, distance = 0.45,
      },
      TPC_Rope(swing_fields {
        CamCam = ref "HeroLens", Lr_Rope = ref "Line", startpoint = ref "Skyward",
        UI_Rope = { ref "Powers" }, UI_Other = { ref "Powers" },
      }),
      object { name = "PullLine", parts.line() }, object { name = "AimLine", shown = false, parts.line() }),
    open_world.camera { position = position },
    controls(swing_buttons("Rope", "SkySwing"), kit.group { name = "Powers" }),
  }
end

return yard
