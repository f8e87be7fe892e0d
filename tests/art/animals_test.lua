-- Every animal can play every clip, and walks on the ground without sliding.
local SPECIES = { "dog", "cat", "sheep", "gazelle", "zebra", "crocodile", "elephant", "tiger", "lion", "bear" }
local FOOT_TOLERANCE = 0.04 -- of the body's height

local function walker(species)
  return spawn(([[
    local animal, clips = require "art.animals.animal", require "art.animals.clips"
    return animal.new {
      species = "%s", clips = { "Walk", table.unpack(clips.names) },
      kits.WaypointMover { points = { { 0, 0, 0 }, { 0, 0, 100 } }, speed = animal.speed("%s", "Walk") },
    }
  ]]):format(species, species))
end

--- The longest time, in frames, for which a foot stays where it is.
local function longest_foothold(foot, tolerance)
  local anchor, held, longest = foot.position, 0, 0
  for _ = 1, 180 do
    step(1)
    held = held + 1
    if (foot.position - anchor):length() > tolerance then anchor, held = foot.position, 0 end
    longest = math.max(longest, held)
  end
  return longest
end

for _, species in ipairs(SPECIES) do
  local beast = walker(species)
  local body = beast:find("Body")
  local height = body.position.y
  for _, leg in ipairs { "FrontLeft", "HindRight" } do
    local foot = beast:find(("Body/%sLeg/%sShin/%sFoot"):format(leg, leg, leg))
    assert(longest_foothold(foot, FOOT_TOLERANCE * height) >= 15, species .. " slides on its " .. leg .. " foot")
  end

  beast:component("anim.ClipPlayer"):play("Death")
  wait(2)
  assert(body.up.y < 0.2, species .. " does not fall over")
  beast:component("anim.ClipPlayer"):play("Get Up")
  wait(2.5)
  assert(body.up.y > 0.99 and body.position.y > 0.9 * height, species .. " does not get up")
  destroy(beast)
end
