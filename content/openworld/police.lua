-- The police, who answer an alert.
local driving = require "openworld.vehicles"
local signs = require "openworld.signs"
local townsfolk = require "openworld.people"

local STOPPING_DISTANCE = 24 -- metres from the hero: near enough to be seen, clear of the crowd round a fight

local crime_scene = template { name = "CrimeScene", kits.MapMarker { icon = signs.map_badge("alert", "danger") } }

return function()
  local points = { driving.police_point() }
  return object {
    name = "Police",
    KRV_Ai_Police {
      _Player = ref "Hero", _Points = points, dum = ref "Heading", _Police = townsfolk.officer,
      _PoliceCar = driving.police_call_out, _End = crime_scene, DisTance_xXx = STOPPING_DISTANCE,
    },
    object { name = "Heading" },
    points,
  }
end
