-- The gangs that hold the streets: from the second mission on they come round corners out of sight and go for the
-- hero, more of them, tougher, better aimed and quicker with each mission.
local model = require "art.model"
local shapes = require "art.shapes"
local townsfolk = require "openworld.people"

-- One row for each mission, the two of the story first; past the last row the last holds. `members` are on the
-- streets at once, each with `health`; one more comes `arrival` seconds after the last while there are fewer.
-- `attackInterval` is seconds between a member's blows or shots, `spread` degrees by which a shot may miss.
local LEVELS = {
  { members = 0 },
  { members = 1, health = 80, arrival = 25, attackInterval = 2.6, spread = 8, runSpeed = 3 },
  { members = 2, health = 90, arrival = 18, attackInterval = 2.4, spread = 7, runSpeed = 3.2 },
  { members = 2, health = 100, arrival = 16, attackInterval = 2.2, spread = 6, runSpeed = 3.4 },
  { members = 3, health = 100, arrival = 14, attackInterval = 2, spread = 6, runSpeed = 3.6 },
  { members = 3, health = 110, arrival = 12, attackInterval = 1.9, spread = 5, runSpeed = 3.8 },
  { members = 4, health = 120, arrival = 11, attackInterval = 1.8, spread = 5, runSpeed = 4 },
  { members = 4, health = 130, arrival = 10, attackInterval = 1.6, spread = 4, runSpeed = 4.2 },
  { members = 5, health = 140, arrival = 9, attackInterval = 1.5, spread = 4, runSpeed = 4.4 },
  { members = 5, health = 150, arrival = 8, attackInterval = 1.4, spread = 3, runSpeed = 4.6 },
  {
    members = 5, health = 160, arrival = 7, attackInterval = 1.35, spread = 3, runSpeed = 4.8,
    boss = true, bossHealth = 300,
  },
  {
    members = 5, health = 170, arrival = 6, attackInterval = 1.3, spread = 3, runSpeed = 5,
    boss = true, bossHealth = 340,
  },
}

-- A ring that shows whoever lays out the town where the gangs come from; it is hidden in play.
local guide = shapes.torus { radius = 1.5, thickness = 0.1, color = "#E0303080" }

-- Where the next one comes: a street corner out of the hero's sight.
local function corner()
  return object {
    name = "GangCorner",
    PolicePost {
      view = ref "HeroLens", nodes = { "Node" }, obstacles = { "Building", "Default" }, nearest = 25, farthest = 45,
    },
    model.part { name = "CornerGuide", mesh = guide, shadow = false },
    Only_Android { meshRenderer = { ref "CornerGuide" } },
  }
end

return function()
  return object {
    name = "Gangs",
    StreetGangs {
      _Player = ref "Hero", post = ref "GangCorner", members = townsfolk.gang, bossMember = townsfolk.gang_boss,
      levels = LEVELS,
    },
    corner(),
  }
end
