-- monkey.lua SECONDS [SCENE]: taps, drags and types at random. It passes when nothing logs a fault.

local seconds, first_scene = tonumber(arg[1] or 60), arg[2]

local KEYS = {
  "W", "A", "S", "D", "Up", "Left", "Space", "LeftShift", "J", "K", "L", "E", "T",
  "Digit1", "Digit2", "Digit3", "Digit4", "Enter", "Escape", "Backspace",
}
local WORDS = { "Ada", " ", "0", "Zoë", "%s{0}", ("long "):rep(20) }

local held_keys = {}

local function pick(list) return #list > 0 and list[math.random(#list)] or nil end
local function signed() return math.random() * 2 - 1 end

local function any_pixel()
  local size = screen_size()
  return { math.random() * size.x, math.random() * size.y }
end

local function any_control() return pick(controls()) or any_pixel() end

-- Holding starts by lifting fingers that have lost their control, which takes time and may change the screen.
local function hold(action)
  local control = any_control()
  local ok, problem = pcall(action, control)
  if not ok and not tostring(problem):find("cannot press") then error(problem, 0) end
end

local function toggle_key()
  local name = pick(KEYS)
  held_keys[name] = not held_keys[name]
  key(name, held_keys[name])
end

local ACTIONS = {
  { weight = 8, run = function() tap(any_control()) end },
  { weight = 2, run = function() tap(any_pixel()) end },
  { weight = 2, run = function() drag(any_control(), signed() * 400, signed() * 300, math.random() * 0.4) end },
  { weight = 2, run = function() hold(press) end },
  { weight = 2, run = function() hold(function(control) stick(control, signed(), signed()) end) end },
  { weight = 3, run = function() release() end },
  { weight = 4, run = toggle_key },
  { weight = 1, run = function() type_text(pick(WORDS)) end },
}

local deck = {}
for _, action in ipairs(ACTIONS) do
  for _ = 1, action.weight do table.insert(deck, action.run) end
end

local function start()
  held_keys = {}
  launch()
  if first_scene then load_scene(first_scene) end
end

start()
local visited, played = {}, 0
while played < seconds do
  local before = now()
  pick(deck)()
  wait(math.random() ^ 2 * 0.6)
  played = played + now() - before
  if not visited[scene()] then
    visited[scene()] = true
    print(("%6.1f s  %s"):format(played, scene()))
  end
  if quit_requested() then start() end
end
