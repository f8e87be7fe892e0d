-- The stunt hero's own moves: the dive, the pose on the car and the four dances at the finish.

local common = require "art.people.clips"
local graph = require "art.animation.graph"
local motion = require "art.people.motion"
local pose = require("art.people.pose").new
local stances = require "art.people.stances"

local spread = pose(stances.stand, {
  hips = 80, head = -45, arms = { 20, 100 }, elbows = 35, legs = { -10, 18 }, knees = 45,
})
local surfing = pose(stances.guard, { torso = { 12, 20, 0 }, arms = { 10, 80 }, elbows = 15 })
local charging = pose(stances.crouch, { hands = { 0.08, 0.8, 0.4 } })
local triumph = pose(stances.stand, { torso = -12, head = -20, arms = { 0, 150 }, elbows = 10 })
local flexing = pose(stances.stand, { torso = -6, arms = { 0, 95, 90 }, elbows = 105 })

local function falling_by(depth, ahead) return pose(spread, { at = { 0, -depth, ahead } }) end

local clips = motion.collect {
  dive = {
    { 0, stances.stand }, { 0.45, stances.crouch }, { 0.9, falling_by(-0.7, 1.8), "out" },
    { 2, falling_by(7, 5), "in" },
  },
  skydive = { loop = true, length = 0.6, { 0, spread }, { 0.3, pose(spread, { arms = { 28, 92 }, knees = 60 }) } },
  surf = { loop = true, length = 1, { 0, surfing }, { 0.5, pose(surfing, { torso = { 16, 26, 6 } }) } },
  magic = { { 0, surfing }, { 0.4, charging }, { 0.7, triumph, "back" }, { 2.4, triumph }, { 3, surfing } },
  flex = {
    loop = true, length = 2, { 0, flexing }, { 0.5, pose(flexing, { torso = { -6, 30, 0 } }) }, { 1.2, triumph },
  },
}

local function rider_graph()
  local states = {
    parameters = { Magic = false, Random = 0 },
    { "Ride", clips.surf },
    { "Magic", clips.magic, during = "Magic" },
    transitions = {},
  }
  for number, dance in ipairs { common.dance, common.cheer, clips.flex, common.wave } do
    states[#states + 1] = { "Dance" .. number, dance }
    states.transitions[number] = { { "Ride", "Magic" }, "Dance" .. number, "Random == " .. number }
  end
  return graph.new(states)
end

return {
  rider = rider_graph(),
  diver = graph.playing(clips.dive),
  faller = graph.new {
    parameters = { Land = false }, { "Fall", clips.skydive }, { "Land", common.land, during = "Land" },
  },
}
