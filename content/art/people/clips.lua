-- The clips that all people share, by name: clips.walk, clips.variant("punch", { events = ... }), clips.names.
local clip = require "art.animation.clip"
local everyday = require "art.people.clips.everyday"
local fighting = require "art.people.clips.fighting"
local motion = require "art.people.motion"
local moving = require "art.people.clips.moving"

return motion.collect(clip.with(moving, fighting, everyday))
