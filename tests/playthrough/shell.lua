-- A new player unlocks every mode, earns and spends coins, reaches each game's door, and finds it all kept.
local menus = require "lib.menus"

local DOORS = {
  { "shoot", "L0" }, { "fight", "L1" }, { "transform", "L2" }, { "city_rescue", "L345" }, { "animal_rescue", "L345" },
  { "stunt", "L345" }, { "puzzle", "L6" },
}

local function expect(key, value)
  assert(setting(key) == value, ("%s is %s, not %s"):format(key, setting(key), value))
end

local function walk_to_door(game, door, choices)
  tap "Play"
  menus.wait_for_scene "Mode"
  menus.choose_mode(game)
  if choices.opens_on then
    local shown = component("Cars_Selection").Cars_Model[choices.opens_on]
    assert(shown.active, "the ambulance shop does not open on the ambulance bought")
  end
  menus.choose_player(game, choices)
  menus.choose_level(game, 1)
  menus.wait_until(function() return has_text " Done " end, 8, "a full bar, after the advert before the game")
  assert(find(door).active, game .. " did not show " .. door)
  assert(find(door):component("Loading_Bar").Next_Scene == menus.games[game].scene)
  expect("Current_Mode", menus.games[game].card)
end

menus.launch()
expect("GDPRConsentAd", 1)
expect("pp_Done", 1)
assert(has_text "$ 100")

tap "Gift"
tap "Claim"
local gift = setting "Today"
assert(gift >= 1 and gift <= 99 and not can_tap "Claim")
menus.watch_advert() -- the doubling that follows the gift
key "Escape"
for _ = 1, 3 do
  menus.tap "FreeCoins"
  menus.watch_advert()
end
local doubled = (100 + gift) * 2
expect("TotalCoins", doubled + 1500)

for _, entry in ipairs(DOORS) do
  local game, door = table.unpack(entry)
  local shopping = game == "city_rescue" or game == "animal_rescue"
  local choices = shopping and { vehicle = 2, hero = 2, opens_on = game == "animal_rescue" and 2 } or {}
  walk_to_door(game, door, choices)
  menus.launch()
  if shopping then
    expect("CurrentVehicle", 1)
    expect("RS_Player", "Spider")
    expect("RS_Number", 2)
    expect("TotalCoins", doubled) -- the second visit finds both owned
  end
end

for card = 0, 6 do expect("Mn_" .. card, 1) end
tap "Gift"
assert(not can_tap "Claim" and has_text("$ " .. gift), "the gift was forgotten")
