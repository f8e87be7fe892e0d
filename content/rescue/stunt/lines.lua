-- The line of each stunt track; see route.lua.

local route = require "rescue.stunt.route"

local lines = {}
for number, track in ipairs(require "rescue.stunt.tracks") do lines[number] = route.lay(track) end
return lines
