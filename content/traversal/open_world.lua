-- The open-world hero's walking, climbing and rope, with his camera rig and controls. See docs/traversal.md.
local clip = require "art.animation.clip"
local graph = require "art.animation.graph"
local kit = require "ui.kit"
local lists = require "art.lists"
local parts = require "traversal.parts"
local sounds = require "art.sounds"
local states = require "traversal.states"

local open_world = {}

local FIELD_OF_VIEW = 60
local CLIMBING_FIELD_OF_VIEW = 74
local TURN_SMOOTHING = 4.5
local TILT_DOWN, TILT_UP = 60, 55

--- The hero's graph, with any further pieces.
function open_world.graph(...)
  return states.graph("Hero", states.walking(), states.open_world_climbing(), states.rope_throw(), ...)
end

-- Looks down on a long fall, and sinks toward the hero when he has landed.
local function fall_camera()
  local above = { [":position"] = { 0, 5.5, -0.3 }, [":rotation"] = { 78, 0, 0 } }
  local behind = { [":position"] = { 0, 3.2, -1.8 }, [":rotation"] = { 42, 0, 0 } }
  local shots = graph.new {
    name = "FallCamera", triggers = { "move" },
    { "Above", clip.new { { 0, above } } },
    { "Sink", clip.new { { 0, above }, { 1.2, behind } }, on = "move", final = true },
  }
  return object {
    name = "FallCamera", shown = false, position = above[":position"], rotation = above[":rotation"],
    render.Camera { depth = 1, fieldOfView = CLIMBING_FIELD_OF_VIEW, mask = { except = { "Minimap", "Preview" } } },
    anim.Animator { graph = shots },
  }
end

--- The components and children of the hero's object, which also shows his figure. They come after his `TPC_Obj`.
--- Options: graph, and `character`, `control` and `rope` for further fields of those components.
function open_world.hero(options)
  local body, capsule = table.unpack(parts.body())
  local animator = anim.Animator { graph = options.graph }
  local character = ThirdPersonCharacternew(lists.with({
    m_Cam = ref "HeroCamera", m_G_Distance = 0.3, m_JumpPower_Up = 9, m_JumpPower_Forward = 40, Air_Movement = 4,
    m_MovingTurnSpeed = 480, m_StationaryTurnSpeed = 360, DelayLock_Max = 3, _TP_Com = ref "CentreOfMass",
  }, options.character))
  local control = ThirdPersonUserControlnew(lists.with({ m_Cam = ref "HeroCamera" }, options.control))
  local climber = parts.climber(vFreeClimb_KRV)
  return {
    body, capsule, animator, character, control, climber,
    ThirdPersonInput_KRV {
      tpCamera = ref "HeroLens", _Fov_Min = FIELD_OF_VIEW, _Fov_Max = CLIMBING_FIELD_OF_VIEW, cc = character,
      userControl = control, m_Animator = animator, _rigidbody = body, _capsuleCollider = capsule,
      groundLayer = parts.ground,
    },
    -- `Dis_min` stays 0: he passes through things until the hand-over, so that no eave can hold him short of the point.
    my_RopeThrow(lists.with({
      TPC = character, TPUC = control, m_Animator = animator, PlayerRig = body, PlayerCap = capsule,
      FreeClimb = climber[1], MainCam = ref "HeroLens", RopeLayer = parts.walls, Crosshair = ref "Crosshair",
      ValidColor = "#2ECC71", InValidColor = "#F0453A", MoveSpeed = 18, Rope = ref "Rope",
      RopeInitialPos = ref "RightGrip", RopeFinalPos = ref "RopeEnd", FallCamera = ref "FallCamera",
    }, options.rope)),
    parts.spring_rope(my_RopeSpring),
    fall_camera(),
    object { name = "CentreOfMass", position = { 0, 0.9, 0 } },
    object { name = "RayPoint", position = { 0, 0.3, 0 } },
  }
end

-- The rope-to-wall pull: half a second after the call he flies at 20 m/s, and stops just short of the point.
local PULL = { timer = 0.5, speed = 20, distance = 0.45 }
-- Where the sky swing's rope is held, high ahead of him.
local SKY_ANCHOR = { 0, 16, 10 }

