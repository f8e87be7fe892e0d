-- The colours of the hero's forms and of his enemies, and the materials that repaint the forms.
local looks = require "art.people.looks"
local palette = require "art.palette"

local livery = {}

--- The looks of the hero's suits, in the order of the menu.
livery.SUITS = { "spider_1", "spider_2", "spider_3", "spider_4" }
local SUITS = livery.SUITS

--- Every form wears the colours of the hero's first suit.
livery.HERO_LOOK = SUITS[1]
local worn = looks.parameters(livery.HERO_LOOK)
livery.armour, livery.accent, livery.frame, livery.light = worn.armour, worn.accent, worn.suit, worn.light

livery.enemy = { armour = palette.red, accent = palette.charcoal, frame = palette.slate, light = "#FFE14D" }

--- The shades of the armour that the vehicle models mix for themselves.
local function shades(color)
  return { color, palette.lighter(color, 0.1), palette.darker(color, 0.15), palette.darker(color, 0.2) }
end

local function repaint(look)
  local wanted, swaps = looks.parameters(look), {}
  for index, shade in ipairs(shades(worn.armour)) do
    swaps[index] = { from = shade, to = shades(wanted.armour)[index] }
  end
  for _, part in ipairs { "suit", "accent", "light" } do
    table.insert(swaps, { from = worn[part], to = wanted[part] })
  end
  return render.Material { swaps = swaps }
end

--- One material for each suit of the menu.
livery.skins = {}
for index, suit in ipairs(SUITS) do livery.skins[index] = repaint(suit) end

--- The paints of the raiders' robots: their own red, and two others, so that a pack is not one model many times.
livery.raider_paints = {}
for index, armour in ipairs { livery.enemy.armour, palette.crimson, palette.purple } do
  local swaps = {}
  for shade, from in ipairs(shades(livery.enemy.armour)) do
    swaps[shade] = { from = from, to = shades(armour)[shade] }
  end
  livery.raider_paints[index] = render.Material { swaps = swaps }
end

--- The renderers in a description that have no material of their own, and so take a skin.
function livery.painted(description, found)
  found = found or {}
  for _, part in ipairs(description) do
    if type(part) == "table" and type_of(part) == "render::MeshRenderer" then
      if not part.material then table.insert(found, part) end
    elseif type(part) == "table" then
      livery.painted(part, found)
    end
  end
  return found
end

return livery
