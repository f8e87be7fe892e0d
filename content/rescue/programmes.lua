--- The programmes of the film theatre, each built when it is first shown: films that no level plays, and reels of
--- the levels' own films.
local kit = require "ui.kit"
local production = require "rescue.films.kit.production"

local programmes = {}

local REEL_SECONDS = 24 -- how long a reel shows each level's film, in game time
local GAME_ROWS = 10

--- A level's film as a template that hands over to the next in the reel when it has played its time.
local function reel_film(row)
  local film = require "rescue.films"(row)
  local description = { name = "Film", position = film.position, NextCutScene { seconds = REEL_SECONDS } }
  return template(table.move(film, 1, #film, #description + 1, description))
end

--- What the truck attack's last film leaves on the screen.
local function curtain()
  return kit.canvas { name = "Curtain", shown = false, order = 20,
    kit.image { color = "#0B1020", blocks = false },
    kit.text { text = "THE RESCUER IS ON THE WAY", font = 40, color = "coin" },
  }
end

--- The four films of the truck attack, the first shown, and the curtain after them.
function programmes.truck_attack()
  local ending = curtain()
  local films = require "rescue.films.city.truck_attack"(ending)
  films[1].shown = true
  return { films, ending }
end

function programmes.lost_fawn()
  local film = production(require "rescue.films.animals.lost_fawn" { species = "gazelle" }, "Lost fawn")
  film.shown = true
  return film
end

--- The gas fire's second cut.
function programmes.fire_retake()
  local film = production(require "rescue.films.city.gas_fire"({ look = "man_4" }, "retake"), "Gas fire")
  film.shown = true
  return film
end

--- The films of one game's ten level rows from `first` on, in turn, for ever.
function programmes.reel(first)
  local films = {}
  for row = first, first + GAME_ROWS - 1 do films[#films + 1] = reel_film(row) end
  return object { name = "Reel", CutScenesHandler { cutScenes = films } }
end

return programmes
