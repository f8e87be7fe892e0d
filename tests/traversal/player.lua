-- Plays one of the yard's heroes.
local player = {}

local SCENES = {
  vFreeClimb_KRV = "yard.open_world_hero(start)",
  vFreeClimb = "yard.city_hero(start)",
  vFreeClimb_SA = "yard.rope_pull_ground(), yard.rope_pull_hero(start)",
}
player.climbers = { "vFreeClimb_KRV", "vFreeClimb", "vFreeClimb_SA" }

--- Starts afresh with the hero of that climber class at `start`. `extra` is more of the scene, as source.
function player.start(class, start, extra)
  restart()
  load_scene("Yard", ([[
    local yard, start = require "yard", { %f, %f, %f }
    return scene { yard.walls(), %s, %s }
  ]]):format(start.x, start.y, start.z, SCENES[class], extra or "false"))
  player.class, player.hero, player.climber = class, find "Hero", component(class)
  player.body, player.animator = component("physics.Body", player.hero), component("anim.Animator", player.hero)
  wait(2.2) -- No wall can be grabbed in the first two seconds.
end

function player.hanging() return player.climber.dragInfo.inDrag end

function player.check(holds, what)
  if holds then return end
  local hero = player.hero
  error(("%s: %s (at %s, turned %s, in %s)"):format(
    player.class, what, hero.position, hero.rotation, player.animator:stateName()), 2)
end

--- Holds the stick for so many seconds, or until `done` holds, and gives how far the hero went.
function player.push(x, y, seconds, done)
  local from, deadline = player.hero.position, now() + seconds
  stick("Stick", x, y)
  repeat step(1) until now() >= deadline or (done and done())
  stick("Stick", 0, 0)
  return player.hero.position - from
end

--- Drags the view until the camera points at `target`; true once it does.
function player.aim(target)
  local lens = find "HeroLens"
  local function pitch(way) return math.deg(math.atan(way.y, way:flat():length())) end
  for _ = 1, 12 do
    local way = target - lens.position
    local right = (way:heading() - lens.forward:heading() + 180) % 360 - 180
    local up = pitch(way) - pitch(lens.forward)
    if math.abs(right) + math.abs(up) < 0.7 then return true end
    drag({ 640, 400 }, right * 3, up * 3, 0.1)
    wait(0.8)
  end
  return false
end

--- He stands upright on solid ground at height `floor`, and the stick moves him.
function player.check_in_control(floor, what)
  wait(2.5)
  local hero = player.hero
  player.check(not player.hanging() and not player.body.kinematic and player.body.useGravity, what .. ": not let go")
  player.check(not component("physics.CapsuleCollider", hero).isTrigger, what .. ": not solid")
  player.check(math.abs(hero.position.y - floor) < 0.15 and hero.up.y > 0.99, what .. ": not standing")
  player.check(player.animator:stateName():match "Grounded$", what .. ": not in the walk")
  local function walks(x) return player.push(x, 0, 0.7):length() > 0.6 end
  player.check(walks(1) or walks(-1), what .. ": does not walk")
end

return player
