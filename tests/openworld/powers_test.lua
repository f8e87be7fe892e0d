-- Every power hurts its target, by input alone. The targets are raiders and a car put in the hero's way.
local player = require "lib.open_world_player"

local pictures = arg[1]

local function picture(name)
  if pictures then screenshot(("%s/power_%s.png"):format(pictures, name)) end
end

player.open_town { crowd = false, police = false }
local hero, controller = player.hero, player.controller
local start = hero.position

-- A raider who holds his fire, so many metres up the avenue.
local function raider(ahead)
  hero.position = start
  local at = start + vec(0, 0, ahead)
  local body = spawn(("return require('openworld.people').raider(1, { %f, %f, %f })"):format(at.x, at.y, at.z))
  component("kits.FighterBrain", body).enabled = false
  body.shown = true
  wait(0.5)
  return body, component("KRV_AI_Enemy", body)
end

for _, case in ipairs {
  { "Punch", ahead = 1.3, left = 75, moment = 0.25 },
  { "Kick", ahead = 1.5, left = 65, moment = 0.32 },
  { "Web", ahead = 12, remains = "Webbing", moment = 0.35 },
  { "Fire", ahead = 12, remains = "Fire", moment = 0.6 },
  { "Fly", ahead = 4, remains = "Fire", moment = 0.7 },
} do
  local body, enemy = raider(case.ahead)
  tap(case[1])
  wait(case.moment)
  picture(case[1])
  wait(0.65)
  picture(case[1] .. "_after")
  wait(1.4)
  if case.left then
    assert(enemy._Health_Now == case.left, case[1] .. " leaves " .. enemy._Health_Now)
    destroy(body)
  else
    assert(not body.exists, case[1] .. " does not kill")
    assert(find(case.remains, find "Remains(Clone)").active, case[1] .. " leaves the wrong remains")
  end
  assert(not controller._HB_Allow_Damage, case[1] .. " leaves him invulnerable")
  wait(4)
end

local body = raider(15)
press "Laser"
wait(0.6)
picture "Laser"
wait(0.6)
release()
assert(not body.exists, "the laser does not kill")

body = raider(8)
local balance = setting "TotalCoins" or 0
press "Sprint"
player.steer(0)
wait(0.8)
picture "Sprint"
wait(1)
release()
local enemy = component("KRV_AI_Enemy", body)
assert(enemy._Health_Now == 45 and enemy.Fire, "a sprint does not burn")
player.run_to(start + vec(0, 0, 15), 0.5)
assert(setting "TotalCoins" > balance, "money does not pay")
destroy(body)

-- The crouch button holds the hero down until it is pressed again.
hero.position = start
wait(0.5)
local character = component "ThirdPersonCharacternew"
tap "Crouch"
wait(2)
picture "Crouch"
assert(character.m_Crouching and character.m_Crouch, "the crouch button does not hold a crouch")
tap "Crouch"
wait(0.5)
assert(not character.m_Crouching, "a second press does not stand him up")

-- A kick hurls a car down the street, where it blows up.
hero.position = start
local car = spawn(([[
  local car = require("art.vehicles").saloon {}
  return object { name = "Target", tag = "TrafficCar", layer = "Vehicle", position = { %f, %f, %f },
    physics.Body { mass = 1500 }, require("openworld.targets").vehicle { kind = "TrafficCar", model = "saloon" },
    object { tag = "Vehicle", physics.BoxCollider(car.hull),
      KRV_Ai_Collider { Ai_Collider = true, KRV_AI_Emy = ref "Target" } },
    car.object }
]]):format(start.x, start.y, start.z + 4))
wait(1)
tap "Hurl"
wait(1.2)
assert(car.position.z > start.z + 10, "the car is not hurled")
wait(1)
picture "Hurl"
assert(not car.exists and find "Wreck(Clone)", "the hurled car does not blow up")

-- The last web still flies; the next press only refills.
for _ = 1, controller.WC_Val do player.use "Web" end
assert(component("ui.Text", find "WebCount").text == "AD")
player.use "Web"
assert(controller.WC_Val == controller.WC_Max)

-- A laser that is let go on a wall stops all the same.
press "Laser"
step(3)
component("ThirdPersonInput_KRV").Building_In_Out = true
step(3)
release()
step(3)
assert(not controller._Lazer_Active and not component("GameStandard")._Lazer)
