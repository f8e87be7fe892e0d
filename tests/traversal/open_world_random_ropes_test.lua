-- Minutes of random rope moves, climbs and pushes in the open world never leave the hero stuck in the air or in the
-- ground, nor deaf to the stick. Arguments: the minutes and a seed.
local player = require "lib.open_world_player"

local MINUTES = tonumber(arg[1]) or 2
local BUTTONS = { "RopeButton", "PullButton", "ZipButton", "SkySwingButton", "JumpButton", "JumpButton" }
local PUSHES = { { 0, 1 }, { 0, 1 }, { 0, -1 }, { 1, 0 }, { -1, 0 }, { 0.7, 0.7 }, { 0, 0 } }

math.randomseed(tonumber(arg[2]) or 1)
local function any(list) return list[math.random(#list)] end

player.open_town { crowd = false, police = false }
local hero, start = player.hero, player.hero.position
local body = component("physics.Body", hero)
local climbers = { component "vFreeClimb_KRV", component "vFreeClimb_SA" }

local function hanging()
  for _, climber in ipairs(climbers) do
    if climber.dragInfo.inDrag then return true end
  end
  return false
end

local function check(holds, what)
  if not holds then error(("%s (at %s, in %s)"):format(what, hero.position, component("anim.Animator", hero):stateName()), 2) end
end

local function random_move()
  if (hero.position - start):flat():length() > 40 then
    player.halt()
    player.run_to(start, 3)
  end
  if can_tap(player.stick) then stick(player.stick, table.unpack(any(PUSHES))) end
  local choice = math.random()
  if choice < 0.4 then
    local button = any(BUTTONS)
    if can_tap(button) then tap(button) end
  elseif choice < 0.6 then
    drag({ 640, 420 }, math.random(-250, 250), math.random(-40, 80), 0.1)
  end
  player.pass(math.random(1, 120))
end

-- Once things have settled, he hangs on a wall or stands under gravity, and some push of the stick moves him.
local function responds()
  player.halt()
  for _ = 1, 9 * 15 do player.pass() end
  check(hanging() or (body.useGravity and not body.kinematic), "floats")
  for _, way in ipairs { { 0, -1 }, { 0, 1 }, { 1, 0 }, { -1, 0 } } do
    local from = hero.position
    stick(player.stick, way[1], way[2])
    for _ = 1, 12 do player.pass() end
    player.halt()
    if (hero.position - from):length() > 0.3 then return true end
  end
  return hanging()
end

for _ = 1, MINUTES * 2 do
  local pause = now() + 30
  while now() < pause do
    random_move()
    check(hero.position.y > -2 and hero.position.y < 150, "left the town")
  end
  check(responds(), "does not answer the stick")
end
