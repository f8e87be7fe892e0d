-- The main menu's stage changes from one visit to the next: its sky, with rain that falls and is heard under a rainy
-- one only, the hero beside the robot and the vehicle parked beside the podium.
local seen = { skies = {}, heroes = {}, vehicles = {} }

-- The place of the one shown child of a group of alternatives.
local function shown_one(group, visit)
  local shown
  for place, child in ipairs(find(group).children) do
    if child.active then
      assert(not shown, ("visit %d shows two of %s"):format(visit, group))
      shown = place
    end
  end
  return assert(shown, ("visit %d shows none of %s"):format(visit, group))
end

for visit = 1, 40 do
  set_setting("VFX", visit % 2) -- sound effects on, then off
  load_scene "MainMenu"
  step(2)
  local weather = component "SkyBox_Active"
  local rainy = weather.Syb_Rain[weather.Val + 1]
  for _, part in ipairs { "NearRain", "SquareRain", "RainSound" } do
    assert(find(part).active == rainy, ("visit %d: %s under sky %d"):format(visit, part, weather.Val))
  end
  assert(find("RainSound"):component("audio.Source").enabled == (visit % 2 == 0), "the rain follows the setting")
  seen.skies[weather.Val] = true
  seen.heroes[shown_one("Guest", visit)] = true
  seen.vehicles[shown_one("Parked", visit)] = true
end

local function count(set)
  local total = 0
  for _ in pairs(set) do total = total + 1 end
  return total
end
assert(count(seen.skies) == #component("SkyBox_Active").Syb_Mat, "every sky comes up in forty visits")
assert(count(seen.heroes) == 2 and count(seen.vehicles) == 3, "each hero and each vehicle comes up in forty visits")

do -- The level screen's camera looks slowly from side to side and comes back.
  set_setting("Current_Mode", 3)
  load_scene "Level"
  step(10)
  local camera = find "Camera"
  assert(camera.parent and camera.parent.name == "CameraMount", "the sway took the camera")
  local start = camera.forward
  wait(3)
  assert(math.abs(camera.forward.x - start.x) > 0.02, "the camera turned")
  wait(9)
  assert((camera.forward - start):length() < 0.01, "the sway came back to where it began")
end

do -- Over the mode screen a drone keeps its lens on the circling camera, looking down to it.
  load_scene "Mode"
  local drone, camera = find "Drone", find "Camera"
  local seen_from
  for _ = 1, 2 do
    wait(2)
    local to_camera = (camera.position - drone.position):normalized()
    assert(to_camera:dot(drone.forward) > 0.999 and drone.forward.y < -0.05, "the lens is off the camera")
    assert(not seen_from or (camera.position - seen_from):length() > 1, "the camera circles")
    seen_from = camera.position
  end
end
