-- The hero's suits: one figure, whose colours a material swaps.
local catalogue = require "shell.catalogue"
local looks = require "art.people.looks"
local pictures = require "shell.pictures"

local skins = { LOOK = catalogue.suits[1].look }

local function material(look)
  local worn, wanted, swaps = looks.parameters(skins.LOOK), looks.parameters(look), {}
  for index, part in ipairs { "suit", "armour", "accent", "light" } do
    swaps[index] = { from = worn[part], to = wanted[part] }
  end
  return render.Material { swaps = swaps }
end

for index, suit in ipairs(catalogue.suits) do
  skins[index] = { name = suit.name, material = material(suit.look), portrait = pictures.portrait(suit.look) }
end

--- A list of what `make(skin, index)` gives for each skin.
function skins.each(make)
  local made = {}
  for index, skin in ipairs(skins) do made[index] = make(skin, index) end
  return made
end

return skins
