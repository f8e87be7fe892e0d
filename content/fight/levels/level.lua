-- One level, from 1: its scenery, items and waves. Built when the level is shown.

local challenge = require "fight.levels.challenge"
local enemies = require "fight.fighters.enemies"
local environment = require "art.environment"
local hud = require "fight.screens.hud"
local items = require "fight.levels.items"
local plans = require "fight.levels.plans"
local scenery = require "fight.levels.settings"

local AREA = 20 -- metres from one gate to the next
local LANES = { 0.3, -1.1, 1.2, -0.4, 0.8 }
local SETTING, SKY, FIRST_WAVE = 1, 2, 3
local MOONLIGHT = 2.2 -- bright enough to tell the fighters apart
local CRATE_DEPTH = -2 -- against the back of the street, out of the lanes that the foes come along

-- Enemies start out of sight, most ahead of the hero. From the second area on every third comes from behind.
local function place(area, index)
  local entry = -(area - 1) * AREA
  local x = area > 1 and index % 3 == 0 and entry + 8 + index / 2 or entry - 9 - index * 1.3
  return { x, 0.02, LANES[(index - 1) % #LANES + 1] }
end

-- A boss makes its entrance where it starts, out of the hero's reach until it steps out or has stood there a while.
local ENTRANCE_SIZE = { 4, 4, 6 }

local function boss_entrance(at)
  return object { name = "BossEntrance", position = { at[1], 0, 0 },
    physics.BoxCollider { size = ENTRANCE_SIZE, center = { 0, ENTRANCE_SIZE[2] / 2, 0 }, isTrigger = true },
    EnemyLayerChanger {},
  }
end

local function wave(number, area, letters)
  local gate = object { name = "Gate", position = { -area * AREA, 0, 0 },
    physics.BoxCollider { size = { 1, 14, 12 }, center = { -0.5, 6, 0 }, friction = 0 },
  }
  local pause = letters:find("+", 1, true)
  local record = {
    WaveName = "Wave " .. area, AreaCollider = gate, EnemyList = {}, crateOne = pause ~= nil,
    OnEnemiesCount = pause and pause - 1,
  }
  local entrances = {}
  for letter in letters:gmatch "%a" do
    local index = #record.EnemyList + 1
    local variant = letter == "B" and number // 5 + area or index
    record.EnemyList[index] = enemies.build(letter, number, variant, place(area, index))
    if letter == "B" then entrances[#entrances + 1] = boss_entrance(place(area, index)) end
  end
  return record, { gate, record.EnemyList, entrances }
end

local TRAINING_LEVEL = 1 -- where a bag stands by the start to try the blows on
local DUMMY_PLACE = { 2.5, 0, -1.2 } -- behind the start, out of the way to the crates

-- Each area ends with first aid, and every other one with a weapon too, in crates against the shop fronts and past
-- the place where its foes are met.
local function supplies(number, area)
  local entry = -(area - 1) * AREA
  return {
    items.breakable("crate", { entry - AREA + 4, 0, CRATE_DEPTH }, items.health),
    (number + area) % 2 == 0
      and items.breakable("barrel", { entry - AREA + 8, 0, CRATE_DEPTH }, items.weapons[number % 2 + 1]),
  }
end

return function(number)
  local plan, waves, placed = plans[number], {}, {}
  for area = 1, #plan - FIRST_WAVE + 1 do
    waves[area], placed[area] = wave(number, area, plan[FIRST_WAVE + area - 1])
    table.insert(placed[area], supplies(number, area))
  end
  return {
    environment.outdoors {
      sky = plan[SKY], shadow_distance = 30,
      sun = { rotation = { 48, 205, 0 }, intensity = plan[SKY] == "night" and MOONLIGHT or nil },
    },
    scenery(plan[SETTING], #waves * AREA),
    object { name = "Waves",
      EnemyWaveSystem {
        EnemyWaves = waves, MaxAttackers = challenge.of(number).attackers, activateSlowMotionOnLastHit = true,
        effectDuration = 0.8,
      },
    },
    placed,
    number == TRAINING_LEVEL and items.training_dummy(DUMMY_PLACE) or false,
    hud.banner(number),
  }
end
