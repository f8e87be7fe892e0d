-- The twenty rows, with what follows from their tables: routes, times and the places of their casualties.
local casualties = require "rescue.casualties"
local emergencies = require "rescue.emergencies"
local ground = require "rescue.ground"
local lists = require "art.lists"
local procedures = require "rescue.sites.procedures"
local reserve = require "rescue.worlds.reserve_plan"

local sites = {}

--- For each game: the row of each level, the ambulance bay of its hospital and the way into that.
sites.city = { rows = { 0, 4, 9, 7, 1, 3, 8, 2, 5, 6 }, bay = { -108, -10 }, bay_height = 0.12, entry = { -108, -27 } }
sites.animal = { rows = { 11, 19, 18, 16, 12, 13, 10, 14, 15, 17 }, bay = reserve.bay, bay_height = 0 }

local PICK_UP_LEAD = 12 -- Metres from the pick-up zone to the parking place.
local SIDE_VIEW = 55 -- The rescuer works at this angle to the camera, so as not to hide the work.
local CRUISING_SPEED, SPARE_SECONDS, WORK_ALLOWANCE = 8, 40, 1.6
-- The share of that easy allowance that a game's first and last levels get: the clock tightens level by level.
local FIRST_SHARE, LAST_SHARE = 1, 0.56
local ROUNDING = 5 -- Seconds.

local function joined(...)
  local path = {}
  for _, places in ipairs { ... } do table.move(places, 1, #places, #path + 1, path) end
  return path
end

local function add_routes(site, game)
  local last_corner = site.out[#site.out]
  site.pick_up = ground.toward(site.park, ground.bearing(site.park, last_corner), PICK_UP_LEAD)
  site.way_out = joined({ site.start }, site.out, { site.pick_up })
  site.way_back = site.drop and { site.casualty, site.drop }
    or joined({ site.park }, site.back, { game.entry }, { game.bay })
end

local function add_work(site, row)
  site.points = {}
  for index, work in ipairs(site.work) do
    site.points[index] = ground.plus(site.park, work)
    site.points[index].bearing = work[3] + SIDE_VIEW
  end
  local beside = site.points[site.casualty_at or 1]
  site.casualty = ground.toward(beside, beside.bearing, casualties.build_of(row).reach)
  site.casualty.bearing = beside.bearing + 90
end

local function add_texts(site, row)
  local emergency = emergencies[row]
  local who = emergency.species or (emergency.look:find "woman" and "woman" or "man")
  site.texts = {}
  for index, text in ipairs(procedures[site.procedure]) do site.texts[index] = text:format(who) end
end

--- The share of the allowance for the level that plays `row`.
local function share(game, row)
  for index, level_row in ipairs(game.rows) do
    if level_row == row then return FIRST_SHARE + (LAST_SHARE - FIRST_SHARE) * (index - 1) / (#game.rows - 1) end
  end
  return FIRST_SHARE
end

local function add(game, plans)
  for row, plan in pairs(plans) do
    local site = lists.with(plan, { row = row, game = game, title = emergencies[row].title })
    add_work(site, row)
    add_routes(site, game)
    add_texts(site, row)
    local driving = (ground.length(site.way_out) + ground.length(site.way_back)) / CRUISING_SPEED
    local easy = driving + procedures[site.procedure].seconds * WORK_ALLOWANCE + SPARE_SECONDS
    site.seconds = math.floor(easy * share(game, row) / ROUNDING + 0.5) * ROUNDING
    sites[row] = site
  end
end

add(sites.city, require "rescue.sites.city")
add(sites.animal, require "rescue.sites.animal")

return sites
