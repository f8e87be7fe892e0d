--- Gives the hidden film object of a level row. See docs/films.md.
local emergencies = require "rescue.emergencies"

return function(row)
  local emergency = assert(emergencies[row], "no emergency in that row")
  local folder = emergency.species and "animals" or "city"
  local film = require(("rescue.films.%s.%s"):format(folder, emergency.film))
  return require("rescue.films.kit.production")(film(emergency), emergency.title)
end
