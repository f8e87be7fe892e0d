-- The instruction, pause and fail panels.
local common = require "shell.common"
local kit = require "ui.kit"
local loading = require "shell.loading"
local sounds = require "art.sounds"

local panels = {}

--- Gives the canvas and its panels by name. Starting a level shows the parts of the `hud` that belong to play.
function panels.build(hud)
  local start = kit.main_button {
    name = "Start", text = "START", icon = "play",
    on_click = { call(ref "GameManager", "GamePlay"), hide(ref "Instruction"), show(hud.clock), show(hud.pause) },
  }
  local parts = {
    instruction = kit.dialog {
      name = "Instruction", shown = false, title = "EMERGENCY", color = "danger", size = { 660, 420 },
      buttons = { start },
      kit.icon { icon = "ambulance", color = "select", size = 96, at = "top", offset = { 0, -4 } },
      kit.paragraph { name = "Message", font = 26, color = "text", inset = { 0, 104, 0, 0 } },
    },
    pause = kit.pause_dialog {
      name = "Paused", text = "Take a breath.", components = { newAD_Call { Pause = true } },
      on_home = loading.request "home", on_restart = loading.request "restart", on_resume = loading.request "resume",
    },
    fail = kit.fail_dialog {
      name = "Failed", title = "LEVEL FAILED", text = "Not this time. Give it another go!",
      components = {
        newAD_Call { Fail = true }, audio.Source { clip = sounds.fail }, OffObjects { objects = { ref "Siren" } },
      },
      on_home = loading.request "home", on_retry = loading.request "restart",
    },
  }
  parts.canvas = kit.canvas {
    name = "Panels", order = common.order.results - 10, parts.instruction, parts.pause, parts.fail,
  }
  return parts
end

return panels
