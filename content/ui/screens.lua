-- The larger pieces of menus: dialogs, the top bar, cards and level cells.

local basics = require "ui.basics"
local buttons = require "ui.buttons"
local layout = require "ui.layout"
local meters = require "ui.meters"
local theme = require "ui.theme"
local widget = require "ui.widget"

local define, color, margin = widget.define, theme.color, theme.margin
local screens = {}

local HEADING_HEIGHT = 72
local BODY_TOP = 60
local BUTTON_ROOM = 124

local function heading(o)
  return o.title and basics.group {
    name = "Heading", at = "top", pivot = "center", span = "x", size = { 28, HEADING_HEIGHT },
    ui.Image { color = color(o.color), gradientTo = "#A8A8C0", radius = 14, depth = 5 },
    basics.title { text = o.title, font = 40, inset = { 80, 4, 80, 4 } },
  }
end

-- A window over a cover. Children go into its "Body", between the heading and the row of `buttons`;
-- `components` go on the dialog's own object.
screens.dialog = define({
  name = "Dialog", title = false, color = "plain", text = false, size = { 680, 420 },
  buttons = false, on_close = false, components = false,
}, function(o)
  local window = basics.panel {
    name = "Window", size = o.size, offset = o.offset, radius = 28, color = "raised", enter = o.enter or "pop",
    basics.group {
      name = "Body", inset = { 32, o.title and BODY_TOP or 32, 32, o.buttons and BUTTON_ROOM or 32 },
      o.text and basics.paragraph { name = "Message", text = o.text, font = 28, color = "text" },
      o.extras,
    },
    heading(o),
    o.buttons and layout.row { name = "Buttons", at = "bottom", offset = { 0, 32 }, o.buttons },
    o.on_close and buttons.close_button { at = "top_right", offset = { 4, 34 }, on_click = o.on_close },
  }
  return basics.cover { name = o.name, shown = o.shown, tag = o.tag, enter = "fade", o.components, window }
end)

-- A line of text that drops in at the top and blocks nothing.
screens.toast = define({
  name = "Toast", text = "", at = "top", offset = { 0, -120 }, size = { 620, 68 }, enter = "top",
}, function(o)
  return widget.object(o, {
    ui.Image { color = color "glass", radius = 34, border = 2, borderColor = color "select", blocksPointer = false },
    basics.text { name = "Message", text = o.text, wraps = true, inset = { 28, 4, 28, 4 } },
  })
end)

-- The coin balance, whose text is "BalanceText".
function screens.balance(options)
  local defaults = {
    name = "Balance", text_name = "BalanceText", text = "$ 0", color = "coin",
    at = "top_right", offset = { -margin, -margin - 6 },
  }
  return meters.chip(widget.merge(defaults, options or {}))
end

-- Back button and title at the left, balance at the right; the middle stays free for a banner.
screens.top_bar = define({
  name = "TopBar", title = false, on_back = false, balance = true,
  at = "top", span = "x", size = { 0, 116 }, enter = "top",
}, function(o)
  return widget.object(o, {
    ui.Image { color = "#0A1024", gradientFrom = "#FFFFFFC8", gradientTo = "#FFFFFF00", blocksPointer = false },
    o.on_back and buttons.back_button { at = "top_left", offset = { margin, -20 }, on_click = o.on_back },
    o.title and basics.title {
      text = o.title, font = 40, align = "left",
      at = "top_left", offset = { o.on_back and 116 or margin, -22 }, size = { 350, 72 },
    },
    o.balance and screens.balance(),
  })
end)

-- A frame that marks the chosen card or cell.
screens.highlight = define({ name = "Chosen", color = "select", inset = -7, radius = theme.radius + 7 }, function(o)
  return widget.object(o, ui.Image { color = color(o.color), radius = o.radius, ring = 5, blocksPointer = false })
end)

-- Darkens a card or a cell and puts a padlock on it.
screens.lock = define({ name = "Lock", text = false, radius = theme.radius, icon_size = 64 }, function(o)
  return widget.object(o, {
    ui.Image { color = "#060A18A0", radius = o.radius, blocksPointer = false },
    basics.icon { icon = "lock", size = o.icon_size, offset = { 0, o.text and 24 or 0 }, outline = 2 },
    o.text and basics.hud_text {
      name = "Label", text = o.text, font = 22, wraps = true, span = "x", size = { -24, 56 }, offset = { 0, -42 },
    },
  })
end)

local function card_picture(o, foot)
  local shape = o.picture.size or { 1, 1 }
  if o.crop then
    return basics.image { name = "Picture", picture = o.picture, radius = 12, image = { pictureSize = shape } }
  end
  local scale = math.min((o.size[1] - 16) / shape[1], (o.size[2] - 8 - foot) / shape[2])
  return basics.image { name = "Picture", picture = o.picture, size = { shape[1] * scale, shape[2] * scale } }
end

-- A pressable picture or icon with a title: a mode, a hero, a shop item. With `crop` the picture fills its frame.
screens.card = buttons.pressable({
  name = false, title = "", subtitle = false, picture = false, crop = false, icon = false,
  color = "select", size = { 260, 340 },
}, function(o)
  local foot = o.subtitle and 88 or 64
  o.name = o.name or o.title
  return widget.object(o, {
    ui.Image { color = color "raised", radius = theme.radius, depth = 7, border = 2, borderColor = "#8FB0FF50" },
    buttons.behaviour(o),
    basics.image {
      name = "Stage", inset = { 8, 8, 8, foot }, color = o.color, radius = 12, image = { gradientTo = "#48508C" },
      o.picture and card_picture(o, foot),
      o.icon and basics.icon { icon = o.icon, inset = o.size[1] / 6, outline = 4 },
    },
    basics.text {
      name = "Title", text = o.title, font = 28,
      at = "bottom", span = "x", size = { -24, 40 }, offset = { 0, foot - 52 },
    },
    o.subtitle and basics.paragraph {
      name = "Subtitle", text = o.subtitle, font = 20,
      at = "bottom", span = "x", size = { -24, 26 }, offset = { 0, 12 },
    },
  })
end)

-- A numbered button with the children "Label", "Lock" and "Chosen"; `order` lists them for a game that counts.
screens.level_cell = buttons.pressable({
  name = false, number = 1, locked = false, chosen = false, color = "plain", size = 120,
  order = { "Label", "Lock", "Chosen" },
}, function(o)
  local children = {
    Label = basics.title { name = "Label", text = o.number, font = 46, inset = 12 },
    Lock = basics.icon {
      name = "Lock", icon = "lock", color = "coin", outline = 2, shown = o.locked,
      at = "bottom_right", offset = { -5, 5 }, size = 32,
    },
    Chosen = screens.highlight { color = "coin", inset = { -7, -7, -7, -13 }, shown = o.chosen },
  }
  o.name = o.name or "Level" .. o.number
  o.interactable = o.interactable and not o.locked
  local parts = { buttons.face(o.color, theme.radius), buttons.behaviour(o) }
  for _, name in ipairs(o.order) do table.insert(parts, children[name]) end
  return widget.object(o, parts)
end)

return screens
