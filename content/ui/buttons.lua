-- Buttons of menus and dialogs.

local basics = require "ui.basics"
local sounds = require "art.sounds"
local theme = require "ui.theme"
local widget = require "ui.widget"

local define, merge = widget.define, widget.merge
local buttons = {}

local RIM = "#FFFFFF40"

-- The options of everything that is pressed. `button` and `axis` name the input that it feeds while held.
buttons.OPTIONS = {
  on_click = false, on_press = false, on_release = false, key = false, shows_key = true, follows_key = false,
  interactable = true, sound = sounds.click, button = false, axis = false, value = 1,
}

-- The component that those options ask for.
function buttons.behaviour(o)
  local fields = {
    onClick = o.on_click or nil, onPress = o.on_press or nil, onRelease = o.on_release or nil,
    keys = widget.keys(o.key), showsKey = o.shows_key, followsHeldKey = o.follows_key,
    interactable = o.interactable, sound = o.sound or nil,
  }
  if not (o.button or o.axis) then return ui.Button(fields) end
  return kits.TouchButton(merge(fields, { button = o.button or nil, axis = o.axis or nil, axisValue = o.value }))
end

-- The raised, shiny face of a button.
function buttons.face(color, radius)
  return ui.Image {
    color = theme.color(color), gradientTo = theme.shade, radius = radius, depth = 6, gloss = 0.24,
    border = 2, borderColor = RIM,
  }
end

local function pressable(defaults, build)
  return define(merge(buttons.OPTIONS, defaults), build)
end
buttons.pressable = pressable

local function text_button(defaults)
  local shared = { name = false, text = false, icon = false, color = "plain", size = { 260, 72 }, font = 28 }
  return pressable(merge(shared, defaults), function(o)
    local icon_size = widget.size(o)[2] * 0.56
    o.name = o.name or o.text or "Button"
    return widget.object(o, {
      buttons.face(o.color, theme.radius),
      buttons.behaviour(o),
      o.text and basics.text {
        name = "Label", text = o.text, font = o.font, outline = 2,
        inset = { o.icon and icon_size + 24 or 16, 4, 16, 4 },
      },
      o.icon and basics.symbol { icon = o.icon, at = "left", offset = { 18, 0 }, size = icon_size, outline = 2 },
    })
  end)
end

buttons.button = text_button {}
-- The one main action of a screen.
buttons.main_button = text_button { color = "main", key = "Enter", size = { 300, 84 }, font = 34 }
-- An offer that is paid for by watching an advert.
buttons.reward_button = text_button { color = "reward", icon = "movie", size = { 300, 72 } }

local function icon_button(defaults)
  local shared = { name = "Button", icon = "", color = "plain", size = 72, round = false, caption = false }
  return pressable(merge(shared, defaults), function(o)
    local size = widget.size(o)[2]
    return widget.object(o, {
      buttons.face(o.color, o.round and size or theme.radius),
      buttons.behaviour(o),
      basics.symbol { icon = o.icon, size = size * 0.6, outline = 2 },
      o.caption and basics.hud_text {
        name = "Label", text = o.caption, font = 20,
        at = "bottom", pivot = "top", offset = { 0, -12 }, size = { size * 1.7, 24 },
      },
    })
  end)
end

buttons.icon_button = icon_button {}
buttons.back_button = icon_button { name = "Back", icon = "arrow-left-bold", key = "Escape" }
buttons.close_button = icon_button {
  name = "Close", icon = "close", color = "danger", key = "Escape", round = true, size = 64,
}
buttons.pause_button = icon_button {
  name = "Pause", icon = "pause", key = "Escape", at = "top_right", offset = { -theme.margin, -theme.margin },
}

-- One state of an on/off switch; a screen shows one of two.
buttons.switch = pressable({ name = "Switch", on = true, size = { 132, 64 } }, function(o)
  local height = widget.size(o)[2]
  return widget.object(o, {
    ui.Image { color = theme.color(o.on and "reward" or "well"), radius = height, border = 2, borderColor = RIM },
    buttons.behaviour(o),
    basics.text {
      name = "Label", text = o.on and "ON" or "OFF", font = 22, color = o.on and "text" or "quiet",
      inset = o.on and { 10, 0, height, 0 } or { height, 0, 10, 0 },
    },
    basics.image {
      name = "Knob", at = o.on and "right" or "left", offset = { o.on and -7 or 7, 1 }, size = height - 16,
      radius = height, image = { gradientTo = theme.shade, depth = 3 },
    },
  })
end)

-- A button without a look of its own, which takes presses on all of its rectangle.
buttons.touch_area = pressable({ name = "Button" }, function(o)
  return widget.object(o, { ui.Image { color = theme.colors.clear }, buttons.behaviour(o) })
end)

return buttons
