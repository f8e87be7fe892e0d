-- A figure by the name of its look, in the form that `content.Deferred` takes.
local people = require "art.people"

return function(look) return people.figure(look, { name = "Figure" }) end
