-- Widgets that show or take a value.

local basics = require "ui.basics"
local theme = require "ui.theme"
local widget = require "ui.widget"

local define, color = widget.define, theme.color
local meters = {}

local PILL = 999

local function track(blocks)
  return ui.Image {
    color = color "well", radius = PILL, border = 2, borderColor = color "edge", blocksPointer = blocks,
  }
end

local function fill(o, amount)
  return basics.image {
    name = o.fill_name or "Fill", inset = 4, color = o.color, radius = PILL,
    image = { gradientTo = theme.shade, gloss = 0.3, fill = amount, fillFrom = o.vertical and "Bottom" or "Left" },
  }
end

local function label(o)
  return o.text and basics.hud_text { name = "Label", text = o.text, font = 20, outline = 2 }
end

local function emblem(o)
  local size = widget.size(o)[2] + 22
  return o.icon and basics.icon {
    icon = o.icon, color = o.color, outline = 3, at = "left", pivot = "center", offset = { -2, 0 }, size = size,
  }
end

-- A bar whose value is the fill of its image "Fill".
meters.bar = define({
  name = "Bar", fill_name = false, color = "danger", fill = 1, size = { 280, 30 }, vertical = false,
  icon = false, text = false,
}, function(o)
  return widget.object(o, { track(false), fill(o, o.fill), label(o), emblem(o) })
end)

-- A ring, or with `width = 0` a disc, whose own image fills clockwise.
meters.ring = define({ name = "Ring", color = "select", fill = 1, size = 96, width = 8 }, function(o)
  return widget.object(o, ui.Image {
    color = color(o.color), radius = PILL, ring = o.width, fill = o.fill, fillFrom = "Radial", blocksPointer = false,
  })
end)

local RANGE = { min = 0, max = 1, value = 0, whole = false, vertical = false, on_change = false }

local function range(o, fields)
  return ui.Slider(widget.merge(fields, {
    min = o.min, max = o.max, value = o.value, wholeNumbers = o.whole, vertical = o.vertical,
    onChanged = o.on_change or nil,
  }))
end

-- A bar whose value is that of its ui.Slider, and which the player cannot move.
meters.progress = define(widget.merge(RANGE, {
  name = "Progress", color = "main", size = { 640, 36 }, icon = false, text = false,
}), function(o)
  local bar = fill(o, 0)
  local slider = range(o, { fillImage = bar, interactable = false })
  return widget.object(o, { track(false), slider, bar, label(o), emblem(o) })
end)

meters.slider = define(widget.merge(RANGE, { name = "Slider", color = "select", size = { 360, 26 } }), function(o)
  local bar = fill(o, 0)
  local handle = basics.image {
    name = "Handle", size = 46, radius = PILL, image = { gradientTo = theme.shade, depth = 4 },
  }
  local groove = track(true)
  groove.touchMargin = 22
  return widget.object(o, { groove, range(o, { fillImage = bar, handle = handle }), bar, handle })
end)

meters.text_input = define({
  name = "TextInput", text = "", placeholder = "", max_length = 16, size = { 420, 68 },
  on_change = false, on_end = false,
}, function(o)
  local inset = { 22, 4, 22, 4 }
  local display = basics.text { font = 28, align = "left", inset = inset }
  local hint = basics.text {
    name = "Placeholder", text = o.placeholder, color = "quiet", bold = false, align = "left", inset = inset,
  }
  return widget.object(o, {
    ui.Image { color = color "well", radius = 14, border = 2, borderColor = color "select" },
    ui.TextInput {
      text = o.text, maxLength = o.max_length, display = display, placeholder = hint,
      onChanged = o.on_change or nil, onEndEdit = o.on_end or nil,
    },
    hint, display,
  })
end)

-- A symbol and a text ("Value", or `text_name`) on a dark pill: a balance, a score, a clock.
meters.chip = define({
  name = "Chip", text_name = "Value", icon = "coin", text = "0", color = "text", size = { 210, 56 }, font = 28,
}, function(o)
  local height = widget.size(o)[2]
  return widget.object(o, {
    ui.Image { color = color "glass", radius = PILL, border = 2, borderColor = "#8FB0FF50", blocksPointer = false },
    basics.text { name = o.text_name, text = o.text, font = o.font, color = o.color, inset = { height, 2, 18, 2 } },
    basics.symbol { icon = o.icon, color = o.color, at = "left", offset = { 8, 1 }, size = height - 14 },
  })
end)

return meters
