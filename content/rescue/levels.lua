-- The twenty levels: their records for the level manager, and for each game its world, its starts and its coins.
local deferred = require "rescue.deferred"
local ground = require "rescue.ground"
local markers = require "rescue.markers"
local music = require "art.music"
local record_of = require "rescue.records"
local routes = require "rescue.routes"
local sites = require "rescue.sites"

local levels = {}

local TUNES = { music.rescue, music.radio_1, music.radio_2 }

function levels.film(row, part)
  local film = require "rescue.films"(row, part)
  film.shown = true
  return film
end

function levels.aftermath(row) return levels.film(row, "aftermath") end

--- The holders that put the rescuer at each level's start. `heroes` are the robot and the spider.
local function starts(game, heroes)
  local places, bearings, ambulances = { name = "Places" }, { name = "Bearings" }, { name = "Ambulances" }
  for level, row in ipairs(game.rows) do
    local place, bearing = routes.walk_start(row)
    places[level] = ground.point("Level" .. level, place, bearing)
    bearings[level] = ground.point("Level" .. level, place, bearing)
    ambulances[level] = deferred.part("rescue.routes", "boarding", row, { name = "Level" .. level })
  end
  local fields = {
    Robot = heroes[1], Spider = heroes[2],
    go_Pos = object(places), go_Rot = object(bearings), go_Wp = object(ambulances),
  }
  return object { name = "Starts", Robot_P_R_Wp(fields), fields.go_Pos, fields.go_Rot, fields.go_Wp }
end

local function hospital_marker(name, game)
  return object {
    name = name, shown = false, position = ground.position(ground.plus(game.bay, { 0, 17 })),
    kits.MapMarker { icon = markers.icons.hospital, enabled = false, staysOnRim = false }, Hospital { Obj = ref(name) },
  }
end

--- Adds one game's rows to `all` and gives its own objects.
local function add_game(all, name, game, world, heroes)
  local coins = object { name = name .. "Coins", shown = false }
  for level, row in ipairs(game.rows) do
    coins[level] = deferred.part("rescue.routes", "coins", row, { name = "Level" .. level })
    all.records[row + 1], all.rows[row + 1] = record_of(row, coins[level])
    all.seconds[row + 1] = sites[row].seconds
    all.tunes[row + 1] = object {
      name = "Tune" .. row, shown = false,
      Music_Click {}, audio.Source { clip = TUNES[row % #TUNES + 1], loop = true, volume = 0.7 },
    }
  end
  local place, bearing = routes.walk_start(game.rows[1])
  return {
    coins = coins, hospital = hospital_marker(name .. "Hospital", game),
    facing = ground.point(name .. "Facing", place, bearing),
    world = deferred.part(world, nil, nil, { name = name .. "World", starts(game, heroes) }),
  }
end

--- Gives lists by row (records, rows, seconds, tunes), and for `city` and `animal` their world, coins, hospital and
--- the way the rescuer faces when the game opens.
function levels.build(heroes)
  local all = { records = {}, rows = {}, seconds = {}, tunes = {} }
  all.city = add_game(all, "City", sites.city, "rescue.worlds.city", heroes)
  all.animal = add_game(all, "Animal", sites.animal, "rescue.worlds.reserve", heroes)
  return all
end

return levels
