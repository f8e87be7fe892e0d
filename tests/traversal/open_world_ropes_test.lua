-- By the controls alone, in the open world: the hero is pulled to a wall and climbs down it or onto the roof, throws
-- his rope, zips on up the wall, swings from the sky, zips to the wall by his web and grabs a person with it, and each
-- time takes hold or lands and walks on. With a folder as its argument it also takes pictures.
local player = require "lib.open_world_player"
local yard = require "player"

local picture = player.pictures(arg[1], "ropes")

local function pass_until(test, seconds, what) player.pass_until(test, seconds, what, 1) end

player.open_town { crowd = false, police = false }
local hero = player.hero
local character, body = component "ThirdPersonCharacternew", component("physics.Body", hero)
local handler, swing, web = component "TPC_RopeHandler", component "TPC_Rope", component "MyRobeHandler"
local wall_climber, rope_climber = component "vFreeClimb_KRV", component "vFreeClimb_SA"

-- The point of a building's wall that he faces, a few metres up; nil when none is near ahead.
local function wall_point(heading_to)
  local way = (heading_to - hero.position):flat()
  local hit = raycast(hero.position + vec(0, 4.5, 0), way, 24, { layers = { "Building" } })
  return hit and hit.point
end


-- Lines of states that are looked at every frame are written when they change: none follows one just like it.
local STATE_LINES = {
  { "FC_ climbUp OutSide" }, { "_C_update else", "_C_climb on if" }, { "Building____Find____" }, { "R__ Building Up" },
  { "_C_ Value of canMoveClimb" }, { "_C_ movenetm" }, { "_C_ can climb move" },
}

