-- On foot, the camera comes round behind a rescuer who walks across the view, and a drag turns it as far each time
-- without being undone at once.
local menus = require "lib.menus"
local rescue = require "lib.rescue"

local BEHIND = 20 -- Degrees between the view and the rescuer's facing that count as behind him.
local FOLLOW_SECONDS = 4
local DRAG = 90 -- Pixels of each look-drag.

menus.start("city_rescue", { level = 1 })
rescue.pass_film()
wait(1)
local player = tagged("Player")[1]
local camera = component("ThirdPersonOrbitCamBasic").object
local pad = find "GroundLook"

-- With a folder as its argument, it leaves a picture there at each step.
local function picture(name)
  if arg[1] then screenshot(("%s/%s.png"):format(arg[1], name)) end
end
local function apart(a, b) return math.abs((a - b + 180) % 360 - 180) end
local function view() return camera.forward:heading() end
local function off_behind() return apart(view(), player.forward:heading()) end

-- The keys that a player holds to walk towards a place, as the view shows it.
local KEYS = { "W", "D", "S", "A" }
local function steer(place)
  local way = (place - player.position):flat():normalized()
  local across, ahead = way:dot(camera.right), way:dot(camera.forward:flat():normalized())
  local wanted = { W = ahead > 0.4, S = ahead < -0.4, D = across > 0.4, A = across < -0.4 }
  for _, name in ipairs(KEYS) do key(name, wanted[name]) end
end
local function let_go()
  for _, name in ipairs(KEYS) do key(name, false) end
end

-- Standing, the view keeps the turn that a drag gave it, and the same drag turns it as far each time.
local turns = {}
for round = 1, 3 do
  local before = view()
  drag(pad, DRAG, 0, 0.3)
  wait(1.5)
  turns[round] = apart(view(), before)
  assert(turns[round] > 10, ("a drag of %d px turned the view by %.1f degrees"):format(DRAG, turns[round]))
end
for round = 2, 3 do
  local message = ("the same drag turned the view by %.1f and then by %.1f degrees"):format(turns[1], turns[round])
  assert(math.abs(turns[round] - turns[1]) < 1.5, message)
end
picture "dragged"

-- A place well to the right of the view: a player walks there by the keys, and the view comes round behind him.
local place = player.position + camera.right * 30
local started = now()
wait_until(function()
  steer(place)
  return off_behind() < BEHIND
end, FOLLOW_SECONDS, "the view to come round behind the rescuer walking across it")
assert((place - player.position):flat():length() > 3, "the rescuer got there before the view came round")
picture "behind"

-- Walking on, a drag turns the view as far as it did at rest, and the view keeps that turn for a moment.
local before = view()
drag(pad, DRAG, 0, 0.3)
local turned = apart(view(), before)
assert(math.abs(turned - turns[1]) < 3, ("walking, the drag turned the view by %.1f degrees, at rest by %.1f"):format(
  turned, turns[1]))
local kept_until = now() + 0.5
wait_until(function()
  steer(place)
  assert(apart(view(), before) > turned - 5, "the view went back at once after a drag")
  return now() >= kept_until
end, 1)

-- A finger that rests on the look pad holds the view where it is, however long he walks.
press(pad)
local held = view()
local held_until = now() + 3
wait_until(function()
  steer(place)
  assert(apart(view(), held) < 0.5, "the view turned by itself under a finger on the look pad")
  return now() >= held_until
end, 4)
release(pad)
let_go()
