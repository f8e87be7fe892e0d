-- The main menu's stage changes from one visit to the next: its sky, with rain that falls and is heard under a rainy
-- one only, and the vehicle parked beside the podium.
local skies, vehicles = {}, {}
for visit = 1, 40 do
  load_scene "MainMenu"
  step(2)
  local weather = component "SkyBox_Active"
  local rainy = weather.Syb_Rain[weather.Val + 1]
  for _, part in ipairs { "NearRain", "SquareRain", "RainSound" } do
    assert(find(part).active == rainy, ("visit %d: %s under sky %d"):format(visit, part, weather.Val))
  end
  skies[weather.Val] = true
  local parked = 0
  for _, vehicle in ipairs(find("Parked").children) do parked = parked + (vehicle.active and 1 or 0) end
  assert(parked == 1, ("visit %d parks %d vehicles"):format(visit, parked))
  vehicles[component("MM_Rnd").val] = true
end
local function count(set)
  local total = 0
  for _ in pairs(set) do total = total + 1 end
  return total
end
assert(count(skies) == #component("SkyBox_Active").Syb_Mat, "every sky comes up in forty visits")
assert(count(vehicles) == 3, "each vehicle parks there in forty visits")
