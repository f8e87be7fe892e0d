-- What a new player meets in the city game: look-drag and aim, the first lesson of Transform, the flight lesson of a
-- hero who already flies, and the suit chosen in the shop on the mission picture and the HUD.
local city, level, menus = require "lib.city", require "level", require "lib.menus"

local function turned(from, to) return (to - from + 180) % 360 - 180 end

do -- A look-drag turns the view in proportion to its length, however often; firing turns the hero to the view.
  local game = level.play_alone(8)
  local camera = game.Cam_Robot:component "ThirdPersonOrbitCamBasicnew"
  local turns = {}
  for index, pixels in ipairs { 60, 25, 60, 25, 120 } do
    local before = camera.angleH
    drag("HeroControls/LookPad", pixels, 0)
    wait(0.3)
    turns[index] = turned(before, camera.angleH)
  end
  assert(math.abs(turns[1] - turns[3]) < 0.5 and math.abs(turns[2] - turns[4]) < 0.5, table.concat(turns, " "))
  assert(math.abs(turns[1] / 60 - turns[2] / 25) < 0.01 and math.abs(turns[5] - 2 * turns[1]) < 0.5)
  local before = camera.angleH
  drag("HeroControls/LookPad", 300, 0, 0.05) -- A flick, as fast as a thumb goes.
  wait(0.3)
  assert(math.abs(turned(before, camera.angleH) - 5 * turns[1]) < 1, "a flick turns the view as far as a slow drag")
  assert(math.abs(turned(game.Spidy.forward:heading(), camera.angleH)) > 30, "the view has turned away from the hero")
  press "HeroControls/Fire"
  wait(0.6)
  release "HeroControls/Fire"
  assert(math.abs(turned(game.Spidy.forward:heading(), camera.angleH)) < 2, "the hero faces where he fires")
end

do -- Transform's first level teaches a shift, which T takes.
  local game = level.load(1, "transform")
  city.begin()
  menus.wait_until(function() return can_tap "Lesson" end, 5, "the lesson")
  assert(has_text "BATTLE CAR" and not has_text "LEARN TO FLY")
  key "T"
  menus.wait_until(function() return game.is_Car end, 2, "the shift")
end

do -- The flight lesson of a hero who already flies keeps him in the air.
  local game = level.load(1, "shoot")
  city.begin()
  menus.wait_until(function() return can_tap "Lesson" end, 5, "the lesson")
  game:Btn_Fly_Active()
  assert(game.isFlyMode)
  tap "Lesson"
  wait(1)
  assert(game.isFlyMode and game.Spidy:component("FlyBehaviournew").fly and not can_tap "Lesson")
end

do -- The suit chosen in the shop is the one on the mission picture and the HUD portrait.
  local function pictures(suit)
    menus.start("shoot", { level = 1, hero = suit })
    step(2)
    local badge = find("HealthPanel/Badge hero"):component("ui.Image", nil)
    return tostring(find("Mission1"):component("ui.Image").picture), tostring(badge.picture)
  end
  local plain = pictures(1)
  local mission, portrait = pictures(3)
  assert(setting "Spider_Texture" == 2 and mission == portrait and mission ~= plain)
end

do -- The hero's camera keeps out of a tree's leaves as it keeps out of walls, however the player tilts the view.
  local game = level.play_alone(8)
  local hero, lens = game.Spidy, find "HeroCameraLens"
  local tree, nearest = nil, math.huge
  for _, collider in ipairs(components "physics.BoxCollider") do
    local distance = (collider.object.position - hero.position):length()
    if collider.object.name == "Tree" and distance < nearest then tree, nearest = collider.object, distance end
  end
  local crown_middle, crown_half = vec(0, 4.5, 0), vec(1.8, 1.7, 1.8)
  local function in_leaves()
    local offset = lens.position - tree.position - crown_middle
    return math.abs(offset.x) < crown_half.x and math.abs(offset.y) < crown_half.y and math.abs(offset.z) < crown_half.z
  end
  -- He stands a camera's length in front of the tree with his back to it, and the player tilts the view down.
  local away = (hero.position - tree.position):flat():normalized()
  hero.position = tree.position:flat() + away * 4.6 + vec(0, 0.2, 0)
  hero.rotation = vec(0, away:heading(), 0)
  game.Cam_Robot:component("ThirdPersonOrbitCamBasicnew").angleH = away:heading()
  wait(0.8)
  local deepest = false
  for _ = 1, 8 do
    drag("HeroControls/LookPad", 0, -12, 0.1)
    wait(0.4)
    deepest = deepest or in_leaves()
  end
  assert(not deepest, "the camera went into the leaves of the tree at " .. tostring(tree.position))
end

do -- Some seconds into play a rocket crate falls from the sky onto the plaza, and stays where it lands.
  level.play(8)
  local drop, played = find "SupplyDrop", now()
  menus.wait_until(function() return drop.shown end, 11, "the supply drop")
  assert(now() - played >= 2, "the crate comes some seconds into play")
  local crate = find "SupplyDrop/RocketCrate"
  step(2)
  local high = crate.position.y
  wait(2)
  local landed = crate.position.y
  assert(high > landed + 15 and not drop:component("anim.ClipPlayer").enabled, "the crate falls, then is let go")
  local moved = crate.position + vec(3, 0, 0)
  crate.position = moved
  step(2)
  assert((crate.position - moved):length() < 0.01, "the ended fall holds the crate no more")
end

do -- The falling crate puts up the plaza's pigeons, which fly off high over the roofs and are gone; one that flies into
  -- the hero is gone at once.
  local game = level.play(8)
  local perched = find "PerchedPigeons"
  assert(perched.shown)
  menus.wait_until(function() return find("SupplyDrop").shown end, 11, "the supply drop")
  local flock, seats = {}, {}
  for index, flight in ipairs(components "DestroyAnimal") do
    flock[index], seats[index] = flight.object, flight.object.position
  end
  assert(not perched.shown and #flock == #seats and #seats > 0)
  game.Spidy.position = flock[1].position - vec(0, 0.6, 0)
  wait(1.5)
  assert(not flock[1].exists, "the pigeon that meets the hero")
  for index = 2, #flock do
    local bird = flock[index]
    assert(bird.position.y > seats[index].y + 3 and (bird.position - seats[index]):length() > 8, "flies up and off")
  end
  wait(5)
  assert(#components "DestroyAnimal" == 0, "all gone")
end
