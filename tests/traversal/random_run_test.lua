-- Minutes of random moves among real buildings never lose or freeze a hero. Arguments: the minutes and a seed.
local player = require "player"

local MINUTES = tonumber(arg[1]) or 3
local TOWN = [[require("art.city").build {
  map = { "DOA", "SIR" }, origin = { 0, 0, -80 }, buildings = { tag = "FreeClimb", roofs = "Ground" },
  ground = { layer = "Environment" },
}.object]]
local TOWER, STRAYED = vec(0, 6, -53), 60
local BUTTONS = {
  vFreeClimb_KRV = { "JumpButton", "RopeButton" },
  vFreeClimb = { "JumpButton", "JumpButton", "Swing" },
  vFreeClimb_SA = { "JumpButton", "JumpButton", "Rope", "Rope", "SkySwing" },
}
local PUSHES = { { 0, 1 }, { 0, 1 }, { 0, 1 }, { 0, -1 }, { 1, 0 }, { -1, 0 }, { 0.7, 0.7 }, { -0.7, 0.7 }, { 0, 0 } }

math.randomseed(tonumber(arg[2]) or 1)

local function any(list) return list[math.random(#list)] end

local function random_move(buttons)
  if (player.hero.position - TOWER):flat():length() > STRAYED then
    stick("Stick", 0, 0)
    player.aim(TOWER)
  end
  stick("Stick", table.unpack(any(PUSHES)))
  local choice = math.random()
  if choice < 0.35 then
    tap(any(buttons))
  elseif choice < 0.55 then
    drag({ 640, 400 }, math.random(-250, 250), math.random(-40, 60), 0.1)
  end
  wait(math.random() * math.random() * 4)
end

-- Whatever he is doing, some plain push of the stick moves him once things have settled.
local function responds()
  stick("Stick", 0, 0)
  wait(9)
  player.check(player.hanging() or (player.body.useGravity and not player.body.kinematic), "floats")
  for _, way in ipairs { { 0, 1 }, { 0, -1 }, { 1, 0 }, { -1, 0 } } do
    if player.push(way[1], way[2], 0.8):length() > 0.3 then return true end
  end
end

for _, class in ipairs(player.climbers) do
  player.start(class, vec(-27, 0, -80), TOWN)
  local climbs = 0
  for _ = 1, MINUTES * 2 do
    local pause = now() + 30
    while now() < pause do
      local was_hanging = player.hanging()
      random_move(BUTTONS[class])
      if player.hanging() and not was_hanging then climbs = climbs + 1 end
      player.check(player.hero.position.y > -0.5, "fell through the ground")
    end
    player.check(responds(), "does not answer the stick")
  end
  player.check(climbs >= MINUTES, "hardly climbed")
end
