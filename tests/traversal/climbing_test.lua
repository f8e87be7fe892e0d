-- Each climber, by the stick and the button alone. With a folder as its argument it also takes pictures.
local player = require "player"

local check, push = player.check, player.push
local pictures = 0

local function picture(count, gap)
  for _ = 1, arg[1] and count or 0 do
    pictures = pictures + 1
    screenshot(("%s/%s_%02d.png"):format(arg[1], player.class, pictures))
    wait(gap)
  end
end

local function grab(class, x)
  player.start(class, vec(x, 0, 1))
  push(0, 1, 3, player.hanging)
  check(player.hanging(), "did not grab the wall")
  wait(0.6)
  push(0, 1, 3, function() return player.hero.position.y > 3.5 end)
  check(player.hero.position.y > 3.5 and math.abs(player.hero.position.z - 3.58) < 0.05, "did not climb")
  wait(0.6)
end

local function moves_every_way(class)
  grab(class, 0)
  for _, way in ipairs { { 0, 1 }, { 0, -1 }, { -1, 0 }, { 1, 0 } } do
    local moved, wanted = push(way[1], way[2], 0.6), vec(way[1], way[2], 0)
    check(moved:length() > 0.4 and moved:normalized():dot(wanted) > 0.95, "did not move along " .. tostring(wanted))
    wait(0.6)
  end
  wait(1)
  for _, hand in ipairs { "LeftHand", "RightHand" } do
    check(math.abs(find(hand).position.z - 3.94) < 0.04, hand .. " is off the wall")
  end
  picture(1, 0)
  push(0, -1, 4, function() return not player.hanging() end)
  player.check_in_control(0, "climbing down")
end

local function turns_the_corner(class)
  grab(class, -1.5)
  push(-1, 0, 6, function() return player.hero.position.z > 6 end)
  check(player.hanging() and player.hero.position.z > 6, "did not get round the corner")
  check(player.hero.forward.x > 0.97 and math.abs(player.hero.position.x + 3.42) < 0.1, "does not face the west wall")
  wait(0.3)
  tap "JumpButton"
  player.check_in_control(0, "letting go")
end

local function jumps_the_gap(class)
  grab(class, 2.4)
  stick("Stick", 1, 0)
  step(2)
  tap "JumpButton"
  check(player.climber.inClimbJump, "did not jump")
  stick("Stick", 0, 0)
  picture(4, 0.12)
  wait(1)
  check(player.hanging() and player.hero.position.x > 4.2, "did not land on the annex")
  check(push(0, 1, 0.6).y > 0.4, "cannot climb on after the jump")
end

local function reaches_the_roof(class)
  grab(class, 0)
  stick("Stick", 0, 1)
  picture(4, 0.13)
  push(0, 1, 6, function() return player.climber.inClimbUp end)
  check(player.climber.inClimbUp, "did not climb up")
  picture(7, 0.12)
  player.check_in_control(10, "climbing up")
end

for _, class in ipairs(player.climbers) do
  moves_every_way(class)
  turns_the_corner(class)
  jumps_the_gap(class)
  reaches_the_roof(class)
end
