-- The city game's components on small fixtures: weapons, enemies, cameras, and those that the scene does not use.
local city, level = require "lib.city", require "level"

local game = level.play_alone(60)
level.to_street(game)

local function near(value, wanted, slack) return math.abs(value - wanted) <= (slack or 0.01) end

local function fixture(source)
  return spawn('local kit, shots = require "ui.kit", require "city.shots"; return ' .. source)
end

do -- A kill pays once, by its kind; a pooled enemy keeps the health that it had before the lethal hit until it comes
  -- back, whole.
  for kind, paid in pairs { isTraffic = { 250, 0 }, isRobot = { 250, 1 }, Helping = { 0, 0 } } do
    local score, kills = game.score, game.numberOfKills
    local enemy = fixture(("object { Enemy { %s = true, Health = 100, DestroyOnDead = false } }"):format(kind))
    for _ = 1, 3 do enemy:component("Enemy"):TakeHealth(70) end
    assert(game.score == score + paid[1] and game.numberOfKills == kills + paid[2], kind)
    assert(not enemy.shown and enemy:component("Enemy").Health == 30)
    enemy.shown = true
    step()
    assert(enemy:component("Enemy").Health == 100, kind)
    destroy(enemy)
  end
end

do -- The pool appears all at once, beyond the least distance, and never at one of the last two points.
  local spawner = component "EnemiesSpawner"
  game.AI_Emy.shown, spawner.isGameOver = false, false
  wait_until(function() return spawner.RobotEnemies[1].shown end, 4, "the spawn")
  local robots = spawner.RobotEnemies
  for index, robot in ipairs(robots) do
    assert(robot.shown and (robot.position - game.Spidy.position):length() > spawner.Max_Robot_Distance)
    for before = math.max(1, index - 2), index - 1 do
      assert((robot.position - robots[before].position):length() > 1)
    end
  end
  spawner:DisableAllEnemies()
end

do -- The spawner measures from an anchor of its own, which a change of form leaves be: it keeps to the hero, and so to
  -- whatever form he rides in.
  local spawner, anchor = component "EnemiesSpawner", find "SpawnAnchor"
  city.tap "ToCar"
  wait(1)
  city.hold("Driving/Gas", true)
  wait(1.5)
  city.let_go()
  assert(spawner.Player == anchor and (anchor.position - game.Vehicle.position):length() < 1, "rides along")
  game:mtm_Car2Spidy()
  level.to_street(game)
  step()
  assert(spawner.Player == anchor and (anchor.position - game.Spidy.position):length() < 0.01, "walks along")
end

