-- The hero's powers: their strength, their hit boxes and their effects. People and cars have 100 health.
local effects = require "art.effects"
local flashes = require "openworld.flashes"
local lists = require "art.lists"
local model = require "art.model"
local palette = require "art.palette"
local practice = require "openworld.practice"
local remains = require "openworld.remains"
local shapes = require "art.shapes"
local sounds = require "art.sounds"
local views = require "openworld.views"

local powers = {}

local REACH = 24 -- of the target finder and the laser
local LASER_COLOR = "#FF4FD8"
local CRACKLING = { loop = true, duration = 0.1 }
local WEB_SPEED, PHYSICS_STEP = 30, 0.02
local WAVE_SECONDS = 0.2

--- A trigger with a body of its own, so that it neither takes hits nor picks things up for the hero.
local function hit_box(spec)
  local flags = { [spec.power] = true, ac = spec.sound and ref(spec.name) }
  return object {
    name = spec.name or "HitBox", layer = "Strike", shown = spec.shown, position = spec.position,
    physics.Body { kinematic = true }, physics.SphereCollider { radius = spec.radius, isTrigger = true },
    TPC_Hit_Box(flags),
    spec.sound and audio.Source { clip = spec.sound, playOnEnable = false } or false,
    table.unpack(spec),
  }
end

local function blow(name, power, sound, position, radius, extra)
  return hit_box {
    name = name, power = power, sound = sound, shown = false, position = position, radius = radius, extra or false,
  }
end

local function wave(name, power, radius, sound, looks)
  return flashes.new {
    name = name, sound = sound, looks,
    hit_box { power = power, radius = radius, position = { 0, 0.5, 0 }, OffThis { time = WAVE_SECONDS } },
  }
end

local function shock(scale)
  return effects.shock_wave { position = { 0, 0.1, 0 }, scale = scale, emitter = { lifetime = 0.45 } }
end

local landing = wave("Landing", "_Ground_Jump", 1, sounds.land, effects.dust { scale = 0.7 })
local sky_landing = wave("SkyLanding", "_Air_Jump", 4.5, sounds.shock_wave, shock(1.1))
local ground_shake = wave("GroundShake", "_Air_Jump", 3.5, sounds.stomp, shock(0.9))
local flight_strike = wave("FlightStrike", "_Fly", 5.5, sounds.shock_wave, shock(1.3))
powers.touch_down = flashes.new { name = "TouchDown", effects.sparks { scale = 1.5 } }

local ember = shapes.sphere { radius = 0.36, color = palette.yellow, glow = 1 }

local function flames(spec)
  spec.mesh, spec.shadow = ember, false
  table.insert(spec, render.Particles {
    look = "Flame", fade = { "#FFE25C", "#FFA21F", "#F4571FDD", "#B8281400" }, size = { 0.9, 1.3 }, growth = 0.4,
    rate = 60, radius = 0.15, speed = { 0.6, 1.6 }, lifetime = 0.25,
  })
  return model.part(spec)
end

local fireball = flashes.new {
  name = "Fireball", seconds = 0.9, sound = sounds.fireball,
  hit_box {
    power = "_Fire", radius = 0.9, kits.Tween { to = { 0, 0, REACH }, duration = 0.9 }, flames { name = "Flames" },
  },
}

local web = template {
  name = "Web", layer = "Strike",
  physics.Body { useGravity = false }, physics.SphereCollider { radius = 0.5, isTrigger = true },
  _TPC_Web {
    sc = ref "Web", rb = ref "Web", offset = { 0, 0.7, 0 }, FireForce = WEB_SPEED / PHYSICS_STEP, Destroy_Timer = 1,
  },
  TPC_Hit_Box { _Web = true },
  render.Trail { duration = 0.25, startWidth = 0.05, endWidth = 0.02 },
  model.part { name = "Net", mesh = remains.web, rotation = { 90, 0, 0 }, scale = 0.55, shadow = false },
}

local function trail(name, color)
  local line = render.Trail {
    duration = 0.18, startWidth = 0.22, endWidth = 0.02, startColor = color, endColor = palette.faded(color, 0),
  }
  local swish = name:find "Right" ~= nil and audio.Source { clip = sounds.swing }
  return object { name = name, shown = false, line, swish }
