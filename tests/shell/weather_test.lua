-- The main menu's sky changes from one visit to the next; rain falls, and is heard, under a rainy sky only.
local skies = {}
for visit = 1, 40 do
  load_scene "MainMenu"
  step(2)
  local weather = component "SkyBox_Active"
  local rainy = weather.Syb_Rain[weather.Val + 1]
  for _, part in ipairs { "NearRain", "SquareRain", "RainSound" } do
    assert(find(part).active == rainy, ("visit %d: %s under sky %d"):format(visit, part, weather.Val))
  end
  if not skies[weather.Val] then screenshot(("/tmp/weather-%d.png"):format(weather.Val)) end
  skies[weather.Val] = rainy
end
local count = 0
for _ in pairs(skies) do count = count + 1 end
assert(count == #component("SkyBox_Active").Syb_Mat, "every sky comes up in forty visits")
