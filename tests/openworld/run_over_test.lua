-- Only a vehicle above ten metres a second runs a walking person over.
local TRACK = [[
  local track = require "test_track"
  local person = require "openworld.people.walker" ("man_1", { name = "Person" })
  local graph = require("traversal.states").graph("Person", require("traversal.states").walking())
  for _, part in ipairs(person) do
    if type_of(part) == "anim::Animator" then part.graph = graph end
    if type_of(part) == "nav::Agent" then part.enabled = false end
  end
  local standing = object(table.move(person, 1, #person, 1, { name = "Person", position = { 0, 0, 2.9 } }))
  return track.scene({ 0, 0, -20 }, { track.car { status = "EmptyOff", tag = %q }, standing })
]]

for _, case in ipairs { { speed = 9.7 }, { speed = 10.4, deadly = true }, { speed = 20, tag = "Untagged" } } do
  load_scene("Track", TRACK:format(case.tag or "Vehicle"))
  wait(1)
  local person, body = find "Person", component("physics.Body", find "Car")
  for _ = 1, 12 do
    body.velocity = vec(0, 0, case.speed)
    step()
  end
  assert((component("AICharacterControl", person) == nil) == (case.deadly == true), "at " .. case.speed)
  if case.deadly then
    local hips = person:find "Figure/Skeleton/Hips"
    local chest, thigh = hips:find "Spine/Chest", hips:find "LeftUpperLeg"
    local function bend() return math.deg(math.acos(math.min(1, hips.up:dot(thigh.up)))) end
    local standing = bend()
    assert(component("audio.Source", person).clip, "he does not scream")
    wait(9)
    -- He lies limp, and his joints hold him together.
    local head = chest:find "Head"
    assert(hips.position.y < 0.4 and head.position.y < 0.5, "he does not fall")
    assert((head.position - chest.position):length() < 0.35, "his head comes off")
    assert(math.abs(bend() - standing) > 5, "he falls as one stiff body")
    wait(1.1)
    assert(not person.exists, "the body stays")
  end
end
