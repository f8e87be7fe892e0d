-- The rules round the edges of a climb.
local player = require "player"

local check, push = player.check, player.push

local function grab(class, extra, start)
  player.start(class, start or vec(0, 0, 1), extra)
  push(0, 1, 3, player.hanging)
  check(player.hanging(), "did not grab the wall")
end

local function surfaces_and_delays()
  grab "vFreeClimb_KRV"
  for angle, valid in pairs { [25] = false, [30] = true, [160] = true, [165] = false } do
    local normal = vec(math.sin(math.rad(angle)), math.cos(math.rad(angle)), 0)
    check(player.climber:IsValidPoint(normal, "FreeClimb") == valid, "misjudged a slope of " .. angle)
  end
  tap "JumpButton"
  check(player.hanging(), "let go within half a second")
  wait(0.6)
  tap "JumpButton"
  check(not player.hanging() and math.abs(player.hero.position.z - 2) < 0.1, "did not land two metres back")
  local left = now()
  push(0, 1, 3, player.hanging)
  check(math.abs(now() - left - 2) < 0.1, "did not wait two seconds to grab again")
end

local function direct_calls_away_from_a_wall_move_nobody(class)
  grab(class)
  wait(1)
  player.climber:ExitClimb()
  player.hero.position, player.hero.rotation = vec(30, 0, -30), vec(-20, 0, 0)
  player.climber:EnterClimb()
  player.climber:ExitClimb()
  step(2)
  check(not player.hanging() and (player.hero.position - vec(30, 0, -30)):length() < 0.3, "was moved")
end

local function a_moving_wall_carries_him()
  grab("vFreeClimb", [[object { name = "Lift", position = { -20, 0, 0 },
    object { tag = "FreeClimb", layer = "Building", position = { 0, 5, 5 },
      physics.BoxCollider { size = { 6, 10, 2 } } } }]], vec(-20, 0, 1))
  wait(1)
  find("Lift").position = vec(-25, 3, 0)
  wait(0.2)
  check(player.hanging() and math.abs(player.hero.position.x + 25) < 0.1, "was left behind")
  tap "JumpButton"
  check(not player.hero.parent, "is still on the lift")
end

local function volumes_roll_him_and_throw_him_off()
  grab("vFreeClimb_KRV", [[object { position = { 0, 7, 4 }, ClimbOffForceFully {},
    physics.BoxCollider { size = { 6, 1, 2 }, isTrigger = true } }]])
  push(0, 1, 5, function() return not player.hanging() end)
  check(not player.hanging() and player.hero.position.y < 6, "climbed through the volume")

  grab("vFreeClimb_KRV", [[object { tag = "ClimbDirection", position = { 0, 4, 4 }, rotation = { 0, 0, 20 },
    physics.BoxCollider { size = { 9, 9, 2 }, isTrigger = true } }]])
  push(0, 1, 2)
  check(math.abs(player.hero.rotation.z - 20) < 3, "was not rolled")
end

local function a_spires_point_cannot_be_climbed()
  player.start("vFreeClimb_KRV", vec(0, 0, -20), [[require("art.city").build {
    map = { "O" }, origin = { 0, 0, -200 }, buildings = { tag = "FreeClimb" }, ground = { layer = "Environment" },
  }.object]])
  local spire = find("NoClimb").parent
  local roof = find("NoClimb"):component("physics.BoxCollider").center.y - 2.2 - 3.9 / 2 + spire.position.y
  player.hero.position = spire.position + spire.forward * 3 + vec(0, roof - spire.position.y + 0.1, 0)
  player.hero.rotation = vec(0, (-spire.forward):heading(), 0)
  wait(1)
  player.aim(vec(spire.position.x, roof + 1.5, spire.position.z))
  push(0, 1, 3, player.hanging)
  check(player.hanging(), "did not take hold of the spire's point")
  push(0, 1, 4, function() return not player.hanging() end)
  check(not player.hanging() and player.hero.position.y < roof + 1, "climbed the spire's point")
end

local function a_low_ceiling_refuses_the_climb_up()
  local ceiling = [[object { position = { 0, 10.9, 7.1 }, physics.BoxCollider { size = { 6, 0.4, 5.8 } } }]]
  grab("vFreeClimb", ceiling)
  push(0, 1, 6)
  check(player.hanging() and player.hero.position.y > 8, "did not stay at the edge")
  grab("vFreeClimb_KRV", ceiling)
  push(0, 1, 6, function() return not player.hanging() end)
  player.check_in_control(0, "a failed climb-up")
end

local function tiring_or_dying_ends_the_climb()
  for field, value in pairs { stamina = 5, health = 0 } do
    grab "vFreeClimb"
    player.climber.climbStaminaCost = 10
    push(0, 1, 1)
    component("kits.Character")[field] = value
    wait(3)
    check(not player.hanging() and player.hero.position.y < 0.1, "hangs on without " .. field)
    check(not player.animator:stateName():match "Hang", "still shows the hang without " .. field)
  end
end

local function the_probes_are_drawn_only_when_asked()
  grab "vFreeClimb_KRV"
  local others = #components "render.Line"
  local function drawn() return #components "render.Line" > others end
  push(0, 1, 0.5, drawn)
  check(not drawn(), "drew probes unasked")
  player.climber.debugRays = true
  push(0, 1, 0.5, drawn)
  check(drawn(), "drew no probes")
end

surfaces_and_delays()
direct_calls_away_from_a_wall_move_nobody "vFreeClimb"
direct_calls_away_from_a_wall_move_nobody "vFreeClimb_SA"
a_moving_wall_carries_him()
volumes_roll_him_and_throw_him_off()
a_spires_point_cannot_be_climbed()
a_low_ceiling_refuses_the_climb_up()
tiring_or_dying_ends_the_climb()
the_probes_are_drawn_only_when_asked()
