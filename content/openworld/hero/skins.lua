-- The hero's suits: one figure, whose colours a material swaps.
local catalogue = require "shell.catalogue"
local livery = require "art.mechs.livery"
local pictures = require "shell.pictures"

local skins = { LOOK = livery.HERO_LOOK }

for index, suit in ipairs(catalogue.suits) do
  skins[index] = { name = suit.name, material = livery.skins[index], portrait = pictures.portrait(suit.look) }
end

--- A list of what `make(skin, index)` gives for each skin.
function skins.each(make)
  local made = {}
  for index, skin in ipairs(skins) do made[index] = make(skin, index) end
  return made
end

return skins