end

local function point(name, position, rotation)
  return object { name = name, position = position, rotation = rotation }
end

--- What goes on the joints of his figure.
function powers.attachments()
  local attached = {
    Head = object {
      name = "BeamStart", position = { 0, 0.19, 0.16 },
      effects.sparks {
        name = "BeamFlare", shown = false, color = LASER_COLOR, scale = 0.35, emitter = CRACKLING,
        audio.Source { clip = sounds.laser_beam, loop = true },
      },
    },
    Chest = effects.jet {
      name = "FlightGlow", shown = false, position = { 0, 0, -0.2 }, rotation = { -90, 0, 0 },
      audio.Source { clip = sounds.charge },
    },
  }
  for _, side in ipairs { "Left", "Right" } do
    attached[side .. "Grip"] = { trail("PunchTrail" .. side, palette.white) }
    attached[side .. "Foot"] = { trail("KickTrail" .. side, palette.white), trail("ForceTrail" .. side, palette.cyan) }
  end
  table.insert(attached.RightGrip, flames { name = "HandFlames", shown = false, scale = 0.25 })
  return attached
end

-- His two target finders, which the scene's controller shows one of: the first takes what comes within his reach and
-- shows its distance on the laser button, the second takes what the camera sees and puts a reticle on it.
local function finders()
  local volume = physics.SphereCollider { radius = REACH, isTrigger = true }
  local by_reach = object {
    name = "Finder", shown = false, layer = "Strike", physics.Body { kinematic = true }, volume,
    TPC_Ai_Get_Set {
      AC_Full = true, _tpc_obj = ref "Hero", _Player = ref "Hero", _Player_SC = volume, max_Distance = REACH,
      _txt = ref "TargetDistance/Label",
    },
    TPC_Hide { Obj = { ref "TargetDistance" }, Show = true },
  }
  local by_sight = object {
    name = "CameraFinder", shown = false,
    TPC_Ai_Get_Set_Cam {
      AC_Cam = true, _tpc_obj = ref "Hero", _Player = ref "Hero", cam = ref "HeroLens", max_Distance = REACH,
      aimTargetUI = ref "TargetReticle",
    },
  }
  return { by_reach, by_sight }
end

--- His children.
function powers.parts()
  local beam = render.Line { startWidth = 0.12, endWidth = 0.3, startColor = "#FFE3F8", endColor = LASER_COLOR }
  return {
    blow("PunchBox", "_Hand", sounds.punch, { 0, 1.1, 0.9 }, 0.8, practice.hit_box()),
    blow("KickBox", "_Foot", sounds.kick, { 0, 0.9, 1.1 }, 0.9),
    blow("hitBox_FootForce_R", "_Foot_Force", sounds.metal_hit, { 0.4, 0.8, 1.4 }, 1.1),
    blow("hitBox_FootForce_L", "_Foot_Force", sounds.heavy_hit, { -0.4, 0.8, 1.4 }, 1.1),
    hit_box {
      name = "SprintWake", power = "_Run", shown = false, position = { 0, 1, 0.5 }, radius = 0.8,
      effects.speed { scale = 0.6 }, audio.Source { clip = sounds.wind, loop = true, volume = 0.5 },
    },
    point("FireMain", { 0, 1.2, 0.8 }), point("FireLeft", { -0.3, 1.2, 0.8 }, { 0, -2, 0 }),
    point("FireRight", { 0.3, 1.2, 0.8 }, { 0, 2, 0 }),
    flames { name = "FireCharge", shown = false, position = { 0.1, 1.15, 0.5 }, scale = 0.45 },
    point("WebLeft", { -0.05, 1.35, 0.7 }), point("WebRight", { 0.15, 1.35, 0.7 }),
    effects.hit {
      name = "WebPuff", shown = false, position = { 0.05, 1.38, 0.85 }, scale = 0.3, color = palette.white,
      audio.Source { clip = sounds.web },
    },
    point("AimRay", { 0, 0.85, 0 }), point("BeamRest", { 0, 1, REACH }),
    object {
      name = "BeamEnd",
      effects.sparks { name = "BeamSparks", shown = false, color = LASER_COLOR, emitter = CRACKLING },
    },
    object { name = "Beam", shown = false, beam },
    views.cutaway { name = "CloseUp", position = { 2.6, 1.5, 4.2 }, rotation = { -3, -148, 0 } },
    finders(),
  }