do -- A single-point gun takes its points in turn; a pick-up gun works only for its while.
  local gun = fixture [[object { position = { 0, 200, 0 },
    CustomInput { InputKeys = "MachineGun" },
    WeaponSystem { FirePoints = { ref "A", ref "B" }, FireDirection = ref "A", Bullet = shots.bullet, FireForce = 0,
      isPickupWeapon = true, PickupWeaponDisableTime = 0.6 },
    object { name = "A" }, object { name = "B", position = { 5, 0, 0 } } }]]
  step(2)
  gun:component("CustomInput"):OnPress()
  wait(0.3)
  assert(#components "Bullet" == 0)
  gun:component("WeaponSystem"):EnableWeapon()
  wait(1.5)
  local shots = components "Bullet"
  assert(#shots == 3 and shots[1].object.position.x == 0 and shots[2].object.position.x == 5)
  destroy(gun)
end

do -- A coin pays, and is back after the restocking; a hoop pays score and coins.
  local coin, earned, score = find "CoinRow/Coin", game.coinsEarned, game.score
  game.Spidy.position = coin.position:flat()
  wait(0.2)
  assert(game.coinsEarned == earned + 10 and game.score == score and not coin:find("Look").shown)
  game.Spidy.position = find("Prizes/Hoop").position:flat()
  wait(0.2)
  assert(game.coinsEarned == earned + 110 and game.score == score + 100 and game.HoopsCollected == 1)
  wait_until(function() return coin:find("Look").shown end, 55, "the coin to come back")
end

do -- A rocket crate arms the car for a while.
  game:mtm_Spidy2Car()
  game.Vehicle.position = find("RocketCrate").position:flat()
  wait(0.5)
  assert(can_tap "CarRunControls/Missile")
  -- Its missiles roll in flight.
  tap "CarRunControls/Missile"
  local body = wait_until(function() return find "Missile(Clone)/Rocket" end, 2, "a missile")
  local roll = body.local_rotation.z
  step(1)
  assert(body.local_rotation.z ~= roll, "the missile's body rolls")
  game.Vehicle.position = vec(-30, 0, -25)
  wait(16)
  assert(not can_tap "CarRunControls/Missile")

  -- A drag orbits its camera, within the limits.
  local camera = game.Cam_Car:component "CustomCamera"
  camera.orbitX, camera.orbitY = 370, 95
  step()
  assert(near(camera.orbitX, 10) and camera.orbitY == camera.maxOrbitY)
  drag({ 640, 300 }, 100, 0)
  assert(near(camera.orbitX, 10 + 100 * camera.orbitXSpeed / 1000, 1) and camera.orbitDirection == 1)

  -- From the tank the way to the car shows the hero for a moment.
  game:mtm_Car2Spidy2Tank()
  game:mtm_Tank2Spidy2Car()
  assert(game.is_Sdy)
  wait(0.3)
  assert(game.is_Car)
  game:mtm_Car2Spidy()
end

do -- Skins and rage arts outside their lists change nothing.
  game.Vehicle:component("Player"):ChangeSkin(17)
  set_setting("Spider_Texture", 9)
  game.Spidy.shown = false
  game.Spidy.shown = true
  fixture("object { RagePowers { rageID = 4 } }"):component("RagePowers"):UnlockRageArt()
end

do -- The city's flight behaviour takes over from the ground one and rises to its least height; a power jump strikes.
  local flyer = fixture [[object { position = { 27, 0.1, 0 }, require("movement.locomotion").body(),
    anim.Animator { graph = require("movement.locomotion").graph { parameters = { SuperPower_0 = false },
      { "SuperPower_0" } } },
    BasicBehaviournew { playerCamera = ref "Eye" }, MoveBehaviournew { IgnoreLayer = { "Enemy" } },
    FlyBehaviournew { InitialHeight = 20 },
    object { name = "Eye" } }]]
  local target = fixture [[object { layer = "Enemy", position = { 27, 1, 9 }, physics.SphereCollider {},
    Enemy { Health = 600 } }]]
  local moves, manager = flyer:component "MoveBehaviournew", flyer:component "BasicBehaviournew"
  wait(0.3)
  moves:PowerJump(0)
  moves:PowerJump(3)
  moves:DisablePowerJump()
  assert(target:component("Enemy").Health == 100, "the second jump is ignored, and the first strikes")
  flyer:component("FlyBehaviournew"):Fly()
  wait(5)
  assert(near(flyer.position.y, 20, 0.5) and manager.currentBehaviour ~= manager.defaultBehaviour)
  flyer:component("FlyBehaviournew"):Fly()
  wait(3)
  assert(flyer.position.y < 0.2)
end

do -- The timed switches and the small helpers.
  local set = fixture [[object {
    Btn_Im_On { Timer = 1, All = { ref "A", false, ref "B" } }, EffectHandler { Fire = 3, Effect = { ref "C" } },
    Just_FM_Enable { _Timer = 2, _This = ref "A", _Next = ref "C" },
    object { name = "A" }, object { name = "B" }, object { name = "C", shown = false } }]]
  local function shown() return set:find("A").shown, set:find("B").shown, set:find("C").shown end
  for _, wanted in ipairs { "true false false", "true true false", "false true true" } do
    wait(0.5)
    assert(("%s %s %s"):format(shown()) == wanted)
    wait(0.5)
  end

  local lift = fixture [[object {
    my_Fly_UD { slider = ref "Slider", xXx = ref "Load", speed = 5, minY = 2, maxY = 9 },
    kit.canvas { kit.slider {} }, object { name = "Load" } }]]
  step(2)
  local below = lift:find("Load").position.y
  assert(below > 0 and below < 1.9, "a load below the range rises into it rather than jumping")
  drag(lift:find "Canvas/Slider", 400, 0)
  wait(2)
  assert(near(lift:find("Load").position.y, 9) and lift:component("my_Fly_UD")._Active)
end

do -- A robot's wreck burns with a robot's flames and a boss's with a blaze, sheds one spread of scrap, and dies down
  -- to smoke that stays where it fell after the wreck is gone.
  for _, kind in ipairs { "Robot", "Boss" } do
    local enemy = level.robot_ahead(game, 12)
    if kind == "Boss" then
      enemy = find "Raiders/Boss1"
      enemy.position, enemy.shown = game.Spidy.position + game.Spidy.forward * 12, true
    end
    enemy:component("Enemy"):TakeHealth(1e6)
    step(2)
    local wreck = find(kind .. "Wreck(Clone)")
    local flames, blaze = wreck:find "Burning/Flames", wreck:find "Burning/Blaze"
    assert(flames.shown == (kind == "Robot") and blaze.shown == (kind == "Boss"), kind)
    local scraps = 0
    for index = 1, 3 do scraps = scraps + (wreck:find("Scrap" .. index).shown and 1 or 0) end
    assert(scraps == 1, kind)
    wait(2)
    local smoke = find "Smouldering"
    assert(smoke and smoke.shown and not wreck:find "Burning".shown, kind)
    wait(1.5)
    assert(not find(kind .. "Wreck(Clone)") and find "Smouldering", "the smoke outlasts the wreck")
    wait(6)
    assert(not find "Smouldering", "the smoke clears in the end")
  end
end

do -- Cash on a road leaps up as the level begins and falls back to the street, where the hero takes it with its coins.
  local bundle = find "Prizes/Cash"
  local resting = bundle.position.y
  assert(resting > 0 and resting < 0.6, "the cash lies on the street")
  local earned = game.coinsEarned
  game.Spidy.position = bundle.position + vec(0, 0.1, 0)
  wait(1)
  assert(not find "Prizes/Cash" or find("Prizes/Cash") ~= bundle, "the cash is taken")
  assert(game.coinsEarned == earned + 100 and game.coinsText.text:find(tostring(game.coinsEarned)))
end

do -- A robot that strays into the sea sinks out of the fight, however far it is from the hero, and fails no level.
  local sea = find "Water"
  local robot = level.robot_ahead(game, 10)
  robot:component("Enemy").maxDistanceLimit = 1e5
  wait(0.5)
  assert(robot.shown)
  robot.position = sea.position + vec(0, 1, 0)
  wait(0.5)
  assert(not robot.shown and not game.FailPannel.shown)
end

do -- The thunder power's shot trembles while it lasts, and is still once it is over.
  level.to_street(game)
  wait(1)
  tap "Power2"
  local jolt, seen = find "ThunderCamera/Boom/Jolt", {}
  for _ = 1, 60 do
    step()
    seen[tostring(jolt.shown)] = true
  end
  assert(seen["true"] and seen["false"], "the view trembles")
  wait(4)
  assert(not find("ThunderCamera").shown and not jolt.shown)
end

do -- The player's bullets burst a fuel drum once they have taken its health, and only then.
  local row = find "FuelDrums/Drums"
  local drum = row.children[2]
  -- From the road, square to the row, level with its middle drum.
  local across = row.right
  local gun = fixture(("object { rotation = { 0, %f, 0 },"):format(math.deg(math.atan(across.x, across.z))) .. [[
    CustomInput { InputKeys = "MachineGun" },
    WeaponSystem { FirePoints = { ref "Muzzle" }, FireDirection = ref "Muzzle", Bullet = shots.bullet,
      FireForce = shots.force(60), FireDelay = 0.5, Damage = 80 },
    object { name = "Muzzle" } }]])
  gun.position = drum.position - across:normalized() * 5 + vec(0, 0.6, 0)
  step(2)
  gun:component("CustomInput"):OnPress()
  wait_until(function() return drum:component("EnemyDamage").Health < 200 end, 2, "the first hit")
  assert(drum.shown and drum:component("EnemyDamage").Health == 120)
  wait_until(function() return not drum.exists end, 3, "the drum bursts")
  assert(find "ShellBurst(Clone)", "in a blast")
  gun:component("CustomInput"):OnRelease()
  destroy(gun)
end
