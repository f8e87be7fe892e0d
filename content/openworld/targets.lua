-- What makes a person or a vehicle something that the hero can aim at and hurt.
local kit = require "ui.kit"
local lists = require "art.lists"
local loot = require "openworld.loot"
local remains = require "openworld.remains"
local vehicles = require "art.vehicles"

local targets = {}

local SHARED = {
  _Health_TimeR = 0.1, _Health_Bar = ref "Aim/Bar/Fill", _Aim = ref "Aim", _RayCast = ref "AimPoint",
  _Health_Gat = 0.6, _Health_Obj = loot.health, _Die_Coin = loot.coin, _Die_Dollor = loot.money,
}

-- The health bar and the arrow over the hero's target, and the point that he aims at.
local function markers(middle, top)
  return {
    object { name = "AimPoint", position = { 0, middle, 0 } },
    kit.world_canvas {
      name = "Aim", shown = false, position = { 0, top + 0.45, 0 }, size = { 150, 70 }, scale = 0.008,
      kit.bar { at = "top", size = { 150, 24 } },
      kit.icon { icon = "menu-down", color = "danger", at = "bottom", size = 64, offset = { 0, -8 }, outline = 3 },
    },
  }
end

--- For a person's root. `fields` are those of its KRV_AI_Enemy.
function targets.person(look, height, fields)
  local own = { _Die_Effect = remains.of_person(look), GM_Human = true, Health_Damage = true, Force_Value = 1 }
  return { KRV_AI_Enemy(lists.with(lists.with(SHARED, own), fields)), markers(height * 0.62, height) }
end

--- For a vehicle's root. Options: kind (a flag of KRV_AI_Enemy), model (the name of its art.vehicles builder),
--- height (of the root above the road) and fields (further ones of KRV_AI_Enemy).
function targets.vehicle(options)
  local is_bike = options.kind:find "Bike" ~= nil
  local height = options.height or 0
  local left = remains.of_vehicle(options.model, height)
  local roof = is_bike and 1.8 or vehicles[options.model]({}).size[2]
  local fields = lists.with(SHARED, {
    [options.kind] = true, GM_Traffic = true, _Health_Max = is_bike and 60 or 100,
    _Die_Effect = left.wreck, Auto_Force = true, DestructableCar = left.hurled,
    FootForce_Allow = true, FF_Bike = is_bike, FootForce = 900, FootForce_Timer = 1.5, FootForce_Blast = true,
  })
  return { KRV_AI_Enemy(lists.with(fields, options.fields)), markers(0.9 - height, roof - height) }
end

return targets
