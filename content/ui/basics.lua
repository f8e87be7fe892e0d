-- Canvases, panels, pictures, text and icons.

local theme = require "ui.theme"
local widget = require "ui.widget"

local define, color = widget.define, theme.color
local basics = {}

local ALIGN = { left = "Left", center = "Center", right = "Right" }
local VERTICAL_ALIGN = { top = "Top", middle = "Middle", bottom = "Bottom" }

basics.canvas = define({ name = "Canvas", order = 0, enabled = true }, function(o)
  o.frame = ui.Canvas { order = o.order, enabled = o.enabled, opacity = o.opacity }
  return widget.object(o)
end)

-- A canvas in the scene, such as a bar over a head. `scale` is metres to a canvas unit.
basics.world_canvas = define({
  name = "WorldCanvas", position = false, size = { 200, 40 }, scale = 0.01, faces_camera = true, on_top = false,
}, function(o)
  o.frame = ui.Canvas { space = "World", size = widget.size(o), facesCamera = o.faces_camera, onTop = o.on_top }
  return widget.object(o)
end)

-- A bare rectangle; without a size it fills its parent.
basics.group = define({ name = "Group" }, widget.object)

-- `image` takes any further fields of ui.Image.
basics.image = define({
  name = "Image", color = "text", picture = false, radius = 0, blocks = false, image = {},
}, function(o)
  local fields = { color = color(o.color), picture = o.picture or nil, radius = o.radius, blocksPointer = o.blocks }
  return widget.object(o, ui.Image(widget.merge(fields, o.image)))
end)

basics.panel = define({ name = "Panel", color = "panel", radius = theme.radius, blocks = true }, function(o)
  return widget.object(o, ui.Image {
    color = color(o.color), gradientTo = "#D8D8E0", radius = o.radius,
    border = 2, borderColor = "#8FB0FF38", blocksPointer = o.blocks,
  })
end)

-- Darkens and blocks all that lies behind it.
basics.cover = define({ name = "Cover", color = "cover" }, function(o)
  return widget.object(o, ui.Image { color = color(o.color) })
end)

-- An opaque ground for a screen that has no stage behind it.
basics.backdrop = define({ name = "Backdrop", top = "#2B4590", bottom = "#0E1630" }, function(o)
  return widget.object(o, ui.Image { gradientFrom = color(o.top), gradientTo = color(o.bottom) })
end)

local function text_widget(defaults)
  local shared = {
    name = "Text", text = "", font = 26, color = "text", align = "center", valign = "middle",
    bold = true, wraps = false, outline = 0,
  }
  return define(widget.merge(shared, defaults), function(o)
    return widget.object(o, ui.Text {
      text = tostring(o.text), fontSize = o.font, color = color(o.color), bold = o.bold, wraps = o.wraps,
      align = ALIGN[o.align] or o.align, verticalAlign = VERTICAL_ALIGN[o.valign] or o.valign,
      outline = o.outline, outlineColor = theme.outline,
    })
  end)
end

basics.text = text_widget {}
basics.title = text_widget { name = "Title", font = 44, outline = 3 }
basics.paragraph = text_widget { font = 24, color = "quiet", bold = false, wraps = true }
-- Readable over any scene.
basics.hud_text = text_widget { font = 28, outline = 2.5 }

basics.icon = define({ name = "Icon", icon = "", color = "text", size = 48, outline = 0 }, function(o)
  return widget.object(o, ui.Icon {
    icon = o.icon, color = color(o.color), outline = o.outline, outlineColor = theme.outline,
  })
end)

-- An icon as a texture, for an image whose picture the game swaps.
function basics.icon_picture(icon, tint)
  return ui.IconPicture { icon = icon, color = color(tint or "text") }
end

basics.coin = define({ name = "Coin", size = 44 }, function(o)
  local size = widget.size(o)[1]
  return widget.object(o, {
    ui.Image { color = color "coin", gradientTo = "#FFC060", radius = size, depth = size / 16, blocksPointer = false },
    basics.image { name = "Rim", inset = size / 9, color = "#D98A12", radius = size, image = { ring = size / 18 } },
    basics.icon { icon = "star", inset = size / 5, color = "#D98A12" },
  })
end)

-- An icon, or the game's own coin for "coin" and a cut stone for "diamond".
function basics.symbol(options)
  if options.icon == "coin" then
    return basics.coin { name = "Icon", at = options.at, offset = options.offset, size = options.size }
  end
  return basics.icon(options.icon == "diamond" and widget.merge(options, { color = "select", outline = 2 }) or options)
end

-- A small coloured tag: "NEW", "x2", "AD".
basics.badge = define({ name = "Badge", text = "", color = "danger", size = { 72, 32 }, font = 20 }, function(o)
  return widget.object(o, {
    ui.Image { color = color(o.color), radius = 16, border = 2, blocksPointer = false },
    basics.text { name = "Label", text = o.text, font = o.font, inset = { 8, 0, 8, 0 } },
  })
end)

basics.spinner = define({ name = "Spinner", size = 72, color = "select", pulse = { spin = 300 } }, function(o)
  local size = widget.size(o)[1]
  return widget.object(o, ui.Image {
    color = color(o.color), gradientFrom = "#FFFFFF40", radius = size, ring = size / 8,
    fillFrom = "Radial", fill = 0.75, blocksPointer = false,
  })
end)

return basics
