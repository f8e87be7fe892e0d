-- Runs with --playthrough. Before launch() the script may arrange; from then on every command that arranges is refused
-- with an error that names it, the refused command changes nothing, and a relaunch does not lift the guard.

set_setting("TotalCoins", 10)
set_outcome("AdvertShow", "Success")
set_device { reachability = "Local" }
load_scene "A"
restart()
launch()
wait_for_scene "A"

local splash = component "StartUp_A"
local logo = object_of(splash)
local wait_before = splash.time_load

local ARRANGING = {
  { "set_setting", function() set_setting("TotalCoins", 999) end },
  { "set_outcome", function() set_outcome("AdvertShow", "Failure") end },
  { "set_device", function() set_device { reachability = "None" } end },
  { "load_scene", function() load_scene "MainMenu" end },
  { "load_scene", function() load_scene("Probe", 'return scene { object { name = "Probe" } }') end },
  { "restart", restart },
  { "spawn", function() spawn 'object { name = "Probe" }' end },
  { "destroy", function() destroy(logo) end },
  { "write time_load", function() splash.time_load = 0 end },
  { "write enabled", function() splash.enabled = false end },
  { "write position", function() logo.position = vec(0, 100, 0) end },
  { "call _Next", function() splash:_Next() end },
}

local function expect_refused(name, attempt)
  local done, problem = pcall(attempt)
  assert(not done, name .. " was allowed after launch()")
  assert(tostring(problem):find("may not " .. name, 1, true), ("%s failed otherwise: %s"):format(name, problem))
end

local function expect_all_refused()
  for _, case in ipairs(ARRANGING) do expect_refused(case[1], case[2]) end
end

expect_all_refused()
assert(setting "TotalCoins" == 10, "a refused set_setting still stored its value")
assert(scene() == "A" and logo.exists and splash.enabled, "a refused command still changed the scene")
assert(splash.time_load == wait_before and not find "Probe", "a refused command still changed the scene")

-- Nor can the script reach the save or another run around the commands.
assert(io == nil and os.execute == nil and os.remove == nil and package.loadlib == nil, "files and processes are open")
assert(not pcall(require, "io"), "the file library can still be required")

-- A player may close the game and start it again; the guard stays.
launch()
wait_for_scene "A"
splash, logo = component "StartUp_A", object_of(component "StartUp_A")
expect_all_refused()

-- Time still passes, and the game goes its way.
wait_until(function() return scene() ~= "A" end, 20, "the splash to move on")
