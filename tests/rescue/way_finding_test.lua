-- The waiting ambulance shows on the map, and its door is offered where its ring is drawn; the driving camera starts
-- behind it; the guide arrow leads along the way to the casualty, round its corners, and a beacon stands over the
-- casualty.
local menus = require "lib.menus"
local rescue = require "lib.rescue"

local function apart(a, b) return math.abs((a - b + 180) % 360 - 180) end

menus.start("animal_rescue", { level = 1 })
rescue.pass_film()
wait(1)
assert(find("OnMap"):component("kits.MapMarker").enabled, "the waiting ambulance is not on the map")

-- The rescuer walks slowly at the middle of the door's ring and stops just inside its edge: GET IN comes up only as he
-- steps onto the ring, and stays.
local function walk_to_door(stop)
  local door, player, button = find "BoardingDoor", tagged("Player")[1], find "Board"
  local camera = component("ThirdPersonOrbitCamBasic").object
  local offered_at
  wait_until(function()
    local way = (door.position - player.position):flat()
    offered_at = offered_at or (button.active and way:length())
    if way:length() < stop then return true end
    way = way:normalized() * 0.3
    stick("Stick", way:dot(camera.right), way:dot(camera.forward:flat():normalized()))
  end, 40, "the rescuer to walk into the door's ring")
  release()
  wait(1)
  return offered_at, button.active
end
local RING, REACH = 0.9, 0.45 -- The ring's radius as drawn, and how far the rescuer's body reaches round his middle.
local offered_at, offered = walk_to_door(RING - 0.2)
assert(offered, "no GET IN for a rescuer inside the door's ring")
assert(offered_at < RING + REACH, "GET IN came up " .. offered_at .. " m from the ring's middle, outside it")
rescue.board()
local manager = component "GameManager"
local spot = manager.Ambulance:find "ChaseSpot"
assert((manager.VehicleCamera.position - spot.position):length() < 3, "the driving camera does not start behind")
local arrow = manager.Ambulance:find("ambArrow"):component "AmbulanceArrow"
local corners = arrow.way:find("Corners").children
local goal = tagged("PickCollider")[1]
assert(goal:find("Beacon").active, "no beacon over the casualty")

-- Each corner in turn, until the last leg, which leads straight to the casualty.
local function heading_to(place) return (place.position - arrow.object.position):heading() end
local straight = heading_to(goal)
assert(apart(arrow.object.forward:heading(), heading_to(corners[2])) < 10, "the arrow does not lead to the first corner")
assert(apart(straight, heading_to(corners[2])) > 20, "this way starts straight at the casualty")

local sites = module "rescue.sites"
local site = sites[manager.LevelCount] or sites[tostring(manager.LevelCount)]
local last = corners[#corners - 1]
rescue.drive(site.way_out, function() return (last.position - manager.Ambulance.position):flat():length() < 8 end)
step(2)
assert(apart(arrow.object.forward:heading(), heading_to(goal)) < 10, "on the last leg the arrow leads to the casualty")

-- The compass on the driving screen stands the casualty at its bearing from the ambulance, and keeps it there while the
-- ambulance turns.
local compass = find "Minimap/Compass"
local half_span = compass:component("kits::Compass").span / 2
local function casualty_on_compass()
  local bearing = (heading_to(goal) - manager.Ambulance.forward:heading() + 180) % 360 - 180
  local strip = screen_area(compass)
  local expected = (strip.left + strip.right) / 2 + bearing / half_span * (strip.right - strip.left) / 2
  for _, icon in ipairs(compass.children) do
    local area = icon.name ~= "Ahead" and icon.active and screen_area(icon)
    if area and math.abs((area.left + area.right) / 2 - expected) < 6 then return bearing end
  end
  error(("no icon on the compass at the casualty's bearing of %.0f degrees"):format(bearing))
end
local before = casualty_on_compass()
press "Driving/Left"
press "Driving/Gas"
wait_until(function() return math.abs(casualty_on_compass() - before) > 30 end, 5, "the ambulance to turn")
release()
