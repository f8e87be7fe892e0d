-- The touch controls of play: stick, look pad, action buttons and pedals.

local basics = require "ui.basics"
local buttons = require "ui.buttons"
local theme = require "ui.theme"
local widget = require "ui.widget"

local define, merge, color = widget.define, widget.merge, theme.color
local controls = {}

local DISC = 999
local GLASS = "#101A3380"
local RIM = "#FFFFFF90"

-- The places of action buttons around the right thumb: centre from the bottom right corner, and size.
local SLOTS = {
  { -116, 116, 136 },
  { -266, 84, 100 }, { -236, 216, 100 }, { -100, 268, 100 },
  { -388, 72, 84 }, { -366, 190, 84 }, { -318, 306, 84 }, { -204, 356, 84 }, { -84, 388, 84 },
}

local function stick_arrows()
  local arrows = {}
  for side, icon in pairs { top = "menu-up", bottom = "menu-down", left = "menu-left", right = "menu-right" } do
    table.insert(arrows, basics.icon { name = "Arrow", icon = icon, at = side, size = 44, color = RIM })
  end
  return arrows
end

-- Feeds two axes. With `feeds = false` it is only the look and the keys, for a game's own stick component.
controls.stick = define({
  name = "Stick", horizontal = "Horizontal", vertical = "Vertical", feeds = true,
  at = "bottom_left", offset = { 56, 48 }, size = 200,
}, function(o)
  local knob = basics.image {
    name = "Knob", size = widget.size(o)[1] * 0.44, radius = DISC,
    image = { gradientTo = "#9DB4E8", depth = 4, border = 2 },
  }
  return widget.object(o, {
    ui.Image { color = GLASS, radius = DISC, border = 3, borderColor = RIM, touchMargin = 44 },
    o.feeds and kits.Stick { horizontalAxis = o.horizontal, verticalAxis = o.vertical, knob = knob }
      or ui.Control { directionKeys = true },
    stick_arrows(), knob,
  })
end)

-- Fills its parent unseen; put it before the other controls.
controls.look_pad = define({
  name = "LookPad", horizontal = "Mouse X", vertical = "Mouse Y", sensitivity = 0.1,
}, function(o)
  return widget.object(o, {
    ui.Image { color = color "clear" },
    kits.LookPad { horizontalAxis = o.horizontal, verticalAxis = o.vertical, sensitivity = o.sensitivity },
  })
end)

-- The icon (or swappable picture) of a control, above its caption if it has one.
local function emblem(o, size)
  local place = { name = "Icon", size = size * (o.text and 0.46 or 0.58), offset = { 0, o.text and size * 0.12 or 0 } }
  return {
    o.picture and basics.image(merge(place, { picture = o.picture })),
    o.icon and basics.icon(merge(place, { icon = o.icon, outline = 2 })),
    o.text and basics.hud_text {
      name = "Label", text = o.text, font = 20, outline = 2, size = { size * 0.8, 22 }, offset = { 0, -size * 0.22 },
    },
  }
end

local HELD = { icon = false, picture = false, text = false, color = false, sound = false }

local function held_face(o, radius)
  if not o.color then return ui.Image { color = GLASS, radius = radius, border = 3, borderColor = RIM } end
  return ui.Image {
    color = color(o.color), gradientTo = "#A098B0E0", radius = radius, gloss = 0.2,
    border = 3, borderColor = "#FFFFFFD0",
  }
end

-- A round button of play, of glass or of a `color`. `slot` (1 to 9) places it; 1 is the largest.
controls.action = buttons.pressable(merge(HELD, { name = "Action", slot = false }), function(o)
  if o.slot then
    local x, y, size = table.unpack(SLOTS[o.slot])
    o.at, o.pivot, o.offset, o.size = "bottom_right", "center", { x, y }, o.size or size
  end
  o.size = o.size or 100
  return widget.object(o, { held_face(o, DISC), buttons.behaviour(o), emblem(o, widget.size(o)[1]) })
end)

-- A control that is held while driving; a key that is already down presses it when it appears.
local function pedal(defaults)
  return buttons.pressable(merge(HELD, { name = "Pedal", size = 124, follows_key = true }, defaults), function(o)
    return widget.object(o, { held_face(o, 26), buttons.behaviour(o), emblem(o, widget.size(o)[1]) })
  end)
end

controls.pedal = pedal {}
controls.steer_left = pedal {
  name = "Left", icon = "arrow-left-bold", key = { "A", "Left" }, at = "bottom_left", offset = { 40, 44 },
}
controls.steer_right = pedal {
  name = "Right", icon = "arrow-right-bold", key = { "D", "Right" }, at = "bottom_left", offset = { 188, 44 },
}
controls.gas = pedal {
  name = "Gas", icon = "chevron-double-up", text = "GAS", color = "reward", key = { "W", "Up" },
  at = "bottom_right", offset = { -40, 44 }, size = { 116, 176 },
}
controls.brake = pedal {
  name = "Brake", icon = "chevron-double-down", text = "BRAKE", color = "danger", key = { "S", "Down" },
  at = "bottom_right", offset = { -180, 44 }, size = { 124, 124 },
}

-- All four, feeding two axes.
controls.driving = define({ name = "Driving", steering = "Horizontal", throttle = "Vertical" }, function(o)
  return widget.object(o, {
    controls.steer_left { axis = o.steering, value = -1 },
    controls.steer_right { axis = o.steering },
    controls.brake { axis = o.throttle, value = -1 },
    controls.gas { axis = o.throttle },
  })
end)

return controls
