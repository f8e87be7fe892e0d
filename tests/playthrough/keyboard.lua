-- keyboard.lua GAME LEVEL: the game's playthrough, with keys and a mouse in the place of its fingers. A control that
-- has a key is pressed by it, and a stick by W, A, S and D. The mouse does the rest, and holds one thing at a time.

local STICK_THRESHOLD = 0.38 -- Of the stronger axis: it cuts the circle into eight directions.

local touch_tap, touch_press, touch_release = tap, press, release
local held_keys, mouse_holds = {}, nil

local function key_of(control)
  local object = control
  if type(control) == "string" then object = find(control) end
  for _, part in ipairs(object and object.components or {}) do
    local has_keys, keys = pcall(function() return part.keys end)
    if has_keys and keys and keys[1] then return keys[1] end
  end
end

local function hold(name, down)
  if (held_keys[name] or false) ~= down then key(name, down) end
  held_keys[name] = down or nil
end

local function use_mouse(control)
  assert(not mouse_holds, ("%s has no key, and the mouse is on %s"):format(control, mouse_holds))
end

function tap(control)
  local name = can_tap(control) and key_of(control)
  if name then return key(name) end
  use_mouse(control)
  touch_tap(control)
end

function press(control)
  local name = key_of(control)
  if name then return hold(name, true) end
  use_mouse(control)
  mouse_holds = control
  touch_press(control)
end

function release(control)
  local name = control and key_of(control)
  if name then return hold(name, false) end
  if not control then
    while next(held_keys) do hold(next(held_keys), false) end
  end
  mouse_holds = nil
  touch_release(control)
end

function stick(_, x, y)
  local threshold = STICK_THRESHOLD * math.max(math.abs(x), math.abs(y))
  hold("A", x < -threshold)
  hold("D", x > threshold)
  hold("S", y < -threshold)
  hold("W", y > threshold)
end

local game = arg[1]
arg = { arg[2] }
require(game)
