-- The two dialogs that halt play, the same in every game: the pause and the loss.

local basics = require "ui.basics"
local buttons = require "ui.buttons"
local screens = require "ui.screens"

local halts = {}

local SIZE, BUTTON_SIZE, ICON_SIZE = { 620, 380 }, 84, 96
local EXTRA_HEIGHT = 72 -- kept free under the text for the `extra` of a pause

local function small_button(name, icon, on_click)
  return buttons.icon_button { name = name, icon = icon, size = BUTTON_SIZE, on_click = on_click }
end

local function halt(o, title, color, icon, further_buttons)
  return screens.dialog {
    name = o.name, shown = false, title = o.title or title, color = color, size = SIZE, components = o.components,
    buttons = { small_button("Home", "home", o.on_home), table.unpack(further_buttons) },
    basics.icon { icon = o.icon or icon, color = color, size = ICON_SIZE, at = "top", offset = { 0, -4 } },
    basics.paragraph {
      name = "Message", text = o.text, font = 26, color = "text",
      inset = { 0, ICON_SIZE + 4, 0, o.extra and EXTRA_HEIGHT or 8 },
    },
    o.extra,
  }
end

--- Options: name, text, components, on_home, on_restart, on_resume, and `extra`, which goes under the text.
function halts.pause_dialog(o)
  return halt(o, "PAUSED", "select", "pause-circle", {
    small_button("Restart", "replay", o.on_restart),
    buttons.main_button {
      name = "Resume", text = "RESUME", icon = "play", key = { "Enter", "Escape" }, on_click = o.on_resume,
    },
  })
end

--- Options: name, title, icon, text, components, on_home, on_retry.
function halts.fail_dialog(o)
  return halt(o, "MISSION FAILED", "danger", "emoticon-sad", {
    buttons.main_button { name = "Retry", text = "RETRY", icon = "replay", on_click = o.on_retry },
  })
end

return halts
