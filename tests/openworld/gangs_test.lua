-- The gangs by mission, whose corner's guide ring is hidden in play: none in the first, and from then on more of
-- them, tougher, with a boss in the last ones, who take a hero who stands still apart faster.
local player = require "lib.open_world_player"

local WATCH_SECONDS = 120
local HALF = 0.5

-- The people who are fighting the hero now, and whether a boss is among them.
local function fighters()
  local count, boss = 0, false
  for _, person in ipairs(tagged "Human") do
    local enemy = component("KRV_AI_Enemy", person)
    if enemy and enemy._Fire_Active and not enemy.Die then
      count = count + 1
      boss = boss or enemy.Human_Boss
    end
  end
  return count, boss
end

-- Starts a mission and lets the hero stand still, turning down the offers of health: the most fighters at once,
-- whether a boss came, and the seconds until half his health was gone.
local function stand_through(level)
  player.start(level)
  if level > 2 then player.answer_phone() else player.chat() end
  local health, began = component "VN_Health", now()
  local most, boss_came, halved = 0, false, nil
  while now() - began < WATCH_SECONDS and not halved do
    player.pass(30)
    local count, boss = fighters()
    most, boss_came = math.max(most, count), boss_came or boss
    if health._Current <= HALF then halved = now() - began end
  end
  return { most = most, boss = boss_came, halved = halved }
end

local first = stand_through(1)
local guide = component("render.MeshRenderer", find "CornerGuide")
assert(not guide.enabled, "the gangs' guide ring shows in play")
assert(first.most == 0 and not first.halved, "a gang comes in the first mission")

local early, last = stand_through(3), stand_through(12)
assert(early.most >= 1 and early.halved and not early.boss, "the gangs of an early mission")
assert(last.most > early.most and last.boss, "the last missions bring no more fighters, or no boss")
assert(last.halved * 2 <= early.halved, ("a hero lasts %.0f s at the last mission, %.0f s at an early one"):format(
  last.halved, early.halved))