end

local BLOWS = {
  _Hit_Box_H = { ref "PunchBox" }, _HB_Timer_P = 0.15, m_Punch_Timer = 0.5, m_Punch_Dammage = 25,
  m_Punch_R = ref "PunchTrailRight", m_Punch_L = ref "PunchTrailLeft", m_Punch_Ef_Timer = 0.35,
  _Hit_Box_K = { ref "KickBox" }, _HB_Timer_K = 0.18, m_Kick_Timer = 0.75, m_Kick_Dammage = 35,
  m_Kick_R = ref "KickTrailRight", m_Kick_L = ref "KickTrailLeft", m_Kick_Ef_Timer = 0.5,
  _Hit_Box_FF = { ref "hitBox_FootForce_R", ref "hitBox_FootForce_L" }, _HB_Timer_FF = 0.2, m_Foot_Force_Timer = 1,
  m_Foot_Force_R = ref "ForceTrailRight", m_Foot_Force_L = ref "ForceTrailLeft", m_Foot_Force_Ef_Timer = 0.6,
  m_Foot_Force_Direction = ref "Hero",
  m_Grounded_Obj = landing, m_Grounded_Dammage = 10, m_AirJump_Obj = sky_landing, GroundShake = ground_shake,
  m_AirJump_Dammage = 100, m_Traffic_Dammage = 100,
}

local THROWS = {
  Cam_FF = ref "CloseUp", Cam_FF_TimeR = 0.8, Ui_Player = ref "Hud",
  m_Fly_Dammage = 100, _Fly_PosRot = ref "Hero", _Fly_Active = ref "FlightGlow", _Fly_Effect = flight_strike,
  m_Fire_Dammage = 55, _Fire_Active = ref "HandFlames", _Fire_Effect = fireball, _Fire_Ball = ref "FireCharge",
  _FB_TimeR = 0.75, _Fire_PosRot_Main = ref "FireMain", _Fire_PosRot_Left = ref "FireLeft",
  _Fire_PosRot_Right = ref "FireRight",
  m_Web_Dammage = 100, m_Web_Timer = 0.6, WC_Max = 5, WC_Txt = ref "WebCount/Label", WC_Show = "AD",
  _Web_PosRot_L = ref "WebLeft", _Web_PosRot_R = ref "WebRight", _Web_Active = ref "WebPuff", _Web_Effect = web,
}

local GAUGES = {
  m_Lazer_Dammage = 2, _Lazer_min = 0.02, _Lazer_max = 1, _Lazer_down = 0.003, _Lazer_up = 0.0011,
  _Lazer_Image = ref "LaserGauge/Fill", _Line_Renderer = ref "Beam", _Lazer_E_S = ref "BeamFlare",
  _Lazer_E_E = ref "BeamSparks",
  _Sprint_min = 0.02, _Sprint_max = 1, _Sprint_down = 0.002, _Sprint_up = 0.0012,
  _Sprint_Image = ref "SprintGauge/Fill", _Sprint_Obj = ref "SprintWake", _Sprint_Run_Min = 1, _Sprint_Run_Max = 1.35,
}

local AIM = {
  _EB_Ai_VN = ref "Finder", max_Distance = REACH,
  _Lazer_Start = ref "BeamStart", _Lazer_End = ref "BeamEnd", _Lazer_End_PRS = ref "BeamRest",
  rca_Pos_Rot = ref "AimRay", rca_DisT = REACH, rca_Layer = { "Enemy", "Vehicle", "Building" },
  rca_Aim = ref "AimMark", rca_Cir = ref "AimCircle",
}

--- The fields of his TPC_Obj.
powers.fields = lists.with(lists.with(BLOWS, THROWS), lists.with(GAUGES, AIM))

return powers
