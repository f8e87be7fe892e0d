-- How each kind of person takes being hurt, and what a death leaves.
local player = require "lib.open_world_player"

local pictures = arg[1]

player.open_town { crowd = false, police = false }
local health = component "VN_Health"

-- A person of the crowd, of that kind, at a point.
local function person(kind, at)
  return spawn(([[
    local with = require("art.lists").with
    for _, model in ipairs(require("openworld.people").crowd) do
      if model.name == %q then
        return object(table.move(model, 1, #model, 1, with(model, { position = { %f, %f, %f } })))
      end
    end
  ]]):format(kind, at.x, at.y, at.z))
end

-- A person of the crowd whose health has just fallen to where he reacts.
local function wounded(kind)
  local body = person(kind, player.hero.position + vec(1, 0, 7))
  wait(0.5)
  local enemy = component("KRV_AI_Enemy", body)
  enemy:TakeHealth(enemy._Health_Max - enemy._Fire_Val)
  enemy:TakeHealth(1000)
  assert(enemy._Health_Now == enemy._Fire_Val, kind .. " is not invulnerable")
  return body, enemy
end

for _, kind in ipairs { "Human", "Police" } do
  local body, enemy = wounded(kind)
  wait(1.5)
  local from = body.position
  if pictures then screenshot(("%s/people_%s.png"):format(pictures, kind)) end
  wait(1)
  assert((body.position - from):length() > 3, kind .. " does not flee")
  body.position = from
  wait(10)
  assert(enemy._Health_Now == enemy._Health_Max and component("nav.Agent", body).speed < 2, kind .. " flees for good")
  destroy(body)
end

for _, kind in ipairs { "Human_Fight", "Human_Sword", "Human_Pistol", "Human_Boss", "Police_Gun" } do
  health:Btn_Call_Health(1)
  local body, enemy = wounded(kind)
  wait_until(function() return health._Current < 1 end, 12, kind .. " to hit back")
  if pictures then screenshot(("%s/people_%s.png"):format(pictures, kind)) end
  wait(4)
  enemy:TakeHealth(1000)
  step(2)
  assert(not body.exists and find("Socket5/Star5").shown == (kind == "Police_Gun"), kind .. " gives the wrong stars")
  wait(7)
end

-- One whom a car has run over lies limp: a blow that would have made him fight back leaves him so.
local at = player.hero.position + vec(5, 0, 9)
local victim = person("Human_Pistol", at)
wait(0.5)
spawn(([[return object {
  tag = "Vehicle", position = { %f, %f, %f },
  physics.Body { mass = 1500, useGravity = false, velocity = { 0, 0, 16 } }, physics.BoxCollider { size = { 1.8, 1, 4 } },
}]]):format(at.x, at.y + 0.9, at.z - 5))
wait_until(function() return not component("AICharacterControl", victim) end, 3, "the car to run him over")
local limp = component("KRV_AI_Enemy", victim)
limp:TakeHealth(limp._Health_Max - limp._Fire_Val)
step(5)
assert(not component("kits.FighterBrain", victim).enabled, "a body that was run over fights back")

-- Only a hero in need is left health.
assert(#tagged "Health" == 0)
while health._Current > 0.5 do health:Health_Down() end
local _, enemy = wounded "Human"
wait(4.1)
enemy:TakeHealth(1000)
assert(player.approach(tagged("Health")[1], 0) and health._Current > 0.7, "first aid does not heal")