--- The second rope set, for the hero named `hero` who is made by `open_world.hero`: the pull to a wall, the rope zip
--- and the sky swing, with the climber that they hand him to. Their buttons are `open_world.rope_buttons`.
function open_world.rope_moves(hero)
  local me = ref(hero)
  return {
    parts.climber(vFreeClimb_SA, {
      animatorStateHierarchy = "Base Layer.FreeClimb",
      onEnterClimb = call(me, "Chk_Climb", true), onExitClimb = call(me, "Chk_Climb", false),
    }),
    TPC_RopeHandler(lists.with({
      _Player = me, m_Rigidbody = me, m_Animator = me, m_Capsule = me, tpc_cha = me, tpc_con = me, vfc_sa = me,
      uiCanvas = ref "RopeControls", P_RC_Start = ref "RightGrip", P_RC_LineRenderer = ref "PullLine",
      C_RC_Start = ref "HeroLens", C_RC_LineRenderer = ref "AimLine", RC_Building_Layer = parts.walls,
      RC_Target = me, ropeButton = "None",
    }, PULL)),
    TPC_Rope {
      CamCam = ref "HeroLens", Lr_Rope = ref "SwingLine", OriginPos = ref "RightGrip", startpoint = ref "SkyAnchor",
      BuilWall = parts.walls, rayEmitPoint = ref "Ahead", forSkyRayOrigin = ref "Skyward",
      UI_Rope = { ref "RopeButton", ref "PullButton", ref "SkySwingButton", ref "WallZipButton", ref "GrabButton" },
      UI_Other = { ref "RopeButton", ref "PullButton", ref "ZipButton", ref "WallZipButton", ref "GrabButton" },
      ropeKey = "None", skySwingKey = "None",
    },
    object { name = "PullLine", parts.line() },
    object { name = "AimLine", shown = false, parts.line() },
    -- The rope shoots out to the wall or up to the sky in a third of a second.
    object { name = "SwingLine", shown = false, parts.line(), qvRope { animationSpeed = 3, waveSizeMultiplier = 0.8 } },
    object { name = "Ahead", position = { 0, 1.2, 0 } },
    object { name = "Skyward", position = { 0, 2, 0 }, rotation = { -45, 0, 0 } },
    object { name = "SkyAnchor", position = SKY_ANCHOR },
  }
end

-- How near a person must be for the web to grab him.
local GRAB_REACH = 9

--- The web moves, for the hero named `hero` who carries `open_world.rope_moves`: the wall zip and the grab of the
--- nearest person, whom a kick then strikes. The sky swing stays with the rope set, so that one press throws one rope.
--- Their buttons are among `open_world.rope_buttons`.
function open_world.web_moves(hero)
  local me = ref(hero)
  return {
    MyRobeHandler {
      Pkg_Sdy = me, Lr = ref "WebLine", OriginPos = ref "RightGrip", cEmy = ref "NearPeople", BuilWall = parts.walls,
      rayEmitPoint = ref "Ahead", forSkyRayOrigin = ref "Skyward", skySwingButton = "",
    },
    SwingSpider { Pkg_Sdy = me, rayEmitPoint = ref "Ahead", detectionLayer = parts.walls },
    -- On the layer of the hero's hit boxes, which meets only people and vehicles, with a body of its own.
    object {
      name = "NearPeople", layer = "Strike", physics.Body { kinematic = true },
      physics.SphereCollider { radius = GRAB_REACH, isTrigger = true }, close_Emy { Player = me, enemyTag = "Human" },
    },
    -- The web shoots out in a quarter of a second, with a corkscrew that dies away.
    object {
      name = "WebLine", shown = false, parts.line(), audio.Source { clip = sounds.web },
      my_RopeCheck { animationSpeed = 4, waveSizeMultiplier = 0.6 },
    },
  }
end

