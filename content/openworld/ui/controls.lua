-- The controls on foot: those of the sky fall, and those of the ground.
local kit = require "ui.kit"
local pictures = require "ui.pictures"
local places = require "openworld.places"
local powers = require "openworld.hero.powers"
local traversal = require "traversal.open_world"

local controls = {}

local LANDING_SHOT_SECONDS = 2.2
-- The six rope buttons stand in a row along the right edge, over the ring of powers and under the top bar's buttons.
local ROPE_SIZE, ROPE_GAP, ROPE_HEIGHT = 72, 12, 440
local function rope_place(index, key)
  local x = -60 - (index - 1) * (ROPE_SIZE + ROPE_GAP)
  return { key = key, at = "bottom_right", pivot = "center", offset = { x, ROPE_HEIGHT }, size = ROPE_SIZE }
end
local ROPE_PLACES = {
  Rope = rope_place(1, "5"), Pull = rope_place(2, "6"), Zip = rope_place(3, "7"), SkySwing = rope_place(4, "8"),
  WallZip = rope_place(5, "9"), Grab = rope_place(6, "0"),
}

local function altimeter()
  local height = kit.hud_text { name = "Height", font = 34, at = "right", offset = { -96, 0 }, size = { 220, 44 } }
  local bar = kit.progress {
    name = "Altitude", color = "select", vertical = true, max = places.flight.height, whole = true,
    at = "right", offset = { -48, 0 }, size = { 34, 420 },
  }
  return kit.group {
    name = "Altimeter", bar, height,
    TPC_Air_Ground {
      _AG_Slider = bar, _AG_Text = height, _Player = ref "Hero", _rb_Org = 0.6, PRS = ref "Hero",
      Effect = powers.touch_down,
    },
  }
end

-- While he falls, a mark on the street under him shows where he will come down.
local function landing_mark()
  return {
    TPC_Btn_Follow { Follow = ref "LandingMark" },
    TPC_Shadow { TP_PRS = ref "Hero", TP_Shedow = ref "LandingMark", Y = places.on_street(0, 0, 0.04)[2] },
  }
end

local function in_air()
  return kit.group {
    name = "AirControls", shown = false, kit.stick { name = "AirStick" }, altimeter(), landing_mark(),
  }
end

local function power(name, operation, options)
  options.name, options.text, options.on_press = name, name:upper(), call(ref "Game", operation)
  return kit.action(options)
end

-- Rings the laser button: red and spinning while the beam would hit, with the metres to the target.
local function aim_mark()
  local spin = kits.Tween { enabled = false, property = "Rotation", to = { 0, 0, -360 }, style = "Loop" }
  return {
    kit.ring { name = "AimCircle", color = "text", size = 102, width = 4 },
    kit.ring { name = "AimMark", color = "text", size = 118, width = 5, fill = 0.25, spin },
    kit.badge {
      name = "TargetDistance", shown = false, color = "panel", at = "top_left", offset = { -14, 6 }, size = { 42, 28 },
    },
  }
end

-- Rests round the crosshair, and glides onto the target that the camera's finder picks.
local function target_reticle()
  return kit.image { name = "TargetReticle", picture = kit.icon_picture "crop-free", size = 84 }
end

local function buttons()
  return {
    power("Punch", "Btn_Punch", { slot = 1, picture = pictures.fist, color = "danger", key = "J" }),
    traversal.jump_button { slot = 2 },
    power("Kick", "Btn_Kick", { slot = 3, picture = pictures.boot, color = "main", key = "K" }),
    kit.action {
      name = "Laser", text = "LASER", slot = 4, icon = "flash", color = "power", key = "L",
      on_press = call(ref "Game", "Btn_Lazer", true), on_release = call(ref "Game", "Btn_Lazer", false),
      aim_mark(),
    },
    power("Hurl", "Btn_Foot", { slot = 5, icon = "car", color = "plain", key = "1" }),
    power("Web", "Btn_Web", {
      slot = 6, icon = "web", color = "plain", key = "2",
      kit.badge { name = "WebCount", color = "panel", at = "top_left", offset = { -10, 8 }, size = { 42, 28 } },
    }),
    power("Fire", "Btn_PowerFire", { slot = 7, icon = "fire", color = "plain", key = "3" }),
    power("Fly", "Btn_PowerFly", { slot = 8, icon = "rocket", color = "plain", key = "4" }),
    traversal.rope_buttons("Hero", ref "Game", "Btn_Rope", ROPE_PLACES),
    kit.action {
      name = "Sprint", text = "RUN", icon = "run", key = "LeftShift", axis = "Sprint",
      at = "bottom_left", offset = { 300, 40 }, size = 92,
    },
    kit.action {
      name = "Crouch", text = "CROUCH", icon = "chevron-double-down", key = "C",
      at = "bottom_left", offset = { 300, 152 }, size = 92, on_press = call(ref "Game", "Btn_Crouch"),
    },
  }
end

local function on_ground()
  return kit.group {
    name = "GroundControls", shown = false,
    TPC_Hide { Obj = { ref "Status" }, Show = true },
    Just_On { Close = ref "TaskOpener", Timer = LANDING_SHOT_SECONDS },
    kit.stick {}, traversal.crosshair(), target_reticle(), buttons(),
  }
end

function controls.on_foot() return kit.group { name = "OnFoot", shown = false, in_air(), on_ground() } end

return controls
