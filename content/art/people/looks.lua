-- The ready-made looks, each modelled when first asked for.
local clip = require "art.animation.clip"
local lists = require "art.lists"
local p = require "art.palette"
local person = require "art.people.person"
local robot = require "art.people.robot"
local spider = require "art.people.spider"

local FAIR, TAN, BROWN, DARK = "#F7CFAE", "#E0A677", "#B5774C", "#84533A"
local BLACK_HAIR, BLOND, GINGER, GREY = "#2A2530", "#EBC15F", "#C4552B", "#D3D6DC"
local DENIM, UNIFORM = "#3E63A3", "#2C4A94"

-- Each entry is its maker and the maker's parameters.
local LOOKS = {
  robot_1 = { robot, armour = p.white, accent = p.orange, frame = p.charcoal, light = p.cyan, crest = "fin" },
  robot_2 = { robot, armour = p.teal, accent = p.white, frame = p.navy, light = p.yellow, crest = "wings" },
  robot_3 = { robot, armour = p.red, accent = p.silver, frame = p.black, light = p.lime, crest = "aerial" },
  robot_4 = { robot, armour = p.slate, accent = p.gold, frame = p.black, light = p.coral, crest = "horns" },

  spider_1 = { spider, suit = p.navy, armour = p.teal, accent = p.orange, light = p.yellow },
  spider_2 = { spider, suit = p.charcoal, armour = p.purple, accent = p.lime, light = p.mint },
  spider_3 = { spider, suit = p.slate, armour = p.white, accent = p.blue, light = p.cyan },
  spider_4 = { spider, suit = p.black, armour = p.gold, accent = p.crimson, light = p.white },

  man_1 = { person, top = p.red, bottom = DENIM, hair = "quiff", trims = { stripe = p.white } },
  man_2 = {
    person, skin = DARK, hair = "curly", hair_color = BLACK_HAIR, top = p.yellow, bottom = p.teal, legs = "shorts",
    shoes = p.red, trims = { backpack = p.blue },
  },
  man_3 = {
    person, skin = FAIR, hair_color = BLACK_HAIR, top = p.slate, sleeves = "long", bottom = p.slate, soles = p.black,
    cuffs = p.white, trims = { open = p.white, tie = p.red, collar = p.white },
  },
  man_4 = {
    person, size = 0.96, girth = 1.25, hair = "trimmed", hair_color = GREY, beard = true, top = p.cream,
    bottom = p.bark, soles = p.black, hat = "cap", hat_color = p.pine, trims = { braces = p.bark },
  },
  man_5 = {
    person, skin = TAN, hair = "trimmed", hat = "cap", hat_color = p.orange, top = p.green, sleeves = "long",
    bottom = p.charcoal, shoes = p.white, trims = { hood = p.pine },
  },
  woman_1 = {
    person, woman = true, size = 0.95, skin = FAIR, hair = "long", hair_color = BLOND, top = p.pink, bottom = DENIM,
    shoes = p.white,
  },
  woman_2 = {
    person, woman = true, size = 0.95, skin = BROWN, hair = "bun", hair_color = BLACK_HAIR, top = p.orange,
    sleeves = "none", bottom = p.orange, legs = "skirt", shoes = p.crimson, soles = p.crimson,
  },
  woman_3 = {
    person, woman = true, size = 0.96, hair = "ponytail", hair_color = GINGER, top = p.mint, bottom = p.purple,
    legs = "shorts", shoes = p.cyan,
  },
  woman_4 = {
    person, woman = true, size = 0.97, skin = TAN, hair = "long", hair_color = BLACK_HAIR, top = p.purple,
    sleeves = "long", bottom = p.charcoal, legs = "skirt", boots = true, soles = p.black, trims = { open = p.white },
  },
  child = {
    person, size = 0.62, head_size = 1.3, hair_color = GINGER, top = p.cyan, bottom = p.red, legs = "shorts",
    trims = { stripe = p.yellow },
  },

  police = {
    person, skin = TAN, hair = "trimmed", hat = "peaked", top = UNIFORM, belt = p.black, shoes = p.black,
    soles = p.black, muscle = 1.06, trims = { collar = p.sky, tie = p.black, pockets = p.navy, star = p.gold },
  },
  doctor = {
    person, skin = FAIR, top = p.white, sleeves = "long", coat = true, bottom = p.teal, shoes = p.white,
    gloves = p.sky, trims = { open = p.teal, collar = p.white, cross = p.blue },
  },
  nurse = {
    person, woman = true, size = 0.95, skin = BROWN, hair = "bun", hair_color = BLACK_HAIR, top = p.mint,
    bottom = p.mint, shoes = p.white, gloves = p.sky, trims = { cross = p.blue, collar = p.white },
  },
  worker = {
    person, skin = BROWN, girth = 1.1, muscle = 1.1, hair = "trimmed", hair_color = BLACK_HAIR, hat = "helmet",
    hat_color = p.yellow, top = p.orange, bottom = DENIM, belt = p.bark, boots = true, shoes = p.bark,
    soles = p.black, gloves = p.cream, trims = { stripe = p.white, braces = p.white },
  },

  sword_hero = {
    person, angry = true, muscle = 1.15, hair = "quiff", hair_color = p.white, mask = p.navy, top = p.purple,
    sleeves = "long", bottom = p.navy, belt = p.gold, gloves = p.silver, cuffs = p.cyan, boots = true,
    shoes = p.silver, trims = { hood = p.navy, stripe = p.cyan },
  },
  strong_hero = {
    person, angry = true, skin = "#8E9BB5", size = 1.2, girth = 1.3, muscle = 1.7, head_size = 0.9, hair = "mohawk",
    hair_color = p.orange, top = p.orange, sleeves = "none", bottom = p.navy, belt = p.gold, cuffs = p.gold,
    boots = true, shoes = p.slate, trims = { braces = p.navy },
  },

  thug_1 = {
    person, angry = true, muscle = 1.12, hair = "mohawk", hair_color = p.red, top = p.black, sleeves = "none",
    bottom = DENIM, belt = p.bark, cuffs = p.black, boots = true, soles = p.black, trims = { open = p.red },
  },
  thug_2 = {
    person, angry = true, skin = TAN, hair = "trimmed", hat = "beanie", hat_color = p.black, mask = p.crimson,
    top = p.slate, sleeves = "long", bottom = p.black, shoes = p.red, trims = { hood = p.charcoal },
  },
  thug_3 = {
    person, angry = true, skin = FAIR, girth = 1.15, muscle = 1.2, hair = "bald", beard = true, sunglasses = true,
    top = p.bark, sleeves = "long", bottom = p.charcoal, gloves = p.black, soles = p.black,
    trims = { open = p.white, collar = p.cream },
  },
  thug_4 = {
    person, angry = true, woman = true, size = 0.97, hair = "ponytail", hair_color = p.purple, top = p.crimson,
    sleeves = "none", bottom = p.black, belt = p.steel, gloves = p.black, cuffs = p.black, boots = true,
    shoes = p.crimson, soles = p.black,
  },
  brute = {
    person, angry = true, skin = TAN, size = 1.25, girth = 1.3, muscle = 1.65, head_size = 0.88, hair = "mohawk",
    hair_color = BLACK_HAIR, beard = true, top = p.crimson, sleeves = "none", bottom = p.charcoal, belt = p.black,
    cuffs = p.steel, boots = true, shoes = p.black, soles = p.steel, trims = { braces = p.black },
  },
}

return {
  names = clip.sorted_keys(LOOKS),
  parameters = function(name) return LOOKS[name] end,
  get = lists.memoised(function(name)
    local entry = assert(LOOKS[name], "no look named '" .. name .. "'")
    return entry[1](entry)
  end),
}
