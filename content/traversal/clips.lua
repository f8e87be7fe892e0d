-- The clips of climbing and rope moves, for the human rig.
local lists = require "art.lists"
local motion = require "art.people.motion"

return motion.collect(lists.with(require "traversal.clips.climbing", require "traversal.clips.ropes"))
