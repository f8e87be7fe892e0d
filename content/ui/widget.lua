-- What all widgets have in common: their options, their place and their object.

local widget = {}

local ANCHORS = {
  top_left = { 0, 1 }, top = { 0.5, 1 }, top_right = { 1, 1 },
  left = { 0, 0.5 }, center = { 0.5, 0.5 }, right = { 1, 0.5 },
  bottom_left = { 0, 0 }, bottom = { 0.5, 0 }, bottom_right = { 1, 0 },
}
local ENTRANCES = { pop = "Pop", fade = "Fade", left = "Left", right = "Right", top = "Top", bottom = "Bottom" }
local COMMON = {
  name = true, shown = true, tag = true, layer = true, scale = true, rotation = true,
  at = true, pivot = true, offset = true, size = true, inset = true, span = true,
  opacity = true, clips = true, enter = true, delay = true, pulse = true,
}

local function lookup(choices, name, what)
  return choices[name] or error(("unknown %s %q"):format(what, tostring(name)))
end

function widget.anchor(at)
  return type(at) == "table" and at or lookup(ANCHORS, at or "center", "place")
end

-- One table of the fields of all those given; later ones hold.
function widget.merge(...)
  local merged = {}
  for _, fields in ipairs { ... } do
    for key, value in pairs(fields) do merged[key] = value end
  end
  return merged
end

-- Makes a widget of `build(options)`. `defaults` names its own options (false for none); any other is an error.
-- The list part of the caller's table arrives as `options.extras`.
function widget.define(defaults, build)
  return function(given)
    local options = widget.merge(defaults, { extras = {} })
    for key, value in pairs(given or {}) do
      if type(key) == "number" then
        table.insert(options.extras, value)
      elseif COMMON[key] or defaults[key] ~= nil then
        options[key] = value
      else
        error(("%s has no option %q"):format(given.name or defaults.name or "a widget", key), 2)
      end
    end
    return build(options)
  end
end

-- A size given as one number is a square.
function widget.size(options)
  local size = options.size
  return type(size) == "number" and { size, size } or size
end

local function stretched(inset)
  if type(inset) == "number" then inset = { inset, inset, inset, inset } end
  local left, top, right, bottom = table.unpack(inset)
  return {
    anchorMin = { 0, 0 }, anchorMax = { 1, 1 },
    offset = { (left - right) / 2, (bottom - top) / 2 }, size = { -left - right, -top - bottom },
  }
end

local function anchored(options)
  local x, y = table.unpack(widget.anchor(options.at))
  local wide, tall = options.span == "x", options.span == "y"
  return {
    anchorMin = { wide and 0 or x, tall and 0 or y }, anchorMax = { wide and 1 or x, tall and 1 or y },
    pivot = widget.anchor(options.pivot or options.at), offset = options.offset, size = widget.size(options),
  }
end

local function rect(options)
  local fields = (options.inset or not options.size) and stretched(options.inset or 0) or anchored(options)
  fields.opacity, fields.clips = options.opacity, options.clips
  return ui.Rect(fields)
end

-- The widget's object: its rectangle (or `options.frame`), its own parts, then the caller's.
function widget.object(options, parts)
  local entrance = options.enter and lookup(ENTRANCES, options.enter, "entrance")
  return object {
    name = options.name or nil, shown = options.shown, tag = options.tag, layer = options.layer,
    position = options.position or nil, rotation = options.rotation, scale = options.scale,
    options.frame or rect(options),
    parts or false,
    entrance and ui.Entrance { kind = entrance, delay = options.delay } or false,
    options.pulse and ui.Pulse(options.pulse == true and { swell = 0.05 } or widget.merge(options.pulse)) or false,
    options.extras or false,
  }
end

-- The `keys` of a control from a `key` option: one name or a list, with "1" for "Digit1".
function widget.keys(key)
  local keys = {}
  for index, name in ipairs(type(key) == "table" and key or { key or nil }) do
    keys[index] = tostring(name):match("^%d$") and "Digit" .. name or name
  end
  return keys
end

return widget
