-- The controls on foot: those of the sky fall, and those of the ground.
local kit = require "ui.kit"
local places = require "openworld.places"
local powers = require "openworld.hero.powers"
local traversal = require "traversal.open_world"

local controls = {}

local LANDING_SHOT_SECONDS = 2.2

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

local function in_air()
  return kit.group { name = "AirControls", shown = false, kit.stick { name = "AirStick" }, altimeter() }
end

local function power(name, operation, options)
  options.name, options.text, options.on_press = name, name:upper(), call(ref "Game", operation)
  return kit.action(options)
end

-- Rings the rope's crosshair, turns red and spins while the laser would hit, and gives the target's distance.
local function aim_mark()
  local function ring(name, size, fill, parts)
    return kit.ring { name = name, color = "text", size = size, width = 3, fill = fill, opacity = 0.6, parts }
  end
  return kit.group {
    name = "Aim", size = 64,
    traversal.crosshair(),
    ring("AimCircle", 50, 1),
    ring("AimMark", 64, 0.25, kits.Tween { enabled = false, property = "Rotation", to = { 0, 0, -360 }, style = "Loop" }),
    kit.hud_text { name = "TargetDistance", font = 20, at = "right", pivot = "left", size = { 40, 26 } },
  }
end

local function buttons()
  return {
    power("Punch", "Btn_Punch", { slot = 1, icon = "hand-pointing-right", color = "danger", key = "J" }),
    traversal.jump_button { slot = 2 },
    power("Kick", "Btn_Kick", { slot = 3, icon = "karate", color = "main", key = "K" }),
    kit.action {
      name = "Laser", text = "LASER", slot = 4, icon = "flash", color = "power", key = "L",
      on_press = call(ref "Game", "Btn_Lazer", true), on_release = call(ref "Game", "Btn_Lazer", false),
    },
    power("Hurl", "Btn_Foot", { slot = 5, icon = "car-side", color = "plain", key = "1" }),
    power("Web", "Btn_Web", {
      slot = 6, icon = "web", color = "plain", key = "2",
      kit.badge { name = "WebCount", color = "panel", at = "top_left", offset = { -10, 8 }, size = { 42, 28 } },
    }),
    power("Fire", "Btn_PowerFire", { slot = 7, icon = "fire", color = "plain", key = "3" }),
    power("Fly", "Btn_PowerFly", { slot = 8, icon = "rocket", color = "plain", key = "4" }),
    traversal.rope_button("Hero", { slot = 9, key = "5" }),
    kit.action {
      name = "Sprint", text = "RUN", icon = "run-fast", key = "LeftShift", axis = "Sprint",
      at = "bottom_left", offset = { 300, 40 }, size = 92,
    },
  }
end

local function on_ground()
  return kit.group {
    name = "GroundControls", shown = false,
    TPC_Hide { Obj = { ref "Status" }, Show = true },
    Just_On { Close = ref "TaskOpener", Timer = LANDING_SHOT_SECONDS },
    kit.stick {}, aim_mark(), buttons(),
  }
end

function controls.on_foot() return kit.group { name = "OnFoot", shown = false, in_air(), on_ground() } end

return controls
