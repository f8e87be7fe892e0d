-- How a level's foes grow from the first level to the last: stronger, quicker to strike again, readier to block, and
-- more of them at the hero at once. Past the first few levels a fighter who only punches is blocked and worn down.

local LAST_LEVEL = 30

local challenge = {}

-- How many of a wave may fight the hero at once, from the level on.
local ATTACKERS = { { 1, 1 }, { 4, 2 }, { 8, 3 }, { 16, 4 } }

--- The level's growth, from 1.
function challenge.of(level)
  local way = (level - 1) / (LAST_LEVEL - 1)
  local share = way ^ 0.8 -- the first steps of skill are the steepest
  local harm = way ^ 1.3 -- and the blows grow most at the end
  local attackers = 1
  for _, step in ipairs(ATTACKERS) do
    if level >= step[1] then attackers = step[2] end
  end
  return {
    health = 1 + 1.2 * share, -- times the first level's health
    damage = 1 + 3 * harm, -- times the first level's damage
    guard = 45 * share, -- added to the chance in a hundred that a foe blocks a blow
    pause = 1 - 0.5 * share, -- times the first level's pause between two attacks
    attackers = attackers,
  }
end

return challenge
