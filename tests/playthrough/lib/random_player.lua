-- A player who taps, drags and types at random, on a device that keeps getting in the way.
local menus = require "lib.menus"

local player = {}

local KEYS = {
  "W", "A", "S", "D", "Up", "Left", "Space", "LeftShift", "J", "K", "L", "E", "T",
  "Digit1", "Digit2", "Digit3", "Digit4", "Enter", "Backspace",
}
local WORDS = { "Ada", " ", "0", "Zoë", "%s{0}", ("long "):rep(20) }
local SIZES = { { 1280, 720 }, { 1024, 768 }, { 1680, 720 }, { 640, 360 }, { 1920, 1080 }, { 800, 800 } }
local REQUESTS = {
  "BannerLoad", "InterstitialLoad", "RewardedLoad", "AppOpenLoad", "AdvertShow", "PlacementLoad", "PlacementShow",
}
local BALANCES = { "TotalCoins", "Diamonds" }

local held_keys = {}

function player.pick(list) return #list > 0 and list[math.random(#list)] or nil end
local pick = player.pick

local function signed() return math.random() * 2 - 1 end

local function any_pixel()
  local size = screen_size()
  return { math.random() * size.x, math.random() * size.y }
end

local function is_way_out(path) return path:find "Pause$" or path:find "Home$" end

-- The ways out of a level are mostly passed over, or no level would be played for long.
local function any_control()
  local control = pick(controls())
  if not control or (is_way_out(control) and math.random(12) > 1) then return any_pixel() end
  return control
end

-- Holding starts by lifting fingers that have lost their control, which takes time and may change the screen.
local function hold(action)
  local ok, problem = pcall(action, any_control())
  if not ok and not tostring(problem):find("cannot press") then error(problem, 0) end
end

local function toggle_key()
  local name = pick(KEYS)
  held_keys[name] = not held_keys[name]
  key(name, held_keys[name])
end

local function leave_app()
  pause_app(true)
  step(math.random(30))
  pause_app(false)
end

local function change_outcome()
  set_outcome(pick(REQUESTS), pick { "Success", "Success", "Success", "Failure", "Empty" }, math.random() ^ 3 * 8)
end

local ACTIONS = {
  { weight = 32, run = function() tap(any_control()) end },
  { weight = 8, run = function() tap(any_pixel()) end },
  { weight = 8, run = function() drag(any_control(), signed() * 400, signed() * 300, math.random() * 0.4) end },
  { weight = 8, run = function() hold(press) end },
  { weight = 8, run = function() hold(function(control) stick(control, signed(), signed()) end) end },
  { weight = 10, run = function() release() end },
  { weight = 16, run = toggle_key },
  { weight = 2, run = function() wait(math.random() * 6) end },
  { weight = 2, run = function() type_text(pick(WORDS)) end },
  { weight = 1, run = function() key "Escape" end },
  { weight = 1, run = leave_app },
  { weight = 1, run = function() resize(table.unpack(pick(SIZES))) end },
  { weight = 1, run = function() set_device { reachability = pick { "None", "Carrier", "Local" } } end, arranges = true },
  { weight = 1, run = change_outcome, arranges = true },
}

--- Whether the player also takes the device offline and makes adverts fail. A playthrough cannot, once launched.
player.troubles_device = true

local function deal(arranging)
  local deck = {}
  for _, action in ipairs(ACTIONS) do
    if arranging or not action.arranges then
      for _ = 1, action.weight do table.insert(deck, action.run) end
    end
  end
  return deck
end
local decks = { [true] = deal(true), [false] = deal(false) }

local function balances()
  local amounts = {}
  for _, name in ipairs(BALANCES) do amounts[name] = math.tointeger(setting(name)) or 0 end
  return amounts
end

--- Plays for so many seconds, or until it has quit the game or `stop` holds. Adds its time per scene to `tally`.
function player.play(seconds, stop, tally)
  local finish = now() + seconds
  while now() < finish and not quit_requested() and not (stop and stop()) do
    local began, place, before = now(), scene(), balances()
    pick(decks[player.troubles_device])()
    wait(math.random() ^ 2 * 0.6)
    for name, amount in pairs(balances()) do
      assert(amount >= 0 or amount == before[name], ("%s fell to %d"):format(name, amount))
    end
    if tally then tally[place] = (tally[place] or 0) + now() - began end
  end
end

--- Prints the lines that tools/soak adds up.
function player.print_tally(tally)
  for place, seconds in pairs(tally) do print(("played %s %.0f"):format(place, seconds)) end
end

--- Lifts every finger and key.
function player.let_go()
  release()
  for _, name in ipairs(KEYS) do
    if held_keys[name] then key(name, false) end
  end
  held_keys = {}
end

--- Starts a new app on a device that is in order again.
function player.restart()
  restart()
  held_keys = {}
  resize(table.unpack(SIZES[1]))
  set_device { reachability = "Local" }
  for _, request in ipairs(REQUESTS) do set_outcome(request, "Success") end
end

local function tap_first(names)
  for _, name in ipairs(names) do
    if can_tap(name) then
      tap(name)
      return true
    end
  end
end

--- Taps the first of `names` that is there, or else anything, until `arrived` holds.
function player.find_way(names, arrived, what)
  local PATIENCE, MOST_SECONDS = 3, 180
  local give_up, idle = now() + MOST_SECONDS, 0
  while not arrived() do
    if now() > give_up then
      error(("no way to %s; the controls are: %s"):format(what, table.concat(controls(), ", ")), 2)
    end
    if tap_first { "AdvertClose" } or tap_first(names) then
      idle = 0
    elseif idle < PATIENCE then
      idle = idle + 1
    else
      tap(pick(controls()) or any_pixel())
    end
    wait(0.5)
  end
end

--- From anywhere to the main menu with nothing over it, by the screen's controls alone.
function player.go_home()
  player.let_go()
  local ways = { "ConsentAgree", "Accept", "Stay", "Later", "Home", "Skip", "Pause", "Close", "Back" }
  player.find_way(ways, function() return scene() == "MainMenu" and can_tap "Play" end, "the main menu")
end

--- Launches the app and walks into a game with whatever the menus offer first, whatever the save holds.
function player.enter(game)
  launch()
  player.go_home()
  if game == "open_world" then
    tap "OpenWorld"
  else
    tap "Play"
    menus.wait_for_scene "Mode"
    menus.choose_mode(game)
  end
  player.find_way({ "Select", "Play" }, function() return scene() == menus.games[game].scene end, game)
end

return player