local function check_quiet_log()
  for _, starts in ipairs(STATE_LINES) do
    local last
    for _, line in ipairs(log()) do
      for _, start in ipairs(starts) do
        if line:sub(1, #start) == start then
          assert(line ~= last, "the log repeats " .. line)
          last = line
        end
      end
    end
  end
end

local function in_control()
  return character.enabled and character.m_Grounded and not body.kinematic and body.useGravity
    and not wall_climber.dragInfo.inDrag and not rope_climber.dragInfo.inDrag
end

-- Lets go of the wall, and waits until he stands and the stick walks him away from it.
local function let_go(what)
  wait(0.6)
  tap "JumpButton"
  pass_until(in_control, 8, "control after " .. what)
  local from = hero.position
  stick(player.stick, 0, -1)
  wait(0.8)
  player.halt()
  assert((hero.position - from):flat():length() > 0.5, "he does not walk after " .. what)
  wait(2.2) -- A wall can be taken hold of again two seconds after letting go.
end

-- The nearest tall building, and a place in front of one of its walls.
local building
for _, candidate in ipairs(module("openworld.town").buildings) do
  candidate.middle = vec(table.unpack(candidate.center))
  local nearer = not building or player.distance_to(candidate.middle) < player.distance_to(building.middle)
  if nearer and (candidate.kind == "flats" or candidate.kind == "office") then building = candidate end
end
assert(player.run(function() return building.middle end, function() return wall_point(building.middle) end, 60))
local target, stand = wall_point(building.middle), hero.position

-- Walks back to where he stood at first, and aims from there.
local function aim_from_the_street(point)
  player.run_to(stand, 1.5)
  assert(yard.aim(point), "the view does not turn to " .. tostring(point))
end

local function pulled_to_the_wall()
  aim_from_the_street(target)
  tap "PullButton"
  assert(handler.Rope_Start and not find("RopeControls").shown, "the pull does not start")
  wait(0.7)
  picture "pull"
  pass_until(function() return handler.Rope_Climb end, 4, "arrival of the pull")
  assert((hero.position - target):length() < 2, "the pull ends away from the wall")
  stick(player.stick, 0, 1)
  pass_until(function() return rope_climber.dragInfo.inDrag end, 3, "hold after the pull")
  player.halt()
  wait(0.5)
  picture "pull_hold"
  check_quiet_log()
  assert(component("ThirdPersonInput_KRV").Building_In_Out, "not on a building")
  -- Down the wall, until he steps off onto the street.
  stick(player.stick, 0, -1)
  pass_until(in_control, 10, "the climb down to the street")
  player.halt()
  assert(not handler.Rope_Climb, "the rope climb does not end")
  wait(2.2)
end

-- Pulled to the wall again, he climbs it to the roof and stands there.
local function climbs_from_the_rope_onto_the_roof()
  aim_from_the_street(target)
  tap "PullButton"
  pass_until(function() return handler.Rope_Climb end, 4, "arrival of the second pull")
  stick(player.stick, 0, 1)
  pass_until(function() return in_control() and hero.position.y > target.y + 3 end, 40, "the climb to the roof")
  player.halt()
  picture "pull_roof"
  assert(not handler.Rope_Climb and hero.position.y < building.top + 1, "he is not on the roof")
end

local function throws_the_rope()
  aim_from_the_street(target)
  tap "RopeButton"
  wait(0.8)
  picture "throw"
  pass_until(function() return wall_climber.dragInfo.inDrag end, 6, "hold after the throw")
  assert((hero.position - target):length() < 2.5, "the throw ends away from the wall")
  wait(1)
  picture "throw_hold"
  check_quiet_log()
end

-- From the wall that his rope took him to, to the point higher up it at which the view looks.
local function zips()
  local from = hero.position
  tap "ZipButton"
  assert(not wall_climber.dragInfo.inDrag, "the zip does not take him off the wall")
  assert(swing.move2B and find("SwingLine").shown, "the zip does not start")
  assert(not find("RopeButton").shown and not find("PullButton").shown, "the other ropes stay offered")
  step(4)
  assert(#component("render.Line", find "SwingLine").points > 2, "the rope does not grow out")
  wait(0.6)
  picture "zip"
  wait(2)
  assert(hero.position.y > from.y + 1 and not find("FallCamera").active, "the zip shows the fall camera")
  pass_until(function() return rope_climber.dragInfo.inDrag end, 4, "hold after the zip")
  assert(hero.position.y > from.y + 2, "the zip does not rise")
  wait(0.4)
  picture "zip_hold"
  let_go "the zip"
  assert(find("RopeButton").shown and find("PullButton").shown, "the ropes are not offered again")
end

local function swings_from_the_sky()
  player.run_to(stand, 1.5)
  local from = hero.position
  key "Digit8" -- The key that the button shows.
  step(1)
  key("Digit8", false)
  assert(swing.skySwingMove, "the sky swing does not start")
  wait(0.5)
  picture "swing_rope"
  local highest = from.y
  for frame = 1, 90 do
    highest = math.max(highest, hero.position.y)
    if frame == 40 then picture "swing_high" end
    player.pass(1)
  end
  assert(highest > from.y + 3, "the swing does not lift him")
  pass_until(in_control, 12, "landing after the sky swing")
  assert(not swing.skySwingMove and find("ZipButton").shown, "the sky swing does not end")
  assert(not web.End and not web.skySwingMove, "the web moves take the rope's sky swing for their own")
end

-- From the street to the point of the wall at which the view looks; he takes hold as he comes, by the stick.
local function web_zips()
  aim_from_the_street(target)
  key "Digit9" -- The key that the button shows.
  step(1)
  key("Digit9", false)
  assert(web.move and find("WebLine").shown, "the web zip does not start")
  assert(not swing.move2B and not swing.skySwingMove and not handler.Rope_Start, "another rope goes with the web")
  step(5)
  local strand = component("render.Line", find "WebLine")
  assert(#strand.points > 2, "the web does not grow out")
  picture "web_throw"
  wait(0.4)
  assert(#strand.points == 2 and (strand.points[1] - target):length() < 1, "the web is not drawn taut to the wall")
  wait(0.6)
  picture "web_zip"
  assert(not find("FallCamera").active, "the web zip shows the fall camera")
  stick(player.stick, 0, 1)
  pass_until(function() return wall_climber.dragInfo.inDrag end, 5, "hold after the web zip")
  player.halt()
  assert((hero.position - target):length() < 2.5, "the web zip ends away from the wall")
  pass_until(function() return not web.move end, 1, "end of the web zip")
  wait(0.4)
  assert(body.kinematic and not find("WebLine").shown, "the end of the web zip loosens his hold")
  picture "web_zip_hold"
  let_go "the web zip"
end

-- A person of the crowd a few metres ahead in the view.
local function bystander()
  local at = hero.position + find("HeroLens").forward:flat():normalized() * 6
  return spawn(([[
    local with = require("art.lists").with
    local model = require("openworld.people").crowd[1]
    return object(table.move(model, 1, #model, 1, with(model, { position = { %f, %f, %f } })))
  ]]):format(at.x, at.y, at.z))
end

-- His web pulls him onto the person nearest him, and he kicks him.
local function grabs_a_person()
  player.run_to(stand, 1.5)
  local victim = bystander()
  local enemy = component("KRV_AI_Enemy", victim)
  pass_until(function() return component("close_Emy").ce_Current == victim end, 2, "the person near him")
  local health, from = enemy._Health_Now, hero.position
  tap "GrabButton"
  pass_until(function() return web.movegrab end, 1, "the grab")
  assert(find("WebLine").shown and not swing.movegrab, "the grab shows no web, or the rope glides too")
  picture "grab"
  pass_until(function() return not web.movegrab end, 1, "the end of the grab")
  assert((hero.position - from):length() > 3, "the grab does not pull him")
  wait(0.3)
  picture "grab_kick"
  pass_until(function() return enemy._Health_Now < health end, 2, "the kick after the grab")
  pass_until(in_control, 6, "control after the grab")
  assert(not find("WebLine").shown, "the web stays out after the grab")
end

pulled_to_the_wall()
climbs_from_the_rope_onto_the_roof()
throws_the_rope()
zips()
swings_from_the_sky()
web_zips()
grabs_a_person()
