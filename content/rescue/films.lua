-- The films of the level rows. See docs/films.md.
local emergencies = require "rescue.emergencies"

--- Gives the hidden film of a row, or with `part` "aftermath" the shot that follows its call, if it has one.
return function(row, part)
  local emergency = assert(emergencies[row], "no emergency in that row")
  local name = emergency[part or "film"]
  if not name then return nil end
  local folder = emergency.species and "animals" or "city"
  local film = require(("rescue.films.%s.%s"):format(folder, name))
  return require("rescue.films.kit.production")(film(emergency), emergency.title)
end
