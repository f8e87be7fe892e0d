-- The rescue scene's smaller pieces as a player meets them: the plaza's column, the rescuer who steps out turned to
-- the casualty, the ambulance that takes off and lands on its wheels, the coins of the way, the spider's suits and the
-- walk to the dance at the hospital.

local menus = require "lib.menus"
local rescue = require "lib.rescue"

local function start(game, level, hero)
  restart()
  menus.start(game, { level = level, hero = hero })
  rescue.pass_film()
  return component "GameManager"
end

local function site(manager)
  local sites, row = module "rescue.sites", manager.LevelCount
  return sites[row] or sites[tostring(row)]
end

--- The casualty's mark that the rescuer faces.
local function look_target(manager)
  return manager._ambulanceLevels[manager.LevelCount + 1].Patient:find "LookTarget"
end

local function bearing_between(from, to) return (to - from):flat():heading() end

local function turn_between(a, b) return math.abs((a - b + 180) % 360 - 180) end

--- Drives to the casualty and gives the rescuer's heading and the bearing of the casualty from where he stands.
local function step_out(manager)
  rescue.board()
  rescue.drive(site(manager).way_out, function() return manager.Workingpannel.active end)
  local hero = manager.Player
  return hero.forward:heading(), bearing_between(hero.position, look_target(manager).position)
end

local function the_column_stands_on_the_plaza_from_the_second_level()
  for level, standing in pairs { [1] = false, [2] = true, [10] = true } do
    start("city_rescue", level)
    assert(find("Pillar").active == standing, "the column on level " .. level)
  end
end

local function the_rescuer_steps_out_turned_to_the_casualty()
  for _, level in ipairs { { "city_rescue", 1 }, { "animal_rescue", 3 } } do
    local manager = start(table.unpack(level))
    local facing, casualty = step_out(manager)
    assert(turn_between(facing, casualty) < 3, ("%s %d: faces %.0f, the casualty lies at %.0f"):format(
      level[1], level[2], facing, casualty))
  end
end

local function a_casualty_without_a_look_target_leaves_the_rescuer_as_he_stands()
  local manager = start("city_rescue", 2)
  destroy(look_target(manager))
  local point = manager.Ambulance:find "PlayerPoint"
  local before = point.local_rotation
  rescue.board()
  wait(1)
  assert((point.local_rotation - before):length() < 0.01, "nothing to face turns nothing")
end

local function a_tipped_ambulance_takes_off_and_lands_on_its_wheels()
  local manager = start("city_rescue", 2)
  rescue.board()
  local ambulance, flyer = manager.Ambulance, find "FlyingAmbulance"
  wait(1)
  ambulance.rotation = vec(0, 200, 100)
  step(1)
  assert(ambulance.up.y < 0.2, "the ambulance lies on its side")
  tap "VehicleCanvas/Fly"
  step(2)
  assert(flyer.active and flyer.up.y > 0.99 and turn_between(flyer.forward:heading(), 200) < 1,
    "the flying ambulance sets off level, on the same heading")
  wait(3)
  tap "VehicleCanvas/Land"
  step(2)
  assert(ambulance.active and ambulance.up.y > 0.99, "it lands on its wheels")
  assert((ambulance.position - flyer.position):flat():length() < 0.1, "where the flying ambulance was")
end

local function a_coin_picked_up_springs_away_and_counts()
  local manager = start("city_rescue", 1)
  rescue.board()
  rescue.drive(site(manager).way_out, function() return setting "LevelWays" > 0 end)
  local pickup
  for _, coin in ipairs(components("coincollection", nil, true)) do
    if coin.prt and coin.prt.exists then pickup = coin.prt end
  end
  local flying = pickup:find "Flying"
  step(6)
  local low = flying.position.y
  step(6)
  assert(flying.active and flying.position.y > low, "the coin springs up")
  wait(0.6)
  assert(pickup.exists and not flying.active, "and is gone at the top")
  wait(1)
  assert(not pickup.exists, "its sparkle goes when it has died down")
  assert(find("LevelCoins/Value"):component("ui.Text").text == "$ " .. setting "LevelWays")
end

local function the_chosen_suit_dresses_the_spider_and_nothing_in_his_hands()
  for hero, skin in pairs { [2] = "s1", [4] = "s2", [8] = "s4" } do
    start("city_rescue", 1, hero)
    local suit = component "AssT_Sm"
    local body = suit.Body
    body.shown = false
    step(1)
    body.shown = true
    step(1)
    local worn = components("render::MeshRenderer", body, true)
    assert(#worn > 10, "the figure is built")
    for _, renderer in ipairs(worn) do
      local painted = renderer.materials[1] == suit[skin]
      local held = renderer.object.path:find("/Hand/", 1, true) ~= nil
      assert(painted ~= held, ("hero %d: %s wears the suit: %s"):format(hero, renderer.object.path, painted))
    end
  end
end

local function the_rescuer_walks_to_his_dance_at_the_hospital()
  start("city_rescue", 1)
  assert(rescue.win())
  local dancer
  menus.wait_until(function()
    dancer = find "RobotDancer"
    return dancer and dancer.active
  end, 40, "the dance")
  local spot = find "DanceSpot"
  local function away() return (dancer.position - spot.position):flat():length() end
  assert(away() > 1, "he comes on a step away")
  wait(1.5)
  assert(away() < 0.2 and dancer:component("anim::Animator"):stateName() == "Dance", "and dances there")
end

the_column_stands_on_the_plaza_from_the_second_level()
the_rescuer_steps_out_turned_to_the_casualty()
a_casualty_without_a_look_target_leaves_the_rescuer_as_he_stands()
a_tipped_ambulance_takes_off_and_lands_on_its_wheels()
a_coin_picked_up_springs_away_and_counts()
the_chosen_suit_dresses_the_spider_and_nothing_in_his_hands()
the_rescuer_walks_to_his_dance_at_the_hospital()
