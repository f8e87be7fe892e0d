-- What stands about a fight besides the fighters: the opening band, the practice bag, the shadows under the fighters,
-- the row of actions pressed, and the foes' heads and voices. With a folder as its argument it pictures them.

local fighter = require "lib.fighter"
local menus = require "lib.menus"

local start = fighter.start_afresh

local function picture(name)
  if arg[1] then screenshot(arg[1] .. "/" .. name .. ".png") end
end

local function the_level_opens_with_a_band_that_blinks_away()
  start { level = 1 }
  assert(has_text "LEVEL 1" and has_text "FIGHT!")
  picture "banner"
  menus.wait_until(function() return not find "Banner" end, 4, "the band gone")
  assert(not has_text "FIGHT!" and can_tap "Punch")
end

local function the_bag_sways_and_slides_from_a_punch_and_the_row_shows_it()
  local bag = find "TrainingDummy"
  wait_until(function() return fighter.close_in(bag) end, 10, "reach of the bag")
  local before = bag.position
  tap "Punch"
  menus.wait_until(function() return (bag.position - before):length() > 0.05 end, 2, "the bag moved by the blow")
  local function lean() return math.abs((bag:find("Bag").local_rotation.z + 180) % 360 - 180) end
  menus.wait_until(function() return lean() > 3 end, 1, "the bag swaying")
  assert(#find("PressedActions").children >= 1, "the punch shows in the row of actions")
  picture "bag"
end

local function a_shadow_lies_under_the_hero_and_shrinks_as_it_jumps()
  local shadow = fighter.hero():find "BlobShadow"
  local standing = shadow.scale.x
  assert(math.abs(shadow.position.y - 0.02) < 0.01 and standing > 0.3)
  menus.wait_until(function() return fighter.hero():component("UnitState").currentState == "IDLE" end, 3, "a rest")
  tap "Jump"
  menus.wait_until(function() return fighter.hero().position.y > 0.6 end, 2, "the hero in the air")
  assert(math.abs(shadow.position.y - 0.02) < 0.01, "the shadow stays on the ground")
  assert(shadow.scale.x < standing * 0.9, "and grows smaller")
  assert(math.abs(shadow.position.x - fighter.hero().position.x) < 0.01)
end

local function a_thrown_web_sounds_as_it_leaves()
  start { level = 1, powers = 2 }
  wait(2)
  tap "WebShot"
  menus.wait_until(function() return #components "Throwstone" > 0 end, 2, "the web thrown")
  local web = components("Throwstone")[1].object
  assert(web.children[1] and web.children[1].name == "Web", "its sound goes along with it")
end

local function the_kicker_is_a_woman_by_her_body()
  start { level = 3 }
  menus.wait_until(function() return find "Kicker" end, 10, "the kicker")
  local kicker = find "Kicker"
  menus.wait_until(function() return kicker:component("EnemyAI").isFemale end, 5, "her voice chosen by her body")
end

local function a_gunner_keeps_its_eyes_on_the_hero_while_its_body_turns()
  start { level = 6 }
  menus.wait_until(function() return find "Gunner" and find("Gunner").active end, 10, "the gunner")
  local gunner = find "Gunner"
  local head, chest = gunner:find "Model/Skeleton/Hips/Spine/Chest/Head", gunner:find "Model/Skeleton/Hips/Spine/Chest"
  local body_turned = 1
  for _ = 1, 24 do
    wait(0.25)
    local toward = (fighter.hero():find("SpiderChest").position - head.position):normalized()
    assert(head.forward:dot(toward) > 0.99, "the head looks at the hero")
    body_turned = math.min(body_turned, chest.forward:dot(toward))
  end
  assert(body_turned < 0.95, "the chest looked away meanwhile, so it is the head that turned")
  picture "gunner"
end

-- While the hips swing with its blows, the boss's chest and head bend toward the hero as far as they may.
local function a_boss_bends_toward_the_hero()
  start { level = 5 }
  local bent, samples = 0, 0
  fighter.fight(function()
    local boss = find "Boss"
    if not (boss and boss.active and not boss:component("EnemyAI").isDead) then return samples > 0 end
    samples = samples + 1
    local head, hips = boss:find "Model/Skeleton/Hips/Spine/Chest/Head", boss:find "Model/Skeleton/Hips"
    local toward = (fighter.hero():find("SpiderChest").position - head.position):normalized()
    if head.forward:dot(toward) > hips.forward:dot(toward) + 0.4 then bent = bent + 1 end
    return false
  end)
  -- Its clips alone turn the head that far from the hips in about one moment in sixteen.
  assert(bent > samples * 0.15, "the head turned well beyond the hips toward the hero, often")
end

the_level_opens_with_a_band_that_blinks_away()
the_bag_sways_and_slides_from_a_punch_and_the_row_shows_it()
a_shadow_lies_under_the_hero_and_shrinks_as_it_jumps()
a_thrown_web_sounds_as_it_leaves()
the_kicker_is_a_woman_by_her_body()
a_gunner_keeps_its_eyes_on_the_hero_while_its_body_turns()
a_boss_bends_toward_the_hero()