--- The fields of `TPC_Obj` that name these parts or suit them, with `fields` laid over them. `hero` is his name.
function open_world.controller_fields(hero, fields)
  return lists.with({
    _TPC_camera = ref "HeroCamera", Main_Camera_G = ref "HeroLens", MC_G = ref "CameraPivot", RayPoint = ref "RayPoint",
    Instance_mpt = ref(hero), Instance_vfc_krv = ref(hero), Instance_tpi_krv = ref(hero),
    c_Rot_Org = TURN_SMOOTHING, c_Rot_Rot = 0.6, _TP_Cam_Timer_Pwr = 1,
    m_G_T_Max = TILT_DOWN, m_G_T_Min = TILT_UP, m_AJ_T_Max = 80, m_AJ_T_Min = 10,
    DR_Speed_Move = 2.5, DR_Speed_Rot = 360, DR_Speed_Stop = 5, DR_Speed_Stop_Cam = 2,
  }, fields)
end

--- The rig "HeroCamera" > "CameraPivot" > "HeroLens", and the marker "RopeEnd"; both belong at the top of the scene.
--- The game is heard at the pivot: from the hero's head, facing the way the player looks.
--- Options: position, yaw, and `camera` (fields of the camera). The list part goes on the lens.
function open_world.camera(options)
  local lens = object {
    name = "HeroLens", tag = "MainCamera", position = { 0.55, 0.5, -4.7 },
    render.Camera(lists.with({ fieldOfView = FIELD_OF_VIEW, nearClip = 0.2 }, options.camera)),
    table.unpack(options),
  }
  return {
    object {
      name = "HeroCamera", position = options.position, rotation = { 0, options.yaw or 0, 0 },
      FreeLookCamnew {
        m_MoveSpeed = 14, m_TurnSpeed = 2.2, m_TurnSmoothing = TURN_SMOOTHING, m_TiltMax = TILT_DOWN,
        m_TiltMin = TILT_UP, m_LookAngle = options.yaw, walls = parts.ground,
      },
      object { name = "CameraPivot", position = { 0, 1.6, 0 }, lens, audio.Listener {} }, -- The ears, at his head.
    },
    object { name = "RopeEnd", position = options.position },
  }
end

function open_world.crosshair()
  return kit.icon { name = "Crosshair", icon = "crosshairs-gps", size = 40, outline = 2 }
end

--- An action button that throws the rope of the object named `hero`.
function open_world.rope_button(hero, options)
  return kit.action(lists.with({
    name = "RopeButton", icon = "vector-line", text = "ROPE", key = "R", on_press = call(ref(hero), "Btn_Rope_Now"),
  }, options))
end

--- The group "RopeControls": the rope of the object named `hero`, and the buttons of `open_world.rope_moves`, which
--- the power button `operation` of `target` starts, and of `open_world.web_moves`. `places` gives each of "Rope",
--- "Pull", "Zip", "SkySwing", "WallZip" and "Grab" the fields that place it.
function open_world.rope_buttons(hero, target, operation, places)
  local function placed(name, fields) return kit.action(lists.with(fields, places[name])) end
  return kit.group {
    name = "RopeControls",
    open_world.rope_button(hero, places.Rope),
    placed("Pull", { name = "PullButton", icon = "ray-start-arrow", text = "PULL", on_press = call(target, operation) }),
    placed("Zip", { name = "ZipButton", icon = "call-made", text = "ZIP", button = "Rope" }),
    placed("SkySwing", { name = "SkySwingButton", icon = "vector-curve", text = "SWING", button = "SkySwing" }),
    placed("WallZip", { name = "WallZipButton", icon = "domain", text = "WALL", button = "Swing" }),
    placed("Grab", { name = "GrabButton", icon = "magnet", text = "GRAB", button = "GrapEnem" }),
  }
end

--- An action button that jumps on the ground, and grabs, leaps and lets go on a wall.
function open_world.jump_button(options)
  local button = lists.with({
    name = "JumpButton", icon = "chevron-double-up", text = "JUMP", key = "Space", button = "Jump",
  }, options)
  button[1] = kits.TouchButton { button = "X" }
  return kit.action(button)
end

return open_world
