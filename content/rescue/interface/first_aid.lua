-- The interface of the first-aid steps: the action buttons, the bar of the held ones, the step panel and the fade.
local clip = require "art.animation.clip"
local controls = require "rescue.controls"
local kit = require "ui.kit"
local sounds = require "art.sounds"

-- By the level manager's field: the button's name, its icon and the operation of a press, and of a release.
local ACTIONS = {
  Pullbutton = { "PULL", "arrow-expand", "PullButtonFun" },
  OpenVanDoor = { "OPEN", "lock-open", "GrabButtonFun", sound = sounds.door_open },
  PickInstrument = { "TAKE", false, "PickButtonFun", picture = kit.icon_picture "briefcase-download" },
  CuttingButton = { "CUT", "content-cut", "Cutting" },
  pickpatient = { "LIFT OUT", "human-handsup", "PickPatientFun" },
  StraitcherButton = { "STRETCHER", "hotel", "Straitcher", sound = sounds.rolling_once },
  DoorButton = { "DRIVE", "ambulance", "DoorButtonFun", sound = sounds.door_close },
  StandtoSitButton = { "CHECK", "stethoscope", "StandtositFun" },
  PumpHeartButton = { "PUMP", "heart-pulse", "PumpHeartFun", "PumheartFalse" },
  StandUpButton = { "LIFT", "human-handsup", "StandUpFun" },
  SprayingButton = { "SPRAY", "water", "SprayingFun", "SprayingFalse" },
  VlcButton = { "PLACE", "alert", "VlcPlayerFun" },
}

local DARK, CLEAR = { [":ui.Image.color"] = "#060A18FF" }, { [":ui.Image.color"] = "#060A1800" }
local FADE = clip.new { name = "Fade", { 0, DARK }, { 0.4, DARK }, { 0.9, CLEAR } }

local function button(action, bar)
  local options = {
    name = action[1], text = action[1], icon = action[2], picture = action.picture,
    sound = action.sound or sounds.click,
  }
  local press, release = call(ref "GameManager", action[3]), action[4] and call(ref "GameManager", action[4])
  if not release then
    options.on_click = press
    return controls.deed(options)
  end
  options.on_press, options.on_release = { show(ref "HoldFill"), press }, release
  local held = controls.deed(options)
  table.insert(held, OnOffObjects { objects = { bar } })
  return held
end

--- Gives the canvas, and the level manager's fields for what is on it.
return function()
  local bar = kit.bar {
    name = "HoldBar", fill_name = "HoldFill", shown = false, color = "reward", fill = 0, text = "KEEP HOLDING",
    size = { 420, 40 }, at = "top", offset = { 0, -110 },
  }
  local step_text = kit.text { name = "StepText", font = 28, wraps = true, align = "left", inset = { 96, 8, 24, 8 } }
  local fields = {
    ParkingImage = ref "HoldFill", WorkingText = step_text,
    instrumentBt = ref "TAKE/Icon", instrumentImg = kit.icon_picture "content-cut",
    Workingpannel = kit.panel {
      name = "StepPanel", shown = false, blocks = false, size = { 720, 104 }, at = "bottom", offset = { 0, 40 },
      enter = "bottom", OffWorkingPanel {}, audio.Source { clip = sounds.hint },
      kit.icon { icon = "information", color = "select", size = 56, at = "left", offset = { 22, 0 } }, step_text,
    },
    fadingPanel = kit.image {
      name = "Fade", shown = false, color = "#060A18", blocks = false, OffThis { time = 0.9 },
      anim.ClipPlayer { clips = { FADE } },
    },
  }
  local buttons = {}
  for field, action in pairs(ACTIONS) do
    fields[field] = button(action, bar)
    table.insert(buttons, fields[field])
  end
  return kit.canvas { name = "FirstAid", order = 3, fields.fadingPanel, bar, buttons, fields.Workingpannel }, fields
end
