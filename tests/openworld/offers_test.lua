-- The offers, the maps and the ways out, in the launched game.
local menus = require "lib.menus"
local player = require "lib.open_world_player"

local pictures = arg[1]
local LARGEST_BALANCE = 2147483647

local function picture(name)
  wait(0.5)
  if pictures then screenshot(("%s/screen_%s.png"):format(pictures, name)) end
end

local function sent(event)
  for _, name in ipairs(events()) do
    if name == event then return true end
  end
end

-- Stored choices out of range, as the city game may leave them, give the first hero.
player.start(3, { TotalCoins = 600000000, Spider_Number = 7, Spider_Mat_Number = -2 })
local controller, health = player.controller, component "VN_Health"
assert(player.hero.active and setting "Spider_Mat_Number" == 0)
assert(sent "M_Zelka_Mission_Clear" and sent "M_Zelka_OpenWorld_1_Str")
health._H30s_Done = true

tap "Skins"
picture "skins"
tap "SkinPanel/Window/Body/Row/Choice3"
menus.watch_advert()
assert(setting "Spider_Mat_Number" == 2)
-- The button shows the suit worn, whose portrait keeps the choice a moment after it appears.
wait(0.5)
assert(find("Skins/Skin3").active and setting "Spider_Mat_Number" == 2)
picture "new_skin"

menus.tap "DoubleNow"
menus.watch_advert()
assert(setting "TotalCoins" == 1200000000)
component("Game_2x_Coins").g2xc_Current = 1
wait(2)
picture "coins"
menus.tap "CoinPanel/Window/Buttons/Double"
menus.watch_advert()
assert(setting "TotalCoins" == LARGEST_BALANCE)
set_setting("TotalCoins", 450)

local call, called = component "Traffic_Work", nil
for choice = 1, 2 do
  menus.tap "Garage"
  picture "garage"
  tap("GaragePanel/Window/Body/Row/Choice" .. choice)
  menus.watch_advert()
  wait(0.5)
  assert(call.xXx_T and not (called and called.exists), "a call does not replace the last vehicle")
  called = call.xXx_T
end
-- A called car wears one coat on its body and on both doors' panels.
local function coat(part, slot)
  return component("render.MeshRenderer", called:find(part)).materials[slot + 1]
end
local body_coat = coat("Body", 0)
assert(body_coat and coat("Door", 2) == body_coat and coat("DoorRight", 2) == body_coat,
  "the car's doors are not in its coat")

-- He points the laser at nobody, lest the police come.
component("TPC_Obj").m_Lazer_Dammage = 0
for _, gauge in ipairs { "Laser", "Sprint" } do
  local fill = component("ui.Image", find(gauge .. "Gauge/Fill"))
  menus.wait_until(function() return can_tap(gauge) end)
  press(gauge)
  wait_until(function() return find(gauge .. "Panel").active end, 15, "the refill offer")
  release()
  picture(gauge)
  tap(gauge .. "Panel/Window/Buttons/Refill")
  menus.watch_advert()
  assert(fill.fill == 1 and not find(gauge .. "Panel").active)
end

menus.tap "MiniMap"
step(2)
local view = find "BigMapCamera"
assert((view.position - player.hero.position):flat():length() < 0.1, "the big map is not centred on the hero")
drag({ 640, 360 }, 0, -100, 0.2)
assert(view.position.z > player.hero.position.z + 40, "the map does not follow the finger")
for _ = 1, 3 do tap "ZoomIn" end
step(2)
assert(component("render.Camera", view).orthographicSize == -200)
picture "map"
key "Escape"
step(2)
assert(can_tap "Punch")

while not can_tap "HealthAlarm" do health:Health_Down() end
picture "alarm"
tap "HealthAlarm"
picture "health"
tap "HealthPanel/Window/Buttons/Refill"
menus.watch_advert()
assert(health._Current == 1 and player.hero.layer == "Player")

while health._Current > 0 do health:Health_Down() end
picture "empty"
menus.tap "EmptyPanel/Window/Buttons/Restart"
picture "defeat"
menus.wait_until(function() return not controller.exists end, 5, "the restart")
assert(sent "M_Zelka_OpenWorld_1_Restart_Health" and setting "TotalCoins" == 450)
picture "briefing"

player.drop()
wait_until(function() return can_tap "Phone" end, 60, "the phone to ring")
assert(find("PhoneHint").active, "a ringing phone does not say what it is for")
player.answer_phone()
assert(not find("PhoneHint").active, "the phone's hint outlasts the call")
local pond = vec(table.unpack(module("openworld.town").places.water.position))
local waded, failure = pcall(player.run, function() return pond end, function() return false end, 40, true)
assert(not waded and failure == player.FAILED and find("FailPanel").active, "the pond does not end the mission")
picture "fail"
menus.tap "FailPanel/Window/Buttons/Retry"

step(2)
player.drop()
tap "Pause"
picture "pause"
tap "PausePanel/Window/Buttons/Home"
menus.wait_for_scene "MainMenu"
assert(sent "M_Zelka_OpenWorld_1_Home_Pause")
