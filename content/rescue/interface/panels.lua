-- The instruction, pause and fail panels.
local common = require "shell.common"
local kit = require "ui.kit"
local loading = require "shell.loading"
local sounds = require "art.sounds"

local panels = {}

local function home_button()
  return kit.icon_button { name = "Home", icon = "home", size = 84, on_click = loading.request "home" }
end

local function illustrated(icon, color, text)
  return {
    kit.icon { icon = icon, color = color, size = 96, at = "top", offset = { 0, -4 } },
    kit.paragraph { name = "Message", text = text, font = 26, color = "text", inset = { 0, 104, 0, 0 } },
  }
end

--- Gives the canvas and its panels by name. Starting a level shows the parts of the `hud` that belong to play.
function panels.build(hud)
  local start = kit.main_button {
    name = "Start", text = "START", icon = "play",
    on_click = { call(ref "GameManager", "GamePlay"), hide(ref "Instruction"), show(hud.clock), show(hud.pause) },
  }
  local parts = {
    instruction = kit.dialog {
      name = "Instruction", shown = false, title = "EMERGENCY", color = "danger", size = { 660, 420 },
      offset = { 0, -70 }, -- Clear of the message of the reward.
      buttons = { start }, illustrated("ambulance", "select", ""),
    },
    pause = kit.dialog {
      name = "Paused", shown = false, title = "PAUSED", color = "select", size = { 620, 380 },
      components = { newAD_Call { Pause = true } },
      illustrated("pause-circle", "select", "Take a breath."),
      buttons = {
        home_button(),
        kit.icon_button { name = "Restart", icon = "replay", size = 84, on_click = loading.request "restart" },
        kit.main_button {
          name = "Resume", text = "RESUME", icon = "play", key = { "Enter", "Escape" },
          on_click = loading.request "resume",
        },
      },
    },
    fail = kit.dialog {
      name = "Failed", shown = false, title = "LEVEL FAILED", color = "danger", size = { 620, 380 },
      components = {
        newAD_Call { Fail = true }, audio.Source { clip = sounds.fail }, OffObjects { objects = { ref "Siren" } },
      },
      illustrated("emoticon-sad", "danger", "Not this time. Give it another go!"),
      buttons = {
        home_button(),
        kit.main_button { name = "Restart", text = "RESTART", icon = "replay", on_click = loading.request "restart" },
      },
    },
  }
  parts.canvas = kit.canvas {
    name = "Panels", order = common.order.results - 10, parts.instruction, parts.pause, parts.fail,
  }
  return parts
end

return panels
