-- Walks the menus as a player does. See docs/shell.md.
local menus = {}

local OFFER_SECONDS, ADVERT_SECONDS = 6, 3.5

-- Per game: its card, its scene, the key of its highest unlocked level, and the shop that comes before the hero's.
local GAMES = {
  shoot = { card = 0, scene = "GamePlay", unlocked = "FM_UnLock", city = true },
  fight = { card = 1, scene = "Fight", unlocked = "Level_Fight_Mode" },
  transform = { card = 2, scene = "GamePlay", unlocked = "FM_UnLock_Tf", city = true },
  city_rescue = { card = 3, scene = "Rescue", unlocked = "LevelLock", vehicles = "Car", heroes = true },
  animal_rescue = { card = 4, scene = "Rescue", unlocked = "LevelLock2", vehicles = "Car", heroes = true },
  stunt = { card = 5, scene = "Rescue", unlocked = "LevelLock3", vehicles = "StuntCar", heroes = true },
  puzzle = { card = 6, scene = "PuzzleGameplay", vehicles = "PuzzelCar" },
  open_world = { scene = "OpenWorld" },
}
menus.games = GAMES

--- Sits through the full-screen advert that is up, if there is one, and closes it.
function menus.close_advert()
  if not advert_showing() then return false end
  wait(ADVERT_SECONDS)
  tap "AdvertClose"
  step(2)
  return true
end

--- Waits until `test` holds, sitting through any advert on the way.
function menus.wait_until(test, seconds, what)
  while true do
    wait_until(function() return advert_showing() or test() end, seconds or 20, what)
    if not menus.close_advert() then return end
  end
end

function menus.wait_for_scene(name)
  menus.wait_until(function() return scene() == name end, 20, "the scene " .. name)
end

--- Taps a control as soon as it can be tapped.
function menus.tap(control, seconds)
  menus.wait_until(function() return can_tap(control) end, seconds, tostring(control))
  tap(control)
end

--- After a tap on a rewarded offer: waits out its cover, watches the advert and closes it.
function menus.watch_advert()
  wait_until(advert_showing, OFFER_SECONDS + 2, "the advert")
  menus.close_advert()
end

--- Launches the app and goes to the main menu, accepting what a first run asks.
function menus.launch()
  launch()
  repeat
    local function ready() return scene() == "MainMenu" or can_tap "ConsentAgree" or can_tap "Accept" end
    menus.wait_until(ready, 20, "the main menu")
    for _, answer in ipairs { "ConsentAgree", "Accept" } do
      if can_tap(answer) then tap(answer) end
    end
  until scene() == "MainMenu"
  menus.tap "Later"
end

--- On the mode scroller: picks a game, unlocking it if need be, and goes on to the player panel.
function menus.choose_mode(game)
  scroll_to(game)
  tap(game)
  if can_tap "Unlock" then
    tap "Unlock"
    menus.watch_advert()
  end
  menus.tap "Select"
  menus.wait_for_scene "Player"
end

--- In a shop: browses to an item, from 1, buys it if need be, and selects it. A shop that opens on the item chosen
--- last is named by its class, and turned on until the wanted model shows.
function menus.choose_item(item, shop)
  if shop then
    local models = component(shop).Cars_Model
    while not models[item or 1].active do tap "Next" end
  else
    for _ = 2, item or 1 do tap "Next" end
  end
  if can_tap "Buy" then tap "Buy" end
  tap "Select"
  step(2)
end

--- On the player panel: picks `vehicle` and `hero` where the game has them, and goes on to the level screen.
function menus.choose_player(game, options)
  local about = GAMES[game]
  if about.vehicles then menus.choose_item(options.vehicle, about.vehicles == "Car" and "Cars_Selection") end
  if about.heroes then menus.choose_item(options.hero) end
  if about.city then tap("Suit" .. (options.hero or 1)) end
  if not about.vehicles then tap "Select" end
  menus.wait_for_scene "Level"
end

--- On the level screen: picks a level, from 1, and presses play, which shows the game's loading panel.
function menus.choose_level(game, level)
  step(2)
  if can_tap "NotNow" then
    tap "NotNow"
    wait_until(function() return not can_tap "NotNow" end, 2, "the offer to close")
  end
  if game ~= "fight" then
    local cell = GAMES[game].city and "Grid/" .. level - 1 or "Level" .. level
    if not can_tap(cell) then scroll_to(cell) end
    tap(cell)
  end
  menus.tap "Play"
end

--- Stores the progress of a player who has reached `level` and owns `vehicle` and `hero`. Call it before launching.
function menus.set_progress(game, options)
  local about = GAMES[game]
  if about.card then set_setting("Mn_" .. about.card, 1) end
  if about.unlocked then set_setting(about.unlocked, (options.level or 1) - 1) end
  if about.vehicles and (options.vehicle or 1) > 1 then set_setting(about.vehicles .. options.vehicle - 1, 1) end
  if about.heroes and (options.hero or 1) > 1 then set_setting("Robo" .. options.hero - 1, 1) end
  for key, value in pairs(options.settings or {}) do set_setting(key, value) end
end

--- From a save that holds the progress of a player who has reached the level (`set_progress`), through a first run's
--- questions, to the press that opens a game. Options, all from 1: level, vehicle, hero; and settings, a table of
--- further stored values.
function menus.to_door(game, options)
  menus.set_progress(game, options)
  menus.launch()
  if game == "open_world" then
    tap "OpenWorld"
  else
    tap "Play"
    menus.wait_for_scene "Mode"
    menus.choose_mode(game)
    menus.choose_player(game, options)
    menus.choose_level(game, options.level or 1)
  end
end

--- The same, and on to the game's first frame.
function menus.start(game, options)
  menus.to_door(game, options or {})
  menus.wait_for_scene(GAMES[game].scene)
end

--- After a win in the city or rescue scene: passes the rate-us question, waits for the count-up, and taps `button`,
--- "Next" or "Home".
function menus.leave_results(button)
  local control = "RewardPanel/Window/Buttons/" .. button
  local function rating() return has_text "RATE US" end
  menus.wait_until(function() return rating() or can_tap(control) end, 40, "the level's results")
  if rating() then menus.tap "Later" end
  menus.tap(control, 40)
end

return menus
